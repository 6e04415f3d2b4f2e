#pragma once

// Beats the lock mini-games through touches and keys, going by what a player is shown.

#include "Session.h"

namespace magpie::playtest {

enum class Hands { Touch, MouseAndKeys };

/// Whether a lock's close-up is on screen. The player character is switched off meanwhile.
bool LockOnScreen();
/// Plays the lock on screen until it has gone, or until a panel halts the game. True when it opened.
/// No other finger may be down.
bool SolveLock(Session& session, Hands hands = Hands::Touch);

/// The lock on `thing` or below it that has not been opened yet, or null. A door's lock is below the door's root.
Object* ShutLockOf(const Object& thing);
/// Every lock of the level that has not been opened yet.
std::vector<Object*> ShutLocks();
/// A place on the floor at which that lock's button is offered: in front of it, or for a door on the side of `from`.
Vec3 PlaceToUnlock(const Object& lock, Vec3 from);
/// Whether the player stands at a lock and its button is offered.
bool LockOffered();
/// Presses the offered button and solves the lock. False when none is offered, a tool is missing, or it stays shut.
bool OpenOfferedLock(Session& session, Hands hands = Hands::Touch);

} // namespace magpie::playtest
