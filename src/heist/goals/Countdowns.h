#pragma once

#include "framework/DevBehaviour.h"

namespace magpie {

class Image;
class Text;
namespace DevArchitecture {
class TimeController;
}

/// On a lesson's panel: while one shows, the level's countdown stands still, so that a first job is learnt, not lost.
class Lesson final : public Component {
public:
    /// Whether a lesson shows now.
    static bool Showing();

    void OnEnable() override;
};

/// The level's countdown dial, which runs out into the offer of a revive. Its run ends with its object, so keep that
/// off any canvas that gets hidden.
class StopWatch : public Component {
public:
    Ref<Object> pin; ///< The hand.
    Ref<Image> filBar;
    /// Optional: the same time as text, which this dial loads with each run and ticks once a second.
    Ref<DevArchitecture::TimeController> clockText;
    float time = 0;        ///< The length of this run.
    float startValue = 0;  ///< Seconds of it gone.
    float ofsetAnagle = 0; ///< Where the hand starts.

    /// Starts a fresh run.
    void Play(float seconds);
    void LevelTimeUpReward();
    float SecondsLeft() const { return time > startValue ? time - startValue : 0; }

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Sequence Run();
};

namespace DevArchitecture {

/// A countdown as text. The scene calls `InitializeTimer` once, then `TimerInvoke` every second.
class TimeController : public DevBehaviour {
public:
    /// The name to schedule the ticks under, so that the countdown can end them.
    static constexpr const char* kTick = "TimerInvoke";
    inline static Ref<TimeController> timeControllerInstance;

    int minutes = 0, seconds = 0;
    int levelTime = 0;
    int rewardTime = 180;
    Ref<Text> timeText;

    void SetLevelTime(int total);
    void InitializeTimer();
    void TimerInvoke();
    void CancelTimerInvoke() { CancelScheduled(kTick); }
    void LevelTimeUpReward();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Load(int total);
    void Redraw();
};

} // namespace DevArchitecture

using DevArchitecture::TimeController;

} // namespace magpie
