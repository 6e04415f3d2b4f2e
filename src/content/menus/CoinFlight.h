#pragma once

// The shower of coins that a reward sends to the wallet's counter.

#include "engine/core/Object.h"

namespace magpie::content::menu {

/// A screen of its own, above the HUD, from whose middle a reward's coins fly to `counter`. It outlasts its scene
/// until the next one replaces it.
Object& BuildCoinFlight(Object& counter);

} // namespace magpie::content::menu
