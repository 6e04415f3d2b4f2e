#pragma once

#include "engine/core/Template.h"

#include <vector>

namespace magpie {

class Button;

/// The items of one level, to be picked in this order.
struct ItemsCountArray {
    std::vector<Ref<Object>> itemsToPick;
};

/// The enemies that one level may wake.
struct AIClass {
    std::vector<Ref<Object>> spawnAI;
};

/// Sets a top-down level up from the stored level and character, and ends it. The scene holds every level, and shows
/// the one that is played.
class TopDownGameManager : public Component {
public:
    static constexpr int kLevelCount = 10;
    static constexpr const char* kLevelKey = "TopDownLevels";
    static constexpr const char* kUnlockKey = "TopDownLevelsUnlock";
    static constexpr const char* kPlayerKey = "SelectedPlayer";
    static constexpr const char* kScene = "TopDownMode";
    static constexpr const char* kEnvironment = "TopDownMode3";

    inline static Ref<TopDownGameManager> ins;

    bool testLevel = false; ///< For trying one level out: plays `levelNo` - 1.
    int levelNo = 1;
    std::vector<Ref<Object>> objTexts; ///< By level.
    Ref<Object> objPanel;
    std::vector<Template> player; ///< The characters, by shop number.
    int currentIndex = 0;
    Ref<Object> currentplayer; ///< The chosen character as placed, whose looks the skins change.
    Ref<Object> playerAnimCamera;
    Ref<Object> playerMainCamera;
    Ref<Object> itemToPick;
    Template miniExplosion;
    Ref<Object> tutorial;
    std::vector<AIClass> AiSpawnPoints; ///< By level.
    std::vector<int> aiCountLevelWise;
    Ref<Object> AiParent;
    Ref<Object> CompletePanel, ModeCompletePanel, PausePanel, FailPanel;
    std::vector<Ref<Object>> Levels;
    std::vector<ItemsCountArray> arraycount;
    int itemsCount = 0;
    std::vector<int> levelWiseCount;
    std::vector<Ref<Object>> finishPoint;
    std::vector<Ref<Object>> spawnPoints;
    Ref<Object> PlayerReference;
    Ref<Button> SwitchWeapon, ShootBtn;
    Ref<Object> joystick, joystickknob;

    /// The level being played, from 0.
    int Level() const { return level_; }
    /// The item or finish point that the player is to reach now.
    Object* CurrentGoal() const;
    /// True once the level has been completed or failed; the first outcome stands.
    bool Ended() const { return outcome_ != Outcome::None; }
    bool Completed() const { return outcome_ == Outcome::Completed; }

    void DisablePanel();
    void PickItem();
    void PauseClick();
    void ResumeClick();
    void RestartClick();
    void HomeClick();
    void EnableTut();
    void DisableTut();
    /// The finish point was reached: the controls go, and the level completes a moment later.
    void CharacterAnimation();
    void LevelComplete();
    /// The player is dead: sends the failure and shows `FailPanel`, unless the level has already ended.
    void LevelFailed();
    /// Switches the pictures of the joystick and its knob; the joystick works either way.
    void ShowJoystickImages(bool shown);

    void OnCreate() override;
    void OnEnable() override;

private:
    enum class Outcome { None, Completed, Failed };

    void ShowOnly(const std::vector<Ref<Object>>& objects, int index);

    int level_ = 0;
    Outcome outcome_ = Outcome::None;
};

/// A stored number with no entry falls back to the nearest one that has.
int NearestValid(int stored, int count);

} // namespace magpie
