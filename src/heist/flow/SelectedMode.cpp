/*
 * Reads and writes the chosen heist mode, and answers which levels are open and what kind of level
 * is running. The mode comes from a stored preference, while the last three checks look at
 * `gamePlayMode`, so a change to one does not change the other.
 */
#include "heist/flow/SelectedMode.h"

#include "engine/storage/Prefs.h"
#include "framework/state/DevGameConstants.h"

namespace magpie {

SelectedMode StoredMode() {
    return SelectedMode(Prefs::GetIntIn(DevGameConstants::selectedMode, 0, int(SelectedMode::Prison), 0));
}
void StoreMode(SelectedMode mode) { Prefs::SetInt(DevGameConstants::selectedMode, int(mode)); }

// With 10 levels a stored 14 becomes 9. A count of 0 still gives index 0, so callers must check
// for an empty set.
int StoryLevels::Current(int count) { return std::clamp(Prefs::GetInt(kCurrentKey), 0, std::max(count - 1, 0)); }
int StoryLevels::CountOf(SelectedMode mode) { return mode == SelectedMode::OutdoorTheft ? 10 : 20; }

const PrefsHandler::Number& StoryLevels::UnlockedOf(SelectedMode mode) {
    const PrefsHandler& prefs = PrefsHandler::GetInstance();
    if (mode == SelectedMode::Stealth) return prefs.UNLOCKED_LEVELS_COUNT;
    return mode == SelectedMode::OutdoorTheft ? prefs.UNLOCKED_LEVELS_COUNT_NEW_MODE : prefs.UNLOCKED_LEVELS_COUNT_TPS;
}

bool InStory() { return DevGameConstants::gamePlayMode == GamePlayMode::StoryMode; }

bool InContract() { return DevGameConstants::gamePlayMode == GamePlayMode::ContractMode; }

bool PlayingNumberedLevel() { return InStory() || DevGameConstants::gamePlayMode == GamePlayMode::NewModeTps; }

} // namespace magpie
