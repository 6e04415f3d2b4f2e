#pragma once

// The watchers of a heist level: guards, security cameras, guard dogs and laser beams.

#include "content/heist/HeistLevels.h"
#include "kits/waypoints/WaypointWalker.h"

namespace magpie {
class EnemyController;
class Object;
} // namespace magpie

namespace magpie::world {
class Place;
}

namespace magpie::content {

/// How a guard walks and watches. With a single point the guard keeps that post.
struct GuardBeat {
    std::vector<Waypoint> route;
    WaypointWalker::Mode mode = WaypointWalker::Mode::PingPong;
    float speed = 0;
    float range = 0; ///< Of the view cone, in metres.
    float angle = 0; ///< Of the view cone, in degrees.
    /// Of the player's meter a second while he is in the cone; the guards' usual rate when not given.
    std::optional<float> alert;
};
/// Dresses `guard` as the guard of that number, and makes it an enemy that walks its beat and sees through a cone.
EnemyController& MakeGuard(Object& guard, int index, GuardBeat beat);

/// A camera on its bracket, whose head sweeps. The watcher that catches for it sits on its root.
Object& BuildSecurityCamera(const world::Place& place, const LevelCamera& plan, int index);
/// A dog at its home, which sniffs out a player close by.
Object& BuildGuardDog(const world::Place& place, const LevelDog& plan, int index);
/// A glowing beam between two emitters, which catches the player who walks into it.
Object& BuildLaser(const world::Place& place, const LevelLaser& plan, int index);

} // namespace magpie::content
