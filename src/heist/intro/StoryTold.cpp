/*
 * Reads the flag of each mode listed here, then the one the menus share; a single nonzero value
 * means the intro was told.
 */
#include "heist/intro/StoryTold.h"

#include "engine/Core.h"

namespace magpie {

std::string StoryToldKey(SelectedMode mode) { return fmt::format("storyTold{}", int(mode)); }

bool StoryWasTold() {
    for (const SelectedMode mode : {SelectedMode::Stealth, SelectedMode::CrazyTheft, SelectedMode::OutdoorTheft})
        if (Prefs::GetInt(StoryToldKey(mode)) != 0) return true;
    return Prefs::GetInt(kStoryPlayedKey) != 0;
}

} // namespace magpie
