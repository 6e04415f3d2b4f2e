#pragma once

// The jobs of the street: cash machines, muggings, pickpocketing, car thefts and a truck taken over, with the gates
// and breakable props around them. Each is a target of the objective chain whose action, not its arrival, moves the
// chain on.

#include "content/heist/HeistLevels.h"
#include "heist/Switching.h"

namespace magpie {
namespace DevArchitecture {
class CrossHairController;
}
using DevArchitecture::CrossHairController;
class GamePlayManager;
} // namespace magpie

namespace magpie::world {
class Place;
}

namespace magpie::content {

/// On the root of a street target: what it asks for, and the parts that a player, or the bot, goes for.
class StreetJob final : public Component {
public:
    StreetAction kind = StreetAction::None;
    int set = 0;          ///< The objective set that it belongs to, among the scene's.
    bool several = false; ///< The level has more than one of its kind, and uses the reticle's targets for several.
    Ref<Object> aim;      ///< What the reticle must rest on for the action.
    Ref<Object> door;     ///< Of a car: the door to open first, whose trigger offers its button.
    Ref<Object> vehicle;  ///< Of a car or a truck.
    Ref<Object> getaway;  ///< Where the vehicle is to be driven; shown once it is taken.
    bool parks = false;   ///< Of a car before the level's end: it is left at its getaway, and the chain goes on.
    Ref<Object> cutScene; ///< Of a car: the shot of its theft, before the thief drives it.
    Ref<Object> stage;    ///< What shows when the job comes up and stays after it is done.
    ObjectList victims;   ///< Of a mugging: the one who falls first, then those who flee.

    void OnEnable() override;
};

/// The root of a street target, built into the current scene with its parts. Like every target it starts hidden.
Object& BuildStreetTarget(const world::Place& place, const LevelTarget& target, int index, int set, bool several);
/// A parked car that holds a contract's target on its driver's seat, out of sight until its door is open. With
/// `opens`, walking up to the driver's door offers the level's car-door button. Returns the seat, where the target
/// goes; the car's door is the seat's sibling "Door".
Object& BuildParkedCarWithSeat(const world::Place& place, const Json& at, float yaw, const std::string& vehicle,
                               bool opens);
/// The contract level's car-door button, hidden until a car door is in reach.
void OfferCarDoor(GamePlayManager& level);
/// A gate that rises as anyone comes near.
void BuildGate(const world::Place& place, const LevelGate& gate, int index);
/// A prop that flies apart when the player runs into it.
void BuildBreakable(const world::Place& place, const LevelBreakable& prop, int index);

/// Gives the level the buttons, car controls and cameras that its street jobs need, and wires each job to the
/// reticle and the objective chain. Call it once the HUD is built.
void WireStreetJobs(GamePlayManager& level, CrossHairController& reticle, const std::vector<Ref<StreetJob>>& jobs);

} // namespace magpie::content
