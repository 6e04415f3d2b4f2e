// How a level is won, and what it pays.

#include "ads/analytics/AppsflyerLogs.h"
#include "ads/hooks/AdsAnalyticsManager.h"
#include "economy/contracts/ContractManager.h"
#include "economy/currency/VirtualCurrencyManager.h"
#include "economy/experience/PlayerStatsHandler.h"
#include "economy/experience/XPSystem.h"
#include "engine/Core.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHandler.h"
#include "framework/panels/PopupManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/DevGameConstants.h"
#include "framework/timing/CoroutineStatic.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/PanelHooks.h"
#include "heist/flow/SelectedMode.h"
#include "kits/markers/HudMarkers.h"
#include "kits/tween/TweenAnimation.h"
#include "services/SecondAnalytics.h"

namespace magpie {
namespace {

// The stealth reward is paid for a contract too; the other two apply to the story alone, as a
// contract brings its own figures.
constexpr int kStealthReward = 10;
constexpr int kStoryExperience = 100;
constexpr int kStoryCash = 150;

// The story asks while no rating is recorded and the stored unlock number is exactly 2.
// UnlockNextLevel runs later, with the results, so this is the number from before the present win.
// A contract goes by the player's experience level instead, from 8 upwards.
bool TimeToAskForRating() {
    if (InStory()) {
        const SelectedMode set =
            StoredMode() == SelectedMode::Stealth ? SelectedMode::Stealth : SelectedMode::CrazyTheft;
        return PrefsHandler::GetInstance().IS_RATED.Get() != 1 && StoryLevels::UnlockedOf(set).Get() == 2;
    }
    if (!InContract() || !XPSystem::Instance) return false;
    const VirtualExperience* experience = XPSystem::Instance->GetValue("Player");
    return experience && experience->currentLevel >= 8;
}

/// A contract pays once: played again after it has paid, it earns nothing.
bool PaysReward() { return !InContract() || !ContractManager::instance->HasPaid(ContractManager::instance->contract); }

// Books each amount twice: in the tally, which the result texts read, and with the system that
// receives it. A story win adds 10 stealth experience, 100 player experience and 150 cash.
void PayRewards(PlayerStatsHandler& tally) {
    tally.levelStealthXP += kStealthReward;
    EventHandler::AddExperience.Send("Stealth", kStealthReward);

    const int experience = InStory() ? kStoryExperience : ContractManager::instance->contract->xpReward;
    tally.levelPlayerXP += experience;
    EventHandler::AddExperience.Send("Player", experience);

    const int cash = InStory() ? kStoryCash : RoundToInt(ContractManager::instance->contract->cashOut);
    tally.levelCurrency += cash;
    VirtualCurrencyManager::instance->AddSilverCurrency(cash);
    if (InContract()) ContractManager::instance->MarkPaid(ContractManager::instance->contract);
}

/// Each result text with its figure, in the order in which they are shown.
std::array<std::pair<Ref<Text>, int>, 4> Results(const GamePlayHandler& level) {
    const PlayerStatsHandler& tally = *PlayerStatsHandler::instance;
    return {{{level.playerXPText, tally.levelPlayerXP},
             {level.currencyText, tally.levelCurrency},
             {level.stealthXPText, tally.levelStealthXP},
             {level.lockPickXPText, tally.levelLockpickXP}}};
}

} // namespace

void GamePlayManager::LevelComplete() {
    if (Decided()) return;
    // Set before the rating box and the fade, so a failure that arrives during them no longer
    // counts: Lose returns false from now on.
    outcome_ = Outcome::Won;
    HudMarkers::visible = false;
    // A finish trigger ends a level without the objective chain, which would have stored where the next one begins.
    if (PlayingNumberedLevel() && DevGameConstants::levelNumber < NextLevel())
        Prefs::SetInt(StoryLevels::kCurrentKey, NextLevel());
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups || !TimeToAskForRating()) return LevelCompleteDetails();

    // Both answers lead to the results. The handle is checked because the box may be answered
    // after this manager is gone, and checked again because the link is opened in between.
    const auto goOn = [self = Ref{this}](bool rate) {
        if (self && rate) self->OpenRateUsLink();
        if (self) self->LevelCompleteDetails();
    };
    popups->DialogueBoxWithYesNo(
        "RATE US", "WOULD LIKE TO RATE US!", "CANCEL", [goOn] { goOn(false); }, true, [goOn] { goOn(true); }, "OK");
}

