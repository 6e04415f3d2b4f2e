// The level flow's panels, pausing, and the ways out of the level.

#include "ads/hooks/AdsAnalyticsManager.h"
#include "ads/startup/Tavrion.h"
#include "economy/backpack/StolenItemsInventory.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "framework/events/EventHandler.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/SelectedMode.h"
#include "kits/markers/HudMarkers.h"

namespace magpie {

// The request is recorded whatever state the two canvases are in, so code that brings the HUD back
// can tell that a close-up still wants them hidden.
void GamePlayManager::ChangeCanvasState(bool shown) {
    canvasesShown_ = shown;
    Switch(controlCanvas, shown);
    Switch(uiCanvas, shown);
}

void GamePlayManager::ChangeLockPickButtonState(bool shown) {
    // The door sensor asks in every frame.
    if (lockPickButton && lockPickButton->ActiveSelf() != shown) Log::Info("ChangeLockPickButtonState ");
    Switch(lockPickButton, shown);
}

void GamePlayManager::ShowRCCPanelAlert() {
    // The scale goes to zero while the panel is still off, so that it never appears at full size
    // first.
    if (alertPanelRCC) alertPanelRCC->SetLocalScale(Vec3{0});
    Switch(alertPanelRCC, true);
    if (SoundManager::instance) SoundManager::instance->ChangeBackGroundSound(SoundsEnum::GPHero);
}

// Hides the whole set before showing one, so a panel that is itself in the list ends up visible,
// and an empty `panel` leaves them all hidden. The order also matters for time: hiding a panel can
// run an `OnDisable` that sets the time scale to 1, and the shown panel's `PanelActive` must have
// the last word with 0.
void GamePlayManager::EnableGamePlayPanel(const Ref<Object>& panel) {
    // A contract has no next level: it is played again, or the next one is taken from the board.
    if (InContract() || (PlayingNumberedLevel() && NextLevel() >= std::ssize(gameObjectives))) {
        Switch(nextButton, false);
        Switch(restart, true);
    }
    Switch({inventoryPanel, objectivePanel, pausePanel, levelCompletePanel, levelFailPanel, revivePanel, fadeInOutPanel,
            fadeOutPanel, fadeInPanel, alertPanel},
           false);
    Switch(panel, true);
}

// Called by `PanelActive` as its panel goes on or off, so the four flags follow the panels
// themselves. An unknown code changes nothing.
void GamePlayManager::panelActive(std::string_view code, bool active) {
    if (code == "p") pause = active;
    if (code == "c") complete = active;
    if (code == "f") fail = active;
    if (code == "r") revive = active;
}

// Leaves the time scale alone: callers that need the game to stand still set it themselves.
void GamePlayManager::SuspendHud() {
    HudMarkers::visible = false;
    EventHandler::OnDisableGUI.Send();
}

void GamePlayManager::RestoreMarkers() {
    // In Stealth and CrazyTheft the markers keep whatever state they have, so closing a panel does
    // not bring them up there.
    if (StoredMode() != SelectedMode::Stealth && StoredMode() != SelectedMode::CrazyTheft) HudMarkers::visible = true;
}

void GamePlayManager::OpenInventoryPanel() {
    // The outcome can be settled before its panel is up. Opening the bag then would hide the
    // result panels and stop time under the ending.
    if (Decided()) return;
    EnableGamePlayPanel(inventoryPanel);
    PlayButtonSound();
    SuspendHud();
    // Comes after the panel switch, because hiding the objective panel can run
    // `Objective::OnDisable`, which sets the scale to 1 and would undo an earlier zero.
    Time::SetScale(0);
}

void GamePlayManager::CloseInventoryPanel() {
    Switch(inventoryPanel, false);
    PlayButtonSound();
    RestoreMarkers();
    EventHandler::OnEnableGUI.Send();
    Time::SetScale(1);
}

void GamePlayManager::OpenTutorialInventoryPanel() {
    if (!tutorialInventoryPanel) return;
    EnableGamePlayPanel(tutorialInventoryPanel);
    SuspendHud();
    // The guards wait while the player reads, as they do for the loot sheet; closing sets the time going again.
    Time::SetScale(0);
}

void GamePlayManager::CloseTutorialInventoryPanel() {
    Time::SetScale(1);
    Switch(tutorialInventoryPanel, false);
    PlayButtonSound();
    EventHandler::OnEnableGUI.Send();
}

void GamePlayManager::OpenStolenItemsInventory() {
    if (!StolenItemsInventory::Instance) return;
    StolenItemsInventory::Instance->OpenInventory();
    PlayButtonSound();
}

void GamePlayManager::CloseStolenItemsInventory() {
    if (!StolenItemsInventory::Instance) return;
    StolenItemsInventory::Instance->CloseInventory();
    PlayButtonSound();
}

// The arrows wait for the video's callback. That may come after the level is gone, so the captured
// reference is tested before use. Without an ads object nothing happens.
void GamePlayManager::ShowHint() {
    if (Tavrion* ads = Tavrion::Instance())
        ads->showRewardedVideoAds(Tavrion::Placeholders::Default, "StealthMode", [self = Ref{this}] {
            if (self) Switch(self->hintArrows, true);
        });
}

// Acts only while the highest open level has index 3, which is the fourth level. At 2 or 4 the
// object is left as it is, not hidden.
void GamePlayManager::EnableObject(Ref<Object> object) {
    const bool stealth = StoredMode() == SelectedMode::Stealth;
    if (StoryLevels::UnlockedOf(stealth ? SelectedMode::Stealth : SelectedMode::CrazyTheft).Get() == 3)
        Switch(object, true);
}

// The exchange stores the flipped flag and yields the old one: from false, the flag becomes true
// and `OnPaused` runs; the next call takes the other branch.
void GamePlayManager::Paused() { std::exchange(paused, !paused) ? OnResumed() : OnPaused(); }

// Time is not halted by a line in here: a `PanelActive` on the pause panel does that when the
// panel is enabled.
void GamePlayManager::OnPaused() {
    PlayButtonSound();
    EnableGamePlayPanel(pausePanel);
    StopAllAudio();
    EventHandler::OnGamePaused.Send();
    SuspendHud();
    namePanel = "Pause";
}

void GamePlayManager::OnResumed() {
    // Sound returns before the click is played, so that the click does not go to a source that is
    // still disabled.
    ResumeAllAudio();
    PlayButtonSound();
    Switch(pausePanel, false);
    Time::SetScale(1);
    EventHandler::OnGameResume.Send();
    EventHandler::OnEnableGUI.Send();
    RestoreMarkers();
    namePanel = "Gameplay";
}

// Looks the sources up afresh on each call, so one created since the last call is switched too,
// and `allAudioSources` holds the latest set found.
void GamePlayManager::EnableAllAudio(bool enabled) {
    const std::vector<AudioSource*> sources = Object::FindComponents<AudioSource>();
    allAudioSources.assign(sources.begin(), sources.end());
    for (AudioSource* source : sources) source->SetEnabled(enabled);
}

void GamePlayManager::RestartContract() {
    // A level may span several sets, so the key is put back to the set this level began with.
    // Without this, the reloaded scene could start from whatever set the key holds by now.
    if (PlayingNumberedLevel()) Prefs::SetInt(StoryLevels::kCurrentKey, firstSet_);
    Scenes::Load(Scenes::ActiveIndex());
}

void GamePlayManager::RestartStoreEvents(bool isFromPause) {
    if (isFromPause && AdsAnalyticsManager::instance) AdsAnalyticsManager::instance->ShowGamePlayAd();
}

void GamePlayManager::OpenMainMenuScene(bool isFromPause) {
    // An empty panel clears the screen before the ad and the scene change.
    EnableGamePlayPanel(nullptr);
    RestartStoreEvents(isFromPause);
    GotToMainMenu();
}

void GamePlayManager::GotToMainMenu() {
    PlayButtonSound();
    SceneLoader::LoadSceneAsync(DevGameConstants::MAIN_MENU_SCENE);
}

void GamePlayManager::SellItemsOnBlackMarket() {
    Log::Info("Leaving the level to sell its loot");
    Log::Info("The menu will open on the black market");
    // Both values outlive the scene and are set before loading begins, so they are in place when
    // the menu comes up.
    DevGameConstants::TO_SELL_IN_BLACKMARKET = true;
    DevGameConstants::NextToGame = GamePlayMode::BlackMarket;
    GotToMainMenu();
}

void GamePlayManager::OpenNextLevel() {
    if (Tavrion* ads = Tavrion::Instance())
        ads->showRewardedVideoAds(Tavrion::Placeholders::Default, "NextLevel", [self = Ref{this}] {
            if (self) self->GoToNextLevel();
        });
}

void GamePlayManager::GoToNextLevel() {
    if (InStory()) Log::Info("Next Button {}", DevGameConstants::levelNumber);
    DevGameConstants::TO_NEXT_LEVEL = true;
    DevGameConstants::NextToGame = DevGameConstants::gamePlayMode;
    // A finish trigger ends a level without moving the chain on, so the level number cannot be trusted here.
    DevGameConstants::levelNumber = NextLevel();
    Prefs::SetInt(StoryLevels::kCurrentKey, NextLevel());
    // The stored mode picks the scene, not `gamePlayMode`. CrazyTheft, for one, has no case of its
    // own and takes the asynchronous load at the end.
    switch (StoredMode()) {
    case SelectedMode::Stealth: return Scenes::Load(DevGameConstants::GAME_PLAY_SCENE);
    case SelectedMode::OutdoorTheft: return Scenes::Load("GameplayNewTps");
    default: SceneLoader::LoadSceneAsync(DevGameConstants::GAME_PLAY_TPS);
    }
}

} // namespace magpie
