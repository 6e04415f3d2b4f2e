#pragma once

// The locks of a heist level: doors, furniture and vault doors, and what targets and cameras make of them.

#include "content/heist/HeistLevels.h"
#include "engine/core/EventList.h"

namespace magpie {
class Object;
class SecurityCamerasHandler;
} // namespace magpie

namespace magpie::world {
class Place;
}

namespace magpie::content {

struct BuiltLock {
    Object& root;
    EventList<>& onOpened; ///< Raised once, when the player has opened it.
    Object* inside;        ///< Where what it holds stands; switched off until it is open. Null when it holds nothing.
    Vec3 mark;             ///< Where the marker points when the lock itself is the target.
};

BuiltLock BuildLevelLock(const world::Place& place, const LevelLock& plan);

/// A target that is reached once `lock` has been opened, then or earlier. Switched off.
Object& BuildOpenTarget(const BuiltLock& lock, int index);

/// Makes a security camera one that a panel can put out; it keeps its bracket and dims its head.
SecurityCamerasHandler& MakeCameraBreakable(Object& camera);

} // namespace magpie::content
