#pragma once

#include <string>
#include <vector>

namespace magpie {

class Component;

/// Which kinds of component this run has made, whatever became of them since. It lets a driver tell code that a
/// player can meet from code that no scene ever builds.
namespace Census {
void Count(const Component& component);
/// The short class names, sorted.
std::vector<std::string> Made();
} // namespace Census

} // namespace magpie
