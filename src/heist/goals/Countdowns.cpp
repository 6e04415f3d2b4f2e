/*
 * Runs the level's time limit as a dial with optional matching text, and ends it in the offer of a
 * revive. `StopWatch::Run` advances with the physics steps and ticks the text once for each whole
 * second gone. A visible lesson holds both, since the ticks derive from the dial's time. A revive
 * or a time-up reward goes through `Play`, which replaces the run.
 */
#include "heist/goals/Countdowns.h"

#include "engine/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHandler.h"
#include "framework/helpers/ZNTools.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/SelectedMode.h"
#include "kits/markers/HudMarkers.h"
#include "kits/tween/Tweens.h"

namespace magpie {
namespace {

/// What a time-up reward gives the countdown.
int RewardSeconds() { return InContract() ? 90 : 60; }

std::vector<Ref<Lesson>>& Lessons() { return PerRun<std::vector<Ref<Lesson>>>(); }

} // namespace

// Destroyed lessons are dropped here. Hidden ones stay listed, as disabling does not remove them,
// so each is asked whether it is active.
bool Lesson::Showing() {
    std::erase_if(Lessons(), [](const Ref<Lesson>& lesson) { return !lesson; });
    return std::ranges::any_of(Lessons(), [](const Ref<Lesson>& lesson) { return lesson->ActiveAndEnabled(); });
}

void Lesson::OnEnable() {
    // Each showing of a panel enables it again; the search keeps it listed once.
    if (std::ranges::find(Lessons(), Ref<Lesson>{this}) == Lessons().end()) Lessons().emplace_back(this);
}

void StopWatch::OnEnable() { EventHandler::OnLevelTimeUpReward.AddListener(*this, &StopWatch::LevelTimeUpReward); }
void StopWatch::OnDisable() { EventHandler::OnLevelTimeUpReward.RemoveListener(*this, &StopWatch::LevelTimeUpReward); }

void StopWatch::OnStart() {
    // Read once, before the first run moves the hand, so that later runs measure from the same
    // rest angle.
    ofsetAnagle = pin->LocalEuler().z;
    // A guard may take the revive flag first, and a dial that has run out must start again all the same.
    GamePlayManager::instance->onRevived.Add(*this, [this] {
        // If `OnUpdate` has already taken the flag and restarted the dial, seconds are left and
        // this does nothing.
        if (SecondsLeft() <= 0) LevelTimeUpReward();
    });
    Play(InContract() ? 180 : 120);
}

void StopWatch::OnUpdate() {
    if (std::exchange(GamePlayManager::instance->resetEnemy, false)) LevelTimeUpReward();
}

void StopWatch::LevelTimeUpReward() { Play(RewardSeconds()); }

void StopWatch::Play(float seconds) {
    // The old run must end first, or two sequences would both advance `startValue` and the clock
    // would run at double speed.
    StopAllSequences();
    time = seconds;
    startValue = Time::Delta();
    if (clockText) {
        // The text shows this run's length from the start, and a time-up reward gives it what it gives the dial.
        clockText->levelTime = CeilToInt(seconds);
        clockText->rewardTime = RewardSeconds();
        // Needed before `InitializeTimer`, whose `Load` redraws before it stores the total:
        // without this the text would show the last run's figures until the first tick.
        clockText->SetLevelTime(clockText->levelTime);
        clockText->InitializeTimer();
    }
    StartSequence(Run());
}

Sequence StopWatch::Run() {
    int ticks = 0;
    while (time > startValue) {
        // With 30 of 120 seconds gone the share is 0.25: the bar stands at 0.75 and the hand 90
        // degrees on from its start.
        const float share = startValue / time;
        filBar->fillAmount = 1 - share;
        const Vec3 angles = pin->LocalEuler();
        pin->SetLocalEuler({angles.x, angles.y, ZNTools::ClampAngle360(ofsetAnagle + share * 360)});
        // A lesson on screen holds the clock: the player reads it with the level's time untouched.
        if (!Lesson::Showing()) startValue += Time::kPhysicsStep;
        // Catches the text up with the whole seconds gone: at 7.02 seconds with 6 ticks given, one
        // more follows.
        for (; clockText && ticks < int(std::min(startValue, time)); ++ticks) clockText->TimerInvoke();
        co_await NextPhysicsStep();
    }
    for (; clockText && ticks < int(time); ++ticks) clockText->TimerInvoke();
    // The dial alone ends the run: 120 ticks bring the text from 02:00 to 00:00, short of the
    // further ticks on which `TimerInvoke` would send the failure itself.
    GamePlayManager::instance->OfferRevive(eRewardType::OnLevelTimeUp);
    HudMarkers::visible = false;
}

void TimeController::OnEnable() {
    EventHandler::OnLevelComplete.AddListener(*this, &TimeController::CancelTimerInvoke);
    EventHandler::OnLevelTimeUpReward.AddListener(*this, &TimeController::LevelTimeUpReward);
}

void TimeController::OnDisable() {
    EventHandler::OnLevelComplete.RemoveListener(*this, &TimeController::CancelTimerInvoke);
    EventHandler::OnLevelTimeUpReward.RemoveListener(*this, &TimeController::LevelTimeUpReward);
}

void TimeController::SetLevelTime(int total) {
    minutes = total / 60;
    seconds = total % 60;
}

void TimeController::Load(int total) {
    timeControllerInstance = this;
    timeText->color = colors::kWhite;
    Redraw();
    SetLevelTime(total);
}

void TimeController::InitializeTimer() {
    try {
        Load(levelTime);
    } catch (const std::logic_error& error) {
        Log::Info("<color=red> TimeController :> InitializeTimer() : {}</color>", error.what());
    }
}

// A dial that hears the same event loads the same number of seconds, so the order of the two
// listeners does not change the time set.
void TimeController::LevelTimeUpReward() {
    Load(rewardTime);
    Switch(GamePlayManager::instance->revivePanel, false);
}

void TimeController::TimerInvoke() {
    if (minutes < 0 || seconds < 0) {
        Log::Info("Time Up : Level Failed");
        CancelTimerInvoke();
        EventHandler::OnLevelFail.Send();
        HudMarkers::visible = false;
        DevGameConstants::REWARD_TYPE = eRewardType::OnLevelTimeUp;
        return;
    }
    if (--seconds < 0) {
        seconds = 59;
        // 01:00 becomes 00:59, but from 00:00 the minutes drop to -1 and the text stays at 00:00.
        // The next tick then takes the failure branch above.
        if (--minutes < 0) return;
    } else if (minutes <= 0 && seconds <= 10) {
        timeText->color = colors::kRed;
        Object& label = timeText->Owner();
        Tweens::PunchScale(label, {.offset = label.LocalScale() + Vec3{0, 0, 0.005f}, .vibrato = 1, .elasticity = 0.1f},
                           0.5f);
        PlayButtonSound();
    }
    Redraw();
}

void TimeController::Redraw() { timeText->text = fmt::format("{:02}:{:02}", minutes, seconds); }

} // namespace magpie
