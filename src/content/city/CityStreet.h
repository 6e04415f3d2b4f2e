#pragma once

#include "content/world/Place.h"

#include <string>

namespace magpie::DevArchitecture {
class PlayerSpawner;
}

namespace magpie::content {

/// "ContractScene": the city at night. So far it is the lit street, walked by the selected thief.
void BuildContractScene();

/// What the modes played in the city wire their own parts to.
struct CityStreet {
    world::Place place;
    DevArchitecture::PlayerSpawner& spawner; ///< It holds the thieves and the spawn points.
    Object& controls;                        ///< The HUD canvas: the look pad, the joystick, the jump and home buttons.
};

/// Adds the place (by default the street) with its music, the thief chosen in "SelectedPlayer", the follow camera,
/// which hears for the player, and the on-foot controls, to the scene being built.
CityStreet BuildCityStreet(const std::string& placeName = "street");

/// Leaves for the main menu, behind the loading screen.
void OpenMainMenuScene();

} // namespace magpie::content
