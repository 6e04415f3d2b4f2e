/*
 * Both kinds of step wait first and run their action once, at the end.
 */
#include "framework/timing/CoroutineSequence.h"

namespace magpie::ZNGS {

Sequence CoroutineDelay::Behaviour() {
    co_await WaitFor(seconds);
    action();
}

Sequence CoroutineCondition::Behaviour() {
    while (!condition()) co_await NextFrame();
    action();
}

} // namespace magpie::ZNGS
