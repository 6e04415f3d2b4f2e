#pragma once

#include "content/heist/HeistLevels.h"
#include "content/heist/StreetJobs.h"
#include "content/world/Place.h"
#include "heist/flow/GamePlayHandler.h"

namespace magpie {
class AudioSource;
class EnemyController;
} // namespace magpie

namespace magpie::content {

struct BuiltLevel {
    Ref<Object> spawn; ///< Turned as the player should face.
    std::vector<Ref<EnemyController>> guards;
    Ref<Object> finish;     ///< Of a contract, hidden until its target is taken.
    Ref<AudioSource> snore; ///< Of the first guard asleep.
    std::vector<Ref<StreetJob>> jobs;
};

/// The level's place, not yet built, kept clear wherever the level puts someone or something.
world::Place PlanHeistPlace(const HeistLevel& level);

/// Builds the level's furnished, lit place with its colliders and navigation region, then its targets, loose loot,
/// guards and spawn point, into the current scene. The level's objective sets fill `sets` from `firstSet` on, which
/// must have room for them. A contract's level gets its hidden targets, with the handler that reveals the one asked
/// for, and its finish.
BuiltLevel BuildHeistLevel(const HeistLevel& level, std::vector<Objectives>& sets, int firstSet);

} // namespace magpie::content
