/*
 * Prepares the state that a level scene starts from, and names or loads that scene. A story level
 * is first stored by `PrepareStoryLevel`, whose result can then pass through `ThroughStoryIntro`;
 * a contract goes through `PrepareContract`. Levels are converted to objective sets on the way, as
 * the stored number counts sets.
 */
#include "menus/panels/LevelStart.h"

#include "economy/contracts/Contract.h"
#include "engine/Core.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/state/DevGameConstants.h"

namespace magpie {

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

// Climbs while the next level's first set is unlocked, so first sets must rise with the level.
// With first sets 0, 3 and 5 and a count of 4, it stops at level 1. Level 0 is open whatever the
// count.
int LevelSets::UnlockedLevel(SelectedMode mode) const {
    const int unlocked = std::max(StoryLevels::UnlockedOf(mode).Get(), 0);
    int level = 0;
    while (level + 1 < LevelCount(mode) && FirstSet(mode, level + 1) <= unlocked) ++level;
    return level;
}

const LevelSets& OneSetPerLevel() {
    class OneSet final : public LevelSets {
        int LevelCount(SelectedMode mode) const override { return StoryLevels::CountOf(mode); }
        int FirstSet(SelectedMode, int level) const override { return level; }
        int LevelOfSet(SelectedMode mode, int set) const override { return std::clamp(set, 0, LevelCount(mode) - 1); }
    };
    static const OneSet sets;
    return sets;
}

std::string PrepareStoryLevel(SelectedMode mode, int level, const LevelSets& sets) {
    StoreMode(mode);
    DevGameConstants::gamePlayMode = GamePlayMode::StoryMode;
    // Clamping needs a mode with at least one level. If level 1 begins at set 3, the number stored
    // is 3.
    DevGameConstants::levelNumber = sets.FirstSet(mode, std::clamp(level, 0, sets.LevelCount(mode) - 1));
    Prefs::SetInt(StoryLevels::kCurrentKey, DevGameConstants::levelNumber);
    return ModeScene(mode);
}

std::string ThroughStoryIntro(SelectedMode mode, int level, std::string scene) {
    const bool storyMode =
        mode == SelectedMode::Stealth || mode == SelectedMode::CrazyTheft || mode == SelectedMode::OutdoorTheft;
    if (!storyMode || level != 0 || StoryWasTold()) return scene;
    // Without the intro in this build the level itself is better than staying in the menu.
    if (!Scenes::Exists(DevGameConstants::STORY_SCENE)) return scene;
    // Marked before the intro has played, so leaving it halfway still counts as told. The return
    // above leaves the mark unset when the scene is absent.
    Prefs::SetInt(StoryToldKey(mode), 1);
    return DevGameConstants::STORY_SCENE;
}

std::string PrepareContract(int locationID) {
    // The contract scene plays the open world while that mode is stored.
    if (StoredMode() == SelectedMode::OpenWorld) StoreMode(SelectedMode::Stealth);
    DevGameConstants::gamePlayMode = GamePlayMode::ContractMode;
    // The last house itself still belongs to the contract scene; higher numbers go to the bank.
    return locationID <= ContractLocation::kLastHouse ? DevGameConstants::CONTRACTS_SCENE
                                                      : DevGameConstants::BANK_SCENE;
}

} // namespace magpie
