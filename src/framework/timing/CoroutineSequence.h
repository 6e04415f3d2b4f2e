#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace magpie::ZNGS {

using Condition = std::function<bool()>;

/// One step of a timed sequence. It must outlive the sequence that `Behaviour` returns.
class CoroutineSequence {
public:
    explicit CoroutineSequence(Action onEnd) : action(std::move(onEnd)) {}
    virtual ~CoroutineSequence() = default;

    virtual Sequence Behaviour() = 0;

    Action action;
};

using CoroutineSequences = std::vector<std::shared_ptr<CoroutineSequence>>;

/// Waits for a time, then runs its action.
class CoroutineDelay : public CoroutineSequence {
public:
    CoroutineDelay(Action onEnd, float delay, bool inRealTime = false)
        : CoroutineSequence(std::move(onEnd)), seconds(delay), realTime(inRealTime) {}

    Sequence Behaviour() override;

    float seconds;
    bool realTime;

protected:
    Wait WaitFor(float duration) const { return realTime ? RealSeconds(duration) : Seconds(duration); }
};

/// Tests a condition once a frame, and runs its action when it holds.
class CoroutineCondition : public CoroutineSequence {
public:
    CoroutineCondition(Action onEnd, Condition until)
        : CoroutineSequence(std::move(onEnd)), condition(std::move(until)) {}

    Sequence Behaviour() override;

    Condition condition;
};

} // namespace magpie::ZNGS
