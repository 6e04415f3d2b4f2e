#pragma once

#include "content/ui/Widgets.h"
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

/// Where the street's home button stands, and a mode's own button in its place.
inline constexpr Placement kCityCorner =
    ui::At(ui::kTopLeft, {theme::kMargin, -theme::kMargin}, Vec2{theme::kTouchSize});

/// How the thief goes about the city: seen from behind and jumping, or through his own eyes with a gun to hand.
enum class CityWalker { ThirdPerson, Armed };

/// Adds the place (by default the street) with its music, the thief chosen in "SelectedPlayer", the camera that hears
/// for him (the follow camera, or his own eyes when armed), and the on-foot controls, to the scene being built.
/// Without `homeButton` the mode puts its own button in `kCityCorner`.
CityStreet BuildCityStreet(const std::string& placeName = "street", bool homeButton = true,
                           CityWalker walker = CityWalker::ThirdPerson);

/// Leaves for the main menu, behind the loading screen.
void OpenMainMenuScene();

} // namespace magpie::content
