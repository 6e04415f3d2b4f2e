#pragma once

#include "Modes.h"

namespace magpie::playtest {

/// The first-person stealth levels of "Night Environment".
GameMode StealthMode();

} // namespace magpie::playtest
