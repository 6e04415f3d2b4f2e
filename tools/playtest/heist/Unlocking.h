#pragma once

#include "heist/Sneak.h"

namespace magpie::playtest {

/// Opens the shut door nearest to `goal` that can be walked to, as a player would: goes to it, presses the unlock
/// button and beats its lock by what the close-up shows. False when no door could be opened.
bool UnlockDoorTowards(Pilot& pilot, Sneak& sneak, Vec3 goal);

/// When a lock keeps `target` (the safe that holds it, or the lock or vault door that it asks to have opened), opens
/// it as above, or plants the vault's charge and stands back until it has gone off. Empty when no lock keeps it.
std::optional<bool> OpenLockKeeping(Pilot& pilot, Sneak& sneak, const Object& target);

} // namespace magpie::playtest
