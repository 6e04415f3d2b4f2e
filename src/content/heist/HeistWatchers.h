#pragma once

// The watchers of a heist level besides its guards: security cameras, guard dogs and laser beams.

#include "content/heist/HeistLevels.h"

namespace magpie {
class Object;
}

namespace magpie::world {
class Place;
}

namespace magpie::content {

/// A camera on its bracket, whose head sweeps. The watcher that catches for it sits on its root.
Object& BuildSecurityCamera(const world::Place& place, const LevelCamera& plan, int index);
/// A dog at its home, which sniffs out a player close by.
Object& BuildGuardDog(const world::Place& place, const LevelDog& plan, int index);
/// A glowing beam between two emitters, which catches the player who walks into it.
Object& BuildLaser(const world::Place& place, const LevelLaser& plan, int index);

} // namespace magpie::content