void GamePlayManager::LevelCompleteDetails() {
    FadeIn();
    // The wait is in game time and belongs to this component, so if its object is destroyed within
    // the 3 seconds, nothing is paid.
    ZNGS::CoroutineStatic::AfterWait(
        *this, [this] { LevelCompleteActivities(); }, 3);

    const SelectedMode mode = StoredMode();
    if (InStory() || mode == SelectedMode::OutdoorTheft) {
        // Counted from the set the level began with, so it names the level just won even when the
        // chain has already moved levelNumber on.
        const int number = LevelPlayed();
        LogProgression(ProgressionType::Completed);
        if (mode == SelectedMode::OutdoorTheft) AppsflyerLogs::LevelCompleteOutDoorTheft(number);
        if (mode == SelectedMode::Stealth) AppsflyerLogs::LevelCompleteStealth(number);
        if (mode == SelectedMode::CrazyTheft) AppsflyerLogs::LevelCompleteCrazyTheft(number);
    }
    namePanel = "LevelComplete";
}

void GamePlayManager::LevelCompleteActivities() {
    // Any status but Started also halts the ad countdown in HandleInterstitialAdScheduling.
    DevGameConstants::missionStatus = GameStatus::Completed;
    // Asked before PayRewards, which marks the contract as paid and would turn the answer to no.
    // The offer to double the reward relies on it too.
    pays_ = PaysReward();
    EnableGamePlayPanel(levelCompletePanel);
    if (PrefsHandler::GetInstance().CURRENT_LEVEL_NO.Get() > 8) Switch(nextButton, false);
    if (SoundManager::instance) SoundManager::instance->ChangeBackGroundSound(SoundsEnum::LevelComplete);

    // Comes before the texts are filled, since Results reads the tally as it stands.
    if (pays_) PayRewards(*PlayerStatsHandler::instance);
    for (const auto& [text, figure] : Results(*this))
        if (text) text->Owner().Require<TextCounter>().Init(figure);
    // Nothing paid is nothing to double.
    if (const Ref<PopupManager> popups = PopupManager::Instance(); popups && pays_)
        popups->TimedBaseGeneric(
            "Double Reward", "Watch video ad to double your Reward", {},
            [] { EventHandler::OnLevelCompleteReward.Send(); }, 5);
    UnlockNextLevel();
}

void GamePlayManager::UnlockNextLevel() {
    const SelectedMode mode = StoredMode();
    if (InStory() || (mode == SelectedMode::OutdoorTheft && PlayingNumberedLevel())) {
        const PrefsHandler::Number& unlocked = StoryLevels::UnlockedOf(mode);
        const int highest = std::max(unlocked.Get(), 0);
        if (highest <= std::ssize(gameObjectives) && highest == DevGameConstants::levelNumber)
            unlocked.Set(highest + 1);
        // Compares the number read before the step above, so this one has the last word when both
        // apply. In a level that starts at set 2 and ends with set 3, a stored 2 becomes 4, the
        // first set after the level.
        if (highest == firstSet_) unlocked.Set(NextLevel());
    }
    const SelectedMode logged = mode == SelectedMode::OutdoorTheft ? mode : SelectedMode::CrazyTheft;
    Log::Error("netxt level set{}", StoryLevels::UnlockedOf(logged).Get());
}

// Writes the figures into the result texts one by one: the first after 0.5 seconds and the others
// 0.25 apart, so the fourth is due 1.25 seconds after the start.
Sequence GamePlayManager::ShowResults() {
    float pauseBefore = 0.5f;
    // Read once, so a tally that changes during the reveal does not alter the figures still to
    // come.
    const auto results = Results(*this);
    for (const auto& result : results) {
        // In real time, as the complete panel holds the game still.
        co_await RealSeconds(std::exchange(pauseBefore, 0.25f));
        if (!result.first) continue;
        // A doubling before the count-up has finished must not be counted over.
        if (auto* counter = result.first->Owner().Get<TextCounter>()) counter->Stop();
        result.first->text = std::to_string(result.second);
        if (auto* punch = result.first->Owner().Get<TweenAnimation>()) punch->Restart();
    }
}

void GamePlayManager::HideLevelCompleteRewardButton() { Switch(levelCompleteRewardButton, false); }

void GamePlayManager::SetPrefsAfterlevelComlete() {
    for (const std::string& key : DevGameConstants::prefNames) Prefs::SetInt(key, 1);
}

void GamePlayManager::OpenRateUsLink() {
    // Recorded even when there is no link to open, so the story does not ask again.
    PrefsHandler::GetInstance().IS_RATED.Set(1);
    if (AdsAnalyticsManager::instance) Device::Current().OpenLink(AdsAnalyticsManager::instance->GetRateLink());
}

void GamePlayManager::OpenRateUs02Panel() {
    if (InStory()) Log::Info("Next Button {}", DevGameConstants::levelNumber);
    PlayButtonSound();
}

void GamePlayManager::CloseRateUsPanel() {
    PlayButtonSound();
    EnableGamePlayPanel(levelCompletePanel);
}

void GamePlayManager::SubmitFeedback() {
    // Closing follows in either case, so the complete panel returns even without a manager to send
    // the mail.
    if (AdsAnalyticsManager::instance) AdsAnalyticsManager::instance->SendEmail();
    CloseRateUsPanel();
}

} // namespace magpie
