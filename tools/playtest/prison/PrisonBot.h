#pragma once

#include "Modes.h"

namespace magpie::playtest {

/// The prison escape: fights the guards with whichever power suits, collects the markers and takes each spot's
/// offer until the level ends.
GameMode PrisonMode();

} // namespace magpie::playtest
