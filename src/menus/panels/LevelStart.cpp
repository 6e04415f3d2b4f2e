#include "menus/panels/LevelStart.h"

#include "engine/Core.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/state/DevGameConstants.h"

namespace magpie {
namespace {

constexpr const char* kStoryPlayedKey = "storyPlayed";
constexpr int kLastStreetLocation = 3;

} // namespace

bool LoadSceneIfPresent(std::string_view name) {
    if (!Scenes::Exists(name)) {
        Log::Warning("The scene \"{}\" is not part of this build: staying in {}", name, Scenes::ActiveName());
        return false;
    }
    SceneLoader::LoadSceneAsync(name);
    return true;
}

std::string ModeScene(SelectedMode mode) {
    switch (mode) {
    case SelectedMode::Stealth: return DevGameConstants::GAME_PLAY_SCENE;
    case SelectedMode::OutdoorTheft: return DevGameConstants::GAME_PLAY_NEW_TPS;
    case SelectedMode::OpenWorld: return DevGameConstants::CONTRACTS_SCENE;
    case SelectedMode::TopDown: return "TopDownMode";
    case SelectedMode::Prison: return "prisonLevels";
    case SelectedMode::CrazyTheft: break;
    }
    return DevGameConstants::GAME_PLAY_TPS;
}

std::string PrepareStoryLevel(SelectedMode mode, int level) {
    StoreMode(mode);
    DevGameConstants::gamePlayMode = GamePlayMode::StoryMode;
    DevGameConstants::levelNumber = level;
    Prefs::SetInt(StoryLevels::kCurrentKey, level);
    if (level == 0 && Prefs::GetInt(kStoryPlayedKey) == 0 && Scenes::Exists(kStoryIntroScene)) {
        Prefs::SetInt(kStoryPlayedKey, 1);
        return kStoryIntroScene;
    }
    return ModeScene(mode);
}

std::string PrepareContract(int locationID) {
    DevGameConstants::gamePlayMode = GamePlayMode::ContractMode;
    return locationID <= kLastStreetLocation ? DevGameConstants::CONTRACTS_SCENE : DevGameConstants::BANK_SCENE;
}

} // namespace magpie
