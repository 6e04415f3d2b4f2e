#pragma once

#include "heist/Sneak.h"

namespace magpie::playtest {

/// Opens the shut door nearest to `goal` that can be walked to, as a player would: goes to it, presses the unlock
/// button and beats its lock by what the close-up shows. False when no door could be opened.
bool UnlockDoorTowards(Pilot& pilot, Sneak& sneak, Vec3 goal);

} // namespace magpie::playtest
