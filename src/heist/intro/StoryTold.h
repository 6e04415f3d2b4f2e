#pragma once

// Whether the intro has been told: it is the one story of how the thief was hired, and every mode that opens with it
// asks here first.

#include "heist/flow/SelectedMode.h"

#include <string>

namespace magpie {

/// The preference that turns 1 once the story was told before that story mode's first level.
std::string StoryToldKey(SelectedMode mode);
/// The preference of the top-down and guild menus that turns 1 once they have sent the player into a story.
inline constexpr const char* kStoryPlayedKey = "storyPlayed";
/// Whether the intro was told before, in any mode.
bool StoryWasTold();

} // namespace magpie
