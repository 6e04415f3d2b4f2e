/*
 * Runs one prison level from its cut-scene through play to its outcome, and then leaves by way of
 * an interstitial. The level number is read from preferences on enabling, held to the levels that
 * exist and kept in `level_`, while the preferences carry progress from one scene load to the
 * next. Completion and failure share one test, so the first outcome decides what is stored, paid
 * and shown. The character's animation flags and axe are reached through the active player
 * controller, and nothing happens to them without it.
 */
#include "modes/prison/PrisonGameManager.h"

#include "ads/analytics/AppsflyerLogs.h"
#include "ads/formats/InterAdsManager.h"
#include "ads/startup/Tavrion.h"
#include "economy/currency/coinmanager.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "framework/state/DevGameConstants.h"
#include "heist/Switching.h"
#include "kits/characters/ThirdPersonCharacter.h"
#include "modes/prison/LevelController.h"
#include "modes/prison/Powers.h"
#include "modes/prison/Unlocks.h"
#include "services/SecondAnalytics.h"

namespace magpie {

namespace prison {

// With 5 levels a stored 7 gives 4 and a stored -1 gives 0. The empty case is taken first because
// `std::clamp` must not get an upper bound below its lower one; the 0 it returns names no entry,
// so callers still have to test the index.
int NearestIndex(int stored, int count) { return count <= 0 ? 0 : std::clamp(stored, 0, count - 1); }

int CurrentLevel(int count) { return NearestIndex(Prefs::GetInt(kLevelKey), count); }

} // namespace prison

namespace {

constexpr const char* kEnvironment = "PrisonMode1";
constexpr int kLevelReward = 300;

void RunInterstitial(const std::string& subPlacement, Action then) {
    if (InterAdsManager* ads = InterAdsManager::Instance())
        return ads->ShowInterestitial(Tavrion::Placeholders::Default, subPlacement, std::move(then));
    if (Tavrion* ads = Tavrion::Instance()) {
        // The facade runs the closing action itself when it shows nothing, and says so by returning false.
        bool ran = false;
        const bool shown = ads->ShowInterestitial(Tavrion::Placeholders::Default, subPlacement, [&ran, then] {
            ran = true;
            if (then) then();
        });
        if (shown || ran) return;
    }
    // The action may be empty, as it is for a pause, so it is tested before it is called.
    if (then) then();
}

} // namespace

void PrisonGameManager::OnCreate() {
    if (Device::Current().IsEditor()) Prefs::SetInt(DevGameConstants::selectedMode, 5);
    ins = this;
}

void PrisonGameManager::OnEnable() {
    // This comes first because the progress event, the objective text and the cut-scene below all
    // go by `level_`.
    level_ = prison::CurrentLevel(int(Levels.size()));
    // A stored level that names no level is put right, so that everything that reads it agrees.
    if (!Levels.empty() && Prefs::GetInt(prison::kLevelKey) != level_) Prefs::SetInt(prison::kLevelKey, level_);
    SendProgression(int(ProgressionType::Started));
    if (objText && level_ < std::ssize(objectives)) objText->text = objectives[std::size_t(level_)];
    CutScnLevelStart();
}

void PrisonGameManager::OnStart() { ShowCoins(false, 0); }

bool PrisonGameManager::LessonHoldsControls() const {
    return isSwipeTutorial || (TutorialManagerPrison::ins && TutorialManagerPrison::ins->Showing());
}

void PrisonGameManager::SendProgression(int type) const {
    // Levels are counted from 0 here and reported from 1, so index 0 goes out as "1".
    SecondAnalytics::Current().LogProgression(ProgressionType(type), kEnvironment, std::to_string(level_ + 1));
}

void PrisonGameManager::ShowCoins(bool isCounter, int reward) {
    const int balance = CoinWallet::Balance();
    if (!isCounter) {
        if (coinsText) coinsText->text = std::to_string(balance);
        return;
    }
    if (CoinSounds) CoinSounds->Play();
    // The wallet must already hold the reward when this is called: with a balance of 800 and a
    // reward of 300, the counter runs from 500 up to 800.
    StartSequence(CountCoins(balance - reward, balance));
}

Sequence PrisonGameManager::CountCoins(int from, int to) {
    for (int shown = from; shown <= to; ++shown) {
        if (coinsText) coinsText->text = std::to_string(shown);
        co_await Seconds(0.0005f);
    }
}

void PrisonGameManager::CutScnLevelStart() {
    if (Device::Current().IsEditor() && testLevel) {
        level_ = prison::NearestIndex(testLevelNo, int(Levels.size()));
        Prefs::SetInt(prison::kLevelKey, level_);
        // The unlock number is overwritten as well, so testing a low level in the editor also
        // closes the levels above it there.
        Prefs::SetInt(prison::kUnlockKey, level_);
    }
    Switch(EntryAt(CutscnLevels, level_), true);
}

void PrisonGameManager::GameplayLevels() {
    // The cut-scene's end and the skip's reward may both arrive.
    if (std::exchange(playing_, true)) return;
    if (AudioSource* own = Owner().Get<AudioSource>()) own->Play();
    // The level's root goes on before `SpawnPlayer` is called below, since the controller that
    // `ins` names sits on that root.
    Switch(EntryAt(Levels, level_), true);
    Switch(EntryAt(cutScenes, level_), false);
    Switch(playersParent, true);
    Switch(gameplayUI, true);
    Switch(cutscnCam, false);
    Switch(playerCam, true);
    if (LevelController::ins) LevelController::ins->SpawnPlayer();
    StartSequence(ConfirmObjectiveLater());
}

Sequence PrisonGameManager::ConfirmObjectiveLater() {
    // The wait is in real time, so a pause does not stretch it. If the objective is still
    // unconfirmed after 3 s, its button is pressed for the player.
    co_await RealSeconds(3);
    if (!okayBtnPressed && ObjectiveOkay) ObjectiveOkay->onClick.Invoke();
}

void PrisonGameManager::SkipUsingRwd() {
    if (Device::Current().IsEditor()) return GameplayLevels();
    Tavrion* ads = Tavrion::Instance();
    if (ads && ads->isRewardedVideoAvailable(Tavrion::Placeholders::Default, true)) {
        ads->showRewardedVideoAds(Tavrion::Placeholders::Default, "", [self = Ref{this}] {
            if (self) self->GameplayLevels();
        });
        return;
    }
    Switch(AdNotAvailableText, true);
    // The notice is passed as a parameter because a coroutine keeps its parameters for as long as
    // it runs, while a capture would go with this temporary lambda at the end of the statement.
    StartSequence([](Ref<Object> notice) -> Sequence {
        co_await RealSeconds(2);
        Switch(notice, false);
    }(AdNotAvailableText));
}

void PrisonGameManager::EnableEnemies() {
    // The button can be pressed by the player and by the timer, so only the first confirmation
    // wakes the enemies.
    if (okayBtnPressed) return;
    if (Prefs::GetInt(prison::kJoystickTutorialKey) == 0 && PowerupsUnlockManager::instance)
        PowerupsUnlockManager::instance->EnableJoystickTut();
    okayBtnPressed = true;
    if (const Ref<Object> root = EntryAt(Levels, level_))
        if (auto* controller = root->Get<LevelController>()) controller->EnableEnemies();
}

void PrisonGameManager::LevelComplete() {
    // Whatever ended the level first stands: a second boss death, a bomb after a checkpoint or a completion
    // after a death neither pays nor moves the level on again.
    if (OutcomeDecided()) return;
    SendProgression(int(ProgressionType::Completed));
    AppsflyerLogs::LevelCompletePrison(level_ + 1);
    isLevelEnd = true;
    ShowAxe(false);

    for (const Ref<Object>& enemy : enemies)
        if (enemy) enemy->Destroy();
    enemies.clear();

    Switch(playerCam, false);
    if (ActivePlayerController::ins) Switch(ActivePlayerController::ins->currentAnimCam, true);
    SetCharacterBool("isDancing", true);

    const int count = int(Levels.size());
    // Read before the unlock is moved on, because it also stands in for a missing paid mark: with
    // 3 unlocked and no mark, level 3 pays and level 2 does not.
    const int unlocked = Prefs::GetInt(prison::kUnlockKey);
    // A level pays its coins the first time it is escaped, so that replaying an easy one is no coin farm.
    const bool pays = level_ >= Prefs::GetInt(prison::kPaidKey, unlocked);
    // Once level 3 has paid, the mark is 4, so a replay of level 3 falls below it and pays
    // nothing.
    if (pays) Prefs::SetInt(prison::kPaidKey, level_ + 1);
    // Only the highest open level opens another. With 5 levels the number stops at 4, and
    // replaying level 1 leaves it as it is.
    if (unlocked < count - 1 && level_ == unlocked) Prefs::SetInt(prison::kUnlockKey, unlocked + 1);
    if (level_ < count - 1) {
        // The next level is stored even after a replay, and `ReloadScene` counts on it: it loads
        // the same scene, which then starts the stored level. After the last level
        // `isModeComplete` sends it to the other scene instead.
        Prefs::SetInt(prison::kLevelKey, level_ + 1);
        isModeComplete = false;
    } else {
        isModeComplete = true;
    }

    Switch(gameplayUI, false);
    // The coins go in before `ShowCoins` below, so that the counter shows the new balance.
    if (pays) CoinWallet::Add(kLevelReward);
    if (completeText)
        completeText->text = pays ? fmt::format("You broke through. +{} coins", kLevelReward)
                                  : "You broke through again. This level's coins were paid the first time.";
    ShowCoins(false, 0);
    Schedule("ShowComplete", 3.5f, [this] { Switch(LevelCompleteCanvas, true); });
}

void PrisonGameManager::LevelFailed() {
    if (OutcomeDecided()) return;
    // Nothing is stored on failure, so the level key still names this level when the scene is
    // loaded again.
    failed_ = true;
    SendProgression(int(ProgressionType::Failed));
    Switch(gameplayUI, false);
    SetSteering(false);
    Schedule("ShowFailed", 1, [this] { Switch(LevelFailedCanvas, true); });
}

void PrisonGameManager::Leave(const std::string& subPlacement, Action then) {
    // The flag stays up once set, so a second press while the interstitial is open neither asks
    // for another nor loads a second scene.
    if (std::exchange(leaving_, true)) return;
    RunInterstitial(subPlacement, std::move(then));
}

void PrisonGameManager::ReloadScene() {
    if (isModeComplete) {
        Leave("PrisonModeComplete", [] {
            Time::SetScale(1);
            Prefs::SetInt(DevGameConstants::selectedMode, 0);
            DevGameConstants::levelNumber = 0;
            // Recorded before the load is asked for, so that the escape counts even should the load fail.
            Prefs::SetInt(prison::kFinishedKey, 1);
            Scenes::Load(prison::kHeistScene);
        });
        return;
    }
    Leave("PrisonLevelComplete", [] {
        Time::SetScale(1);
        Scenes::Load(prison::kScene);
    });
}

void PrisonGameManager::HomeScene() {
    Leave("PrisonToMainMenu", [] {
        // A pause sets the time scale to 0, so each way out puts it back to 1 before it loads.
        Time::SetScale(1);
        Scenes::Load(DevGameConstants::MAIN_MENU_SCENE);
    });
}

void PrisonGameManager::PauseResume(bool pause) {
    // Both pausing and resuming ask for the interstitial. No action is handed over, so the canvas
    // and the time scale change at once, without waiting for it to close.
    RunInterstitial("PrisonGamePause", {});
    Switch(LevelPausedCanvas, pause);
    Time::SetScale(pause ? 0.f : 1.f);
}

void PrisonGameManager::SetCharacterBool(std::string_view name, bool value) const {
    if (ActivePlayerController::ins) SetAnimatorBool(ActivePlayerController::ins->currentPlayer, name, value);
}

void PrisonGameManager::ShowAxe(bool shown) const {
    if (!ActivePlayerController::ins || !ActivePlayerController::ins->currentPlayer) return;
    // The axe may be hidden at this point, so the search has to take in inactive children.
    if (auto* enabler = ActivePlayerController::ins->currentPlayer->GetInChildren<AxeEnabler>(Search::IncludeInactive))
        if (enabler->_axe) enabler->_axe->Owner().SetActive(shown);
}

void PrisonGameManager::SetSteering(bool on) {
    if (cf2Script) cf2Script->SetEnabled(on);
    // With the control script off, it no longer sends movement, so an empty move is given to stop
    // the character from keeping its last one.
    if (!on && ActivePlayerController::ins && ActivePlayerController::ins->currentPlayer)
        if (auto* character = ActivePlayerController::ins->currentPlayer->Get<ThirdPersonCharacter>())
            character->Move({});
}

// Takes no account of cooldowns or unlocks. It suits switching buttons off; to give several back
// after a power, `RestorePowers` makes those tests.
void PrisonGameManager::SetPressable(std::initializer_list<Ref<Button>*> buttons, bool on) {
    for (Ref<Button>* button : buttons)
        if (*button) (*button)->interactable = on;
}

// The spots' actions

void PrisonGameManager::PickKey() {
    if (OutcomeDecided()) return;
    SetCharacterBool("isPicking", true);
    Switch(blackBg, false);
    if (uiCanvas) uiCanvas->SetEnabled(false);
    Switch(FinalTrigger, false);
    SetSteering(false);
    // `LevelComplete` tests the outcome again after the 2 s, so a death during the pick-up still
    // stands as a failure.
    Schedule("PickKey", 2, [this] { LevelComplete(); });
}

void PrisonGameManager::PickBomb() {
    SetCharacterBool("isPicking", true);
    Switch(pickBombButton, false);
    if (uiCanvas) uiCanvas->SetEnabled(false);
    Switch(FinalTrigger, false);
    SetSteering(false);
    // The canvas and the steering stay off for the 2 s of the animation; `EnableUI` has to undo
    // both, along with the flag set here.
    Schedule("EnableUI", 2, [this] { EnableUI(); });
}

void PrisonGameManager::PlantBomb() {
    Switch(FinalTrigger, false);
    Switch(PlantBombButton, false);
}

void PrisonGameManager::DeactivateLaser() {
    SetCharacterBool("isDisablingLaser", true);
    Switch(disableLaserButton, false);
    if (uiCanvas) uiCanvas->SetEnabled(false);
    Switch(FinalTrigger, false);
    SetSteering(false);
    Schedule("MakeCharacterIdle", 2, [this] { MakeCharacterIdle(); });
}

void PrisonGameManager::EnableUI() {
    if (uiCanvas) uiCanvas->SetEnabled(true);
    EnableControls();
    SetSteering(true);
    SetCharacterBool("isPicking", false);
}

// The counterpart of `DeactivateLaser`: it must give back the canvas and steering taken there, or
// the player could not go on.
void PrisonGameManager::MakeCharacterIdle() {
    SetCharacterBool("isDisablingLaser", false);
    SetSteering(true);
    if (uiCanvas) uiCanvas->SetEnabled(true);
}

void PrisonGameManager::EnableControls() { Switch(controls, true); }

void PrisonGameManager::ControlsState(bool status) { Switch(controls, status); }

} // namespace magpie
