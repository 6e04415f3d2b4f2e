#pragma once

// The pieces of a level's own story: a boarded cupboard, doors that open, a charge, the vanishing trick.

#include "content/heist/HeistLevels.h"

namespace magpie {
class GamePlayManager;
class StreetJob;
namespace world {
class Place;
}
} // namespace magpie

namespace magpie::content {

/// Builds each of the level's mission props into the place.
void BuildMissionProps(const world::Place& place, const std::vector<LevelMissionProp>& props);

/// Links a street level's cash machines: onlookers gather at the first once it is robbed, and the bank's alarm
/// lights over the last.
void ChainMissionPoints(const std::vector<Ref<StreetJob>>& jobs);

/// The "Vanish" button and the warp of view and time that it plays on the player's camera.
void BuildVanishSkill(GamePlayManager& level);

} // namespace magpie::content
