/*
 * Turns delays and conditions into steps, and starts them as a single sequence on the owner, whose
 * handle goes back to the caller.
 */
#include "framework/timing/CoroutineStatic.h"

namespace magpie::ZNGS::CoroutineStatic {
namespace {

// Takes the list by value, so the sequence itself keeps the steps alive while their behaviours
// run.
Sequence RunSteps(CoroutineSequences steps) {
    for (const auto& step : steps) co_await step->Behaviour();
}

Sequence RunRounds(CoroutineDelay round, Condition condition) {
    // Tested before a wait and not after it, so a condition that turns true during the wait still
    // gets that round's action.
    while (!condition()) {
        if (round.seconds == 0)
            round.action();
        else
            co_await round.Behaviour();
    }
}

} // namespace

SequenceId AfterWait(Component& owner, Action action, float seconds, bool realTime) {
    return AfterWait(owner, {std::make_shared<CoroutineDelay>(std::move(action), seconds, realTime)});
}

SequenceId AfterWait(Component& owner, CoroutineSequences sequences) {
    return owner.StartSequence(RunSteps(std::move(sequences)));
}

SequenceId AfterWait(Component& owner, Action action, Condition condition) {
    return AfterWait(owner, {std::make_shared<CoroutineCondition>(std::move(action), std::move(condition))});
}

SequenceId WaitLoop(Component& owner, Action action, Condition condition, float seconds, bool realTime) {
    return owner.StartSequence(RunRounds({std::move(action), seconds, realTime}, std::move(condition)));
}

} // namespace magpie::ZNGS::CoroutineStatic
