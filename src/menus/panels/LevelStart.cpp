#include "menus/panels/LevelStart.h"

#include "engine/Core.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/state/DevGameConstants.h"

namespace magpie {
namespace {

constexpr const char* kStoryPlayedKey = "storyPlayed";
constexpr int kLastStreetLocation = 3;

} // namespace

bool ScenePresent(std::string_view name) {
    if (Scenes::Exists(name)) return true;
    Log::Warning("The scene \"{}\" is not part of this build: staying in {}", name, Scenes::ActiveName());
    return false;
}

bool LoadSceneIfPresent(std::string_view name) {
    if (!ScenePresent(name)) return false;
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

std::string IntroOrModeScene(SelectedMode mode) {
    StoreMode(mode);
    if (Prefs::GetInt(kStoryPlayedKey) == 0 && Scenes::Exists(kStoryIntroScene)) {
        Prefs::SetInt(kStoryPlayedKey, 1);
        return kStoryIntroScene;
    }
    return ModeScene(mode);
}

std::string PrepareStoryLevel(SelectedMode mode, int level) {
    StoreMode(mode);
    DevGameConstants::gamePlayMode = GamePlayMode::StoryMode;
    DevGameConstants::levelNumber = level;
    Prefs::SetInt(StoryLevels::kCurrentKey, level);
    return level == 0 ? IntroOrModeScene(mode) : ModeScene(mode);
}

std::string PrepareContract(int locationID) {
    // The contract scene plays the open world while that mode is stored.
    if (StoredMode() == SelectedMode::OpenWorld) StoreMode(SelectedMode::Stealth);
    DevGameConstants::gamePlayMode = GamePlayMode::ContractMode;
    return locationID <= kLastStreetLocation ? DevGameConstants::CONTRACTS_SCENE : DevGameConstants::BANK_SCENE;
}

} // namespace magpie
