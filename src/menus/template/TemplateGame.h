#pragma once

// The game scene of the checkpoint game: a numbered level is a run through checkpoints against the clock.

#include "engine/core/Scenes.h"
#include "engine/core/Template.h"
#include "framework/singletons/Singleton.h"
#include "framework/timing/TimeCounter.h"

#include <memory>
#include <vector>

namespace magpie {
class Collider;
class Text;
} // namespace magpie

namespace magpie::ZNGS {

class WatchVideoAdHandler;

/// One level, as the scene lays it out.
struct LevelData {
    std::string objective;
    int secsRequireToCompleteLevel = 60;
    Ref<Object> levelObject; ///< Shown while the level is played.
    Ref<Object> startPoint;
    std::vector<Ref<Object>> checkPoints; ///< In the order of the run.
};

/// The players that can be placed, by the number in "SelectedPlayer".
class StoreSelector {
public:
    std::vector<Template> storeObjects;

    Object& Initialize(const Object& location) const;
};

/// Runs a level: places the player, moves the one checkpoint from point to point, and keeps the clock.
class LevelController {
public:
    Ref<Object> player;
    Ref<Text> levelDiscriptionText, TimerText;
    Ref<Collider> CheckPoint;
    StoreSelector storeSelector;
    /// By level number: entry 0 is never played.
    std::vector<LevelData> Levels;
    LevelData currnetLevel;
    Action levelComplete;
    int currentCheckPoint = 0;
    int LastCheckPoint = 0;
    std::unique_ptr<TimeCounter> Timer;

    void StartLevel(int level, Action LevelComplete, Action LevelFailed);
    void DoUpdate();
    void TriggerEvent(Collider& col);
    void OnCheckPoint();
};

/// The screens of the game scene and the time scale under them.
class GameController final : public SingletonScene<GameController> {
public:
    static constexpr const char* kMenuScene = "Manu";
    static constexpr float kReviveSeconds = 60;

    Ref<Object> GamePlayPanel, PausePanel, levelDescriptionPanel, levelCompletePanel, levelFailedPanel, loadingPanel;
    Ref<WatchVideoAdHandler> videoADHandler;
    LevelController levelController;
    bool isGamePlay = false, isPause = false, isLevelDescription = false;
    float zeroTime = 0; ///< The time scale while a panel halts play.
    std::shared_ptr<SceneLoad> ALLOperation;

    void SetActivePanel(bool isgamply, bool ispause, bool islevelDescription, bool islevelcomplete, bool islevelfailed,
                        bool isloading);
    void ShowGameplay();
    void ShowLevelDescription();
    void ShowPause();
    /// Kept without a caller: an operation of the template screens that nothing in this game calls.
    void ShowLoading();
    /// Kept without a caller: an operation of the template screens that nothing in this game calls.
    void TimeScale(float value);
    void ShowlevelComplete();
    void ShowLevelFailed();
    void OnClickOK();
    void WatchVideo();
    void OnClickPause();
    void OnClickResume();
    void OnClickHome();
    void OnClickNext();
    void OnClickRestart();
    void LoadLevelAsync(const std::string& LevelName);

    void OnStart() override;
    void OnUpdate() override;

private:
    bool ResultShown() const;
};

} // namespace magpie::ZNGS
