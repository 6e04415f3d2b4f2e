/*
 * Defines the state that scenes share, with its starting values, and lists most of it in `reset`.
 * A static added to the struct needs a definition here, and an entry in that list if it is to be
 * reset with the others. The mission counters are separate: they live in the preferences.
 */
#include "framework/state/DevGameConstants.h"

#include "engine/Core.h"

namespace magpie {

bool DevGameConstants::TO_NEXT_LEVEL = false;
bool DevGameConstants::TO_SELL_IN_BLACKMARKET = false;
bool DevGameConstants::IS_KYEBOARD_CONTROL = true;
bool DevGameConstants::IS_TUTORIAL_LEVEL = false;
bool DevGameConstants::IN_SAFE_ZONE = false;
Ref<Object> DevGameConstants::CURRENT_PLAYER;
Ref<Object> DevGameConstants::CURRENT_PLAYER_HORSE;
std::vector<std::string> DevGameConstants::prefNames;
GamePlayMode DevGameConstants::gamePlayMode = GamePlayMode::StoryMode;
GamePlayMode DevGameConstants::NextToGame = GamePlayMode::StoryMode;
eRewardType DevGameConstants::REWARD_TYPE = eRewardType::OnPlayerDetection;
std::vector<int> DevGameConstants::levelItemId;
int DevGameConstants::levelNumber = 0;
GameStatus DevGameConstants::missionStatus = GameStatus::None;

namespace {

using State = DevGameConstants;
// This must stay below the definitions. Objects in one source file are initialised in order, so
// the vectors are already constructed when `reset` receives them. The two player references are
// not in the list.
const ResetEachRun reset{State::TO_NEXT_LEVEL,       State::TO_SELL_IN_BLACKMARKET,
                         State::IS_KYEBOARD_CONTROL, State::IS_TUTORIAL_LEVEL,
                         State::IN_SAFE_ZONE,        State::prefNames,
                         State::gamePlayMode,        State::NextToGame,
                         State::REWARD_TYPE,         State::levelItemId,
                         State::levelNumber,         State::missionStatus};

void Increment(const char* key) {
    // A missing counter reads 0, so the first mission stores 1.
    Prefs::SetInt(key, Prefs::GetInt(key) + 1);
    Prefs::Save();
}

} // namespace

void DevGameConstants::IncreaseMissionPlayCount() {
    switch (gamePlayMode) {
    case GamePlayMode::ContractMode: Increment("contract_mode"); break;
    case GamePlayMode::StoryMode: Increment("story_mode"); break;
    case GamePlayMode::BlackMarket: Increment("BlackMarket_mode"); break;
    // This mode has no counter, so the preferences are left untouched.
    case GamePlayMode::NewModeTps: break;
    }
}

} // namespace magpie
