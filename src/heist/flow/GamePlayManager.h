#pragma once

#include "ads/formats/RewardedVideoManger.h"
#include "economy/EconomyHooks.h"
#include "engine/core/EventList.h"
#include "framework/state/GameEnums.h"
#include "heist/HeistHooks.h"
#include "heist/flow/GamePlayHandler.h"

namespace magpie {

class AudioSource;
class Image;
enum class ProgressionType;

/// The entries of the HUD's marker list that a heist level uses.
namespace HeistMarker {
inline constexpr int kItem = 0, kFinish = 1, kPlace = 2;
}

/// Runs a heist level: its chain of objectives, its panels, and the way it ends.
///
/// A level has one outcome, and the first stands. Only a revive reopens a level that was lost.
class GamePlayManager final : public GamePlayHandler, public ILevelFlow, public RewardLevel {
public:
    inline static Ref<GamePlayManager> instance;

    bool paused = false;
    Ref<Object> rcccanvas; ///< The car's controls.
    Ref<Object> player;    ///< From the level's start on.
    std::vector<Ref<AudioSource>> allAudioSources;
    std::string namePanel;
    bool resetEnemy = false; ///< Set by a revive, and cleared by the first guard or countdown that sees it.
    int increment = 0;       ///< The current target within the current set.
    bool pause = false, fail = false, complete = false, revive = false; ///< Which panels are on screen.
    Ref<Object> gamplayUI, carSteelCutscen, door;
    Ref<Image> healthbar;
    Ref<AudioSource> hitsound;
    Ref<AdBreakClock> openWorldScript;
    Ref<Text> alertMessage;
    Ref<Object> hintArrows;
    Ref<AudioSource> snoreSoundSource;
    Ref<Object> playerTransform; ///< Who hears the snore.
    float maxDistance = 5;
    float adTimer = 0;
    float AD_INTERVAL = 45;
    bool isAdPossible = true;
    Ref<Text> adtimerText;
    std::string reviveLog;
    Ref<Object> restart; ///< Takes the next button's place after the last level.

    EventList<> onCaught;  ///< The arrest begins.
    EventList<> onRevived; ///< The player is back in control after a video.

    // Objectives

    void InitializeGamePlayItems();
    /// The current target has been reached or stolen.
    void GetNextTarget();
    void TriggerEvent(Collider& collider);
    /// Empty before the set is armed, outside the story, and after the last target.
    Ref<Object> CurrentTarget() const;

    // Panels and controls

    void ChangeCanvasState(bool shown);
    void ChangeLockPickButtonState(bool shown);
    void ShowAlertPanel() override { Switch(alertPanel, true); }
    void HidePanelAlert() { Switch(alertPanel, false); }
    void ShowRCCPanelAlert();
    void ShowCarStealCutScene() override { Switch(carSteelCutscen, true); }
    /// Shows `panel`, which may be empty, and hides all the others.
    void EnableGamePlayPanel(const Ref<Object>& panel);
    /// `code` is "p", "c", "f" or "r".
    void panelActive(std::string_view code, bool active);
    void OpenInventoryPanel();
    void CloseInventoryPanel();
    void OpenTutorialInventoryPanel();
    void CloseTutorialInventoryPanel();
    void OpenStolenItemsInventory();
    void CloseStolenItemsInventory();
    void ShowObjectivePanel() { EnableGamePlayPanel(objectivePanel); }
    void HideObjectivePanel() { PlayButtonSound(); }
    void ShowHint();
    void EnableDisableObject(Ref<Object> object, bool active) { Switch(object, active); }
    void EnableObject(Ref<Object> object);
    void FadeIn() { Switch(fadeInPanel, true); }
    void FadeOut() { Switch(fadeOutPanel, true); }
    void FadeInOut() { Switch(fadeInOutPanel, true); }

    // Pausing

    void Paused();
    void PauseGame() { OnPaused(); }
    void Resume() { OnResumed(); }
    void OnPaused();
    void OnResumed();
    void StopAllAudio() { EnableAllAudio(false); }
    void ResumeAllAudio() override { EnableAllAudio(true); }
    void SetAdSchedulingEnabled(bool enabled);

    // Losing

    /// Whether the level has been won or lost, even if its panel has yet to show.
    bool Decided() const { return outcome_ != Outcome::Open; }
    bool Lost() const override { return outcome_ == Outcome::Lost; }
    void OnPalyerGetCaught();
    void RevivePanel();
    void LevelFail();
    void LevelFailActivities();
    /// Loses the level, and offers a video for that purpose to go on.
    void OfferRevive(eRewardType purpose);
    /// Loses the level at once, without the fade and the events.
    void ShowFailPanel();
    void OpenRevivePanel();
    void WatchAd();
    void Reward();
    void VideoReward();
    void HideRevivePanel() override { Reopen(); }
    void closeRevivepanel() { ShowFailPanel(); }
    void CloseRevivePanel();

    // Winning

    void LevelComplete();
    void LevelCompleteDetails();
    void LevelCompleteActivities();
    void SetLevelCompleteReward() override { StartSequence(ShowResults()); }
    void HideLevelCompleteRewardButton() override;
    /// True once for a won level that pays: the complete panel's coin bonus is paid once, whatever shows it.
    bool TakeResultBonus() { return pays_ && !std::exchange(resultBonusPaid_, true); }
    void SetPrefsAfterlevelComlete();
    void OpenRateUsLink();
    void OpenRateUs02Panel();
    void OpenRateUs03Panel() { OpenRateUs02Panel(); }
    void CloseRateUsPanel();
    void SubmitFeedback();

    // Leaving

    /// Plays the scene again from its start.
    void RestartContract();
    void RestartStoreEvents(bool isFromPause);
    void OpenMainMenuScene(bool isFromPause);
    void GotToMainMenu();
    void SellItemsOnBlackMarket();
    void OpenNextLevel();

    // Scenes may wire these; they have no effect.

    void RestartGame(bool /*isFromPause*/) {}
    void PlayHurtSound() {}
    void PlaySound(std::string_view /*name*/) {}
    void PlayCheckPointSound() {}
    void PlayDeathSound() {}

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Outcome { Open, Won, Lost };

    void PointAtCurrentTarget();
    void UpdateSnore();
    void HandleInterstitialAdScheduling();
    void EnableAllAudio(bool enabled);
    void SuspendHud();
    void RestoreMarkers();
    /// False when the level has been won already.
    bool Lose();
    void Reopen();
    void UnlockNextLevel();
    void GoToNextLevel();
    /// The first set after those of the level being played.
    int NextLevel() const;
    /// The number, from 1, of the level being played: its sets follow those of the levels before it, each of which
    /// ends with a last set.
    int LevelPlayed() const;
    Sequence ShowResults();
    void LogProgression(ProgressionType type) const;

    Outcome outcome_ = Outcome::Open;
    int firstSet_ = 0;
    int armedSet_ = -1;
    bool markersBeforeLoss_ = false;
    /// False while a lock's close-up has the canvases put away; an arrest hides the controls without asking.
    bool canvasesShown_ = true;
    bool pays_ = false; ///< Set on completion, unless the level is a contract that has paid already.
    bool resultBonusPaid_ = false;
};

} // namespace magpie
