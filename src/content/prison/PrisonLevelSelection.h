#pragma once

#include <functional>

namespace magpie {
class Object;
}

namespace magpie::prison {

/// Adds the prison's level selection, a whole screen with its own header, under `parent` (a canvas or a group in
/// one). It comes inactive: activate it to open it. `back` runs when its back button is pressed; it hides nothing.
Object& BuildLevelSelection(Object& parent, std::function<void()> back);

} // namespace magpie::prison
