#pragma once

#include "Modes.h"

namespace magpie::playtest {

/// The first-person stealth levels of "Night Environment".
GameMode StealthMode();
/// The third-person crazy-theft levels of "GamePlayTPS".
GameMode CrazyMode();
/// The third-person outdoor-theft levels of "GameplayNewTps".
GameMode OutdoorMode();
/// The contracts that have a level of their own in "BankScene", by location.
GameMode ContractMode();

} // namespace magpie::playtest
