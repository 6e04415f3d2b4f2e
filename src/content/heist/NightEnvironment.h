#pragma once

#include <string>

namespace magpie::content {

/// Chooses first-person stealth level `level`, from 0, as the menus would, and returns the scene to load.
std::string PrepareStealthLevel(int level);

/// The whole of "Night Environment": the stealth level that "CurrentHouseLevel" points into, played in first person.
void BuildNightEnvironment();

} // namespace magpie::content
