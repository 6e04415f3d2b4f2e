#pragma once

// Everything that a level needs in order to have locks. Call these while the scene is being built.

#include "engine/core/EventList.h"
#include "engine/math/Math.h"

namespace magpie {
class Json;
class Object;
namespace PKToolkit {
class PKContainer;
}
namespace world {
struct Door;
}
} // namespace magpie

namespace magpie::lockables {

/// The mini-game that stands between the player and what is locked.
enum class LockKind { Pin, Panel, Safe, Bomb };

struct LockPlan {
    static constexpr int kHardest = 3;

    LockKind kind = LockKind::Pin;
    int difficulty = 1; ///< From 1 to `kHardest`. Each difficulty of a wire panel is a layout of its own.
};

/// From "pin", "panel", "safe" or "bomb", or from `{"kind": "pin", "difficulty": 2}`.
LockPlan ReadLock(const Json& lock);

/// A locked thing in the level.
struct Lockable {
    Object& root;
    /// On a child of `root`, with the trigger in which the unlock button is offered. That child is switched off while
    /// the mini-game is on screen.
    PKToolkit::PKContainer& container;
    /// Raised once, when the lock has been beaten and the player is back in the level.
    EventList<>& onOpened;
    /// Where its contents stand. It is switched off until the thing is open, so make loot a child of it.
    Object* inside = nullptr;
};

/// Puts a lock, marked by a glowing badge at `badgeAt`, on any object. The button is offered to a player within
/// `reach` metres, along either level axis of `object`, of the point `ahead` metres in front of its foot.
Lockable MakeLockable(Object& object, LockPlan plan, std::string caption, Vec3 badgeAt, Vec2 reach, float ahead);
/// A lock that can be reached from both sides of the door. Swinging it open is for `onOpened`.
Lockable LockDoor(const world::Door& door, LockPlan plan);

// Furniture with a lock. Each stands on the ground at `position`, faces `yaw`, is solid, opens by itself, and wants
// 1.5 m of free floor in front.

/// 1 m wide and 0.8 m deep.
Lockable BuildSafe(Object& parent, Vec3 position, float yaw, LockPlan plan = {LockKind::Safe});
/// 1.2 m wide and 0.6 m deep.
Lockable BuildDrawerChest(Object& parent, Vec3 position, float yaw, LockPlan plan = {LockKind::Pin});
/// A switch cabinet 0.9 m wide and 0.35 m deep, for against a wall. It has no `inside`.
Lockable BuildElectricalPanel(Object& parent, Vec3 position, float yaw, LockPlan plan = {LockKind::Panel});
/// A time bomb on a crate of 0.8 m. It has no `inside`.
Lockable BuildBomb(Object& parent, Vec3 position, float yaw, LockPlan plan = {LockKind::Bomb});

/// Picks that the player collects by walking up to them, on the floor or on a table.
Object& BuildSparePicks(Object& parent, Vec3 position, int count = 3);

struct Toolkit {
    int picks = 5;
    bool safeTools = true;
    bool bombTools = true;
};

/// Call it for the object that is tagged "Player" and listed in the `PlayerSpawner`.
void GiveTools(Object& player, Toolkit tools = {});

/// The large "Interact" button, which F presses too; switched off. Hand it to `GamePlayManager::lockPickButton`.
/// The mini-games bring their own canvases, below the level's dialogs.
Object& BuildUnlockButton(Object& controlCanvas);

} // namespace magpie::lockables
