#pragma once

#include "engine/core/System.h"
#include "kits/tween/Tweens.h"

namespace magpie {

/// What a `Tween` handle points at. Everything it shows follows from one position on its own time line, which is
/// what lets it run backwards, jump, and sit inside a sequence.
struct TweenState {
    struct Child {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    /// A position before the start, from which even a call at time 0 is still to come.
    static constexpr double kBeforeStart = -1;

    Ref<const Referable> target;
    std::string id;
    double duration = 0; ///< Of one pass.
    double delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool keptAlive = false;
    bool reversed = false;
    Action onUpdate;
    Action onComplete;

    std::function<Tweens::Step()> begin; ///< Empty for a sequence.
    Tweens::Step step;
    std::vector<Child> children; ///< In order of their starts.
    double lastAppendedAt = 0;

    double position = 0; ///< Seconds, the delay included.
    bool playing = true;
    bool backwards = false;
    bool completed = false;
    bool killed = false;
    bool nested = false;

    bool Alive() const { return !killed && target; }
    /// Infinite for an endless tween.
    double Total() const;
    /// Makes `child` a part of this sequence, starting at `at`.
    void Adopt(double at, std::shared_ptr<TweenState> child);
    /// Shows the tween as it stands at `time`, making the calls that are passed on the way forwards.
    void Seek(double time);
    /// Seeks, and stops the tween when that takes it off either end.
    void RunTo(double time);

private:
    void Show(double elapsed);
    void SeekChildren(double time);

    double shown_ = kBeforeStart;
    double childTime_ = kBeforeStart;
    double pass_ = 0;
};

/// Owns and advances the run's tweens, oldest first, so that the newest one on a value wins.
class TweenSystem final : public System {
public:
    TweenSystem() : System(Phase::Tweens) {}

    void Tick() override;

    std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace magpie
