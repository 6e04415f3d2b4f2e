#pragma once

#include "Modes.h"

namespace magpie::playtest {

/// The first-person stealth levels of "Night Environment".
GameMode StealthMode();
/// The third-person crazy-theft levels of "GamePlayTPS".
GameMode CrazyMode();

} // namespace magpie::playtest
