#pragma once

#include "content/heist/HeistLevels.h"
#include "heist/flow/GamePlayHandler.h"

namespace magpie {
class EnemyController;
}

namespace magpie::content {

struct BuiltLevel {
    Ref<Object> spawn; ///< Turned as the player should face.
    std::vector<Ref<EnemyController>> guards;
};

/// Builds the level's furnished, lit place with its colliders and navigation region, then its targets, loose loot,
/// guards and spawn point, into the current scene. The level's objective sets fill `sets` from `firstSet` on, which
/// must have room for them.
BuiltLevel BuildHeistLevel(const HeistLevel& level, std::vector<Objectives>& sets, int firstSet);

} // namespace magpie::content
