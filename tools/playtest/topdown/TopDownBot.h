#pragma once

#include "Modes.h"

namespace magpie::playtest {

/// The top-down levels, as `level topdown N` and `autoplay` know them.
GameMode TopDownMode();
/// A stage for looking at the top-down levels screen: the screen open over a night backdrop.
void BuildTopDownSelectionStage();

} // namespace magpie::playtest
