// How a level is lost, and how a video wins it back.

#include "ads/startup/Tavrion.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "framework/events/EventHandler.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/SelectedMode.h"
#include "kits/characters/FirstPersonController.h"
#include "kits/markers/HudMarkers.h"
#include "kits/tween/Tweens.h"
#include "services/SecondAnalytics.h"

namespace magpie {
namespace {

constexpr int kLevelFailAdSlot = 5;

/// Spins the view round to the officer who stands behind the player.
void TurnToFaceOfficer(FirstPersonController& controller) {
    controller.isCaught = true;
    Object& camera = *controller.camera;
    // From a yaw of 30 the view turns to 210, while pitch and roll go to 0. The officer is checked
    // at the end of the turn, as he may be gone by then.
    Tweens::Rotate(camera, {0, camera.EulerAngles().y + 180, 0}, 3).OnComplete([officer = controller.officerAssault] {
        if (officer) officer->SetTrigger("Attack");
    });
}

void Release(FirstPersonController& controller) {
    // Clears the flag as it tests it, so a player who lost without being caught keeps his view.
    if (!std::exchange(controller.isCaught, false)) return;
    // Ended first, or a turn still under way would go on moving the camera after the reset.
    Tweens::Kill(*controller.camera);
    controller.camera->SetLocalRotation(kNoRotation);
    controller.SetMouseLook();
}

const char* ReviveLabel() {
    if (!InStory()) return "OpenWorldtModeRevive";
    switch (StoredMode()) {
    case SelectedMode::Stealth: return "StealthModeRevive";
    case SelectedMode::OutdoorTheft: return "OutdoorTheftModeRevive";
    case SelectedMode::CrazyTheft: return "CrazyTheftModeRevive";
    case SelectedMode::OpenWorld: return "OpenWorldtModeRevive";
    // WatchAd then keeps the label it had.
    default: return nullptr;
    }
}

} // namespace

// Tells whether the level is lost, now or already; a level that was won gives false. The marker
// state is noted on the first loss alone, since by a later call the markers may be hidden, and
// Reopen brings back the state noted here.
bool GamePlayManager::Lose() {
    if (outcome_ == Outcome::Open) {
        outcome_ = Outcome::Lost;
        markersBeforeLoss_ = HudMarkers::visible;
    }
    return outcome_ == Outcome::Lost;
}

void GamePlayManager::OnPalyerGetCaught() {
    // Needed besides Lose, which is also true for a level lost before and would let a second
    // capture run all this again.
    if (Decided()) return;
    Lose();
    SuspendHud();
    Switch(controlCanvas, false);
    EnableGamePlayPanel(nullptr);
    if (FirstPersonController::ins) TurnToFaceOfficer(*FirstPersonController::ins);
    onCaught.Invoke();
    Schedule("RevivePanel", 4, [this] { RevivePanel(); });
}

void GamePlayManager::RevivePanel() {
    if (SoundManager::instance && SoundManager::instance->linearAudioSourceComponent)
        SoundManager::instance->linearAudioSourceComponent->Stop();
    // Comes back to LevelFail through the listener set in OnEnable. The level is already lost, but
    // its status is not yet Failed, so the failure goes ahead.
    EventHandler::OnLevelFail.Send();
}

void GamePlayManager::LevelFail() {
    if (DevGameConstants::missionStatus == GameStatus::Failed || !Lose()) return;
    DevGameConstants::missionStatus = GameStatus::Failed;
    SuspendHud();
    FadeIn();
    Schedule("LevelFailActivities", 3, [this] { LevelFailActivities(); });
    if (InStory())
        LogProgression(ProgressionType::Failed);
    else
        SecondAnalytics::Current().LogProgression(ProgressionType::Failed, "OpenWorldMode6", "");
    namePanel = "LevelFailed";
    // Goes back to the level's first set. After a loss in set 3 of a level that began with 2 the
    // number drops to 2, and Reopen puts 3 back from armedSet_.
    DevGameConstants::levelNumber = firstSet_;
}

void GamePlayManager::LevelFailActivities() {
    if (!Lose()) return;
    PrefsHandler::GetInstance().RATE_US_COUNTER.Set(0);
    EnableGamePlayPanel(levelFailPanel);
    Time::SetScale(0);
    if (SoundManager::instance) SoundManager::instance->ChangeBackGroundSound(SoundsEnum::LevelFail);
    Schedule("StopAllAudio", 4, [this] { StopAllAudio(); });
    EventHandler::ShowInterstitial.Send(kLevelFailAdSlot);
}

void GamePlayManager::OfferRevive(eRewardType purpose) {
    if (Decided()) return;
    Lose();
    DevGameConstants::REWARD_TYPE = purpose;
    Switch(revivePanel, true);
}

void GamePlayManager::ShowFailPanel() {
    if (!Lose()) return;
    // In this order, because hiding a panel lets the game run again.
    Switch(revivePanel, false);
    Switch(levelFailPanel, true);
}

void GamePlayManager::OpenRevivePanel() {
    // Unlike OfferRevive, this also accepts a level that is already lost.
    if (!Lose()) return;
    Switch(revivePanel, true);
    StopAllAudio();
}

void GamePlayManager::CloseRevivePanel() {
    PlayButtonSound();
    // Shows the fail panel at once, without the 3 seconds that LevelFail waits.
    LevelFailActivities();
    ResumeAllAudio();
}

void GamePlayManager::WatchAd() {
    if (const char* label = ReviveLabel()) reviveLog = label;
    Tavrion* ads = Tavrion::Instance();
    if (!ads || !ads->isRewardedVideoAvailable(Tavrion::Placeholders::Default, true)) return;
    // The video may end after the scene is left, hence the checked handle.
    ads->showRewardedVideoAds(Tavrion::Placeholders::Default, reviveLog, [self = Ref{this}] {
        if (self) self->Reward();
    });
}

void GamePlayManager::Reward() {
    resetEnemy = true;
    Reopen();
}

void GamePlayManager::VideoReward() {
    Reopen();
    ResumeAllAudio();
}

void GamePlayManager::Reopen() {
    Switch(revivePanel, false);
    // A level that was not lost only has its revive panel hidden.
    if (!Lost()) return;
    outcome_ = Outcome::Open;
    // Drops what the loss had scheduled, or the fail panel could still open over the resumed
    // level.
    CancelAllScheduled();
    DevGameConstants::missionStatus = GameStatus::Started;
    if (armedSet_ >= 0) DevGameConstants::levelNumber = armedSet_;

    Switch({levelFailPanel, fadeInPanel}, false);
    Time::SetScale(1);
    // A lock that was open when time ran out is still open, and keeps the screen to itself.
    ChangeCanvasState(canvasesShown_);
    HudMarkers::visible = markersBeforeLoss_;
    if (healthbar) healthbar->fillAmount = 1;
    if (FirstPersonController::ins) Release(*FirstPersonController::ins);
    ResumeAllAudio();
    if (const Ref<SoundManager> sounds = SoundManager::instance; sounds && sounds->backgroundMusic) {
        AudioSource& music = sounds->backgroundMusic->Require<AudioSource>();
        // Puts the level's music back, and restarts it only when another clip had replaced it.
        if (std::exchange(music.clip, sounds->backgroundMusicClip) != sounds->backgroundMusicClip) music.Play();
    }
    namePanel = "Gameplay";
    EventHandler::OnEnableGUI.Send();
    // Comes last, so listeners find the level open, running and with its objective number
    // restored.
    onRevived.Invoke();
}

} // namespace magpie
