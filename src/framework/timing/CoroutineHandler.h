#pragma once

#include "framework/singletons/Singleton.h"
#include "framework/timing/CoroutineStatic.h"
#include "framework/timing/ZNUpdate.h"

namespace magpie::ZNGS {

/// Runs the timed sequences that have no owner of their own. They survive scene loads with it.
class CoroutineHandler : public Singleton<CoroutineHandler> {
public:
    static SequenceId StartStaticCoroutine(Sequence sequence);
    static void StopStaticCoroutine(SequenceId handle);
    /// Kept without a caller: this game starts and stops its sequences through their components.
    static void StopAll();
    /// Kept without a caller: this game starts and stops its sequences through their components.
    SequenceId Start_Coroutine(Sequence sequence);

    static SequenceId AfterWait(Action action, float seconds, bool realTime = false);
    static SequenceId AfterWait(Component& owner, Action action, float seconds, bool realTime = false);
    static SequenceId AfterWait(CoroutineSequences sequences);
    static SequenceId AfterWait(Component& owner, CoroutineSequences sequences);
    static SequenceId AfterWait(Action action, Condition condition);
    static SequenceId AfterWait(Component& owner, Action action, Condition condition);
    static SequenceId WaitLoop(Action action, Condition condition, float seconds, bool realTime = false);
    static SequenceId WaitLoop(Component& owner, Action action, Condition condition, float seconds,
                               bool realTime = false);

    static void DoUpdate(ZNUpdate::SharedAction action, float delay);
    static void RemoveUpdate(const ZNUpdate::SharedAction& action, float delay);
    static void StopUpdate(float delay);

private:
    ZNUpdate updator{*this};
};

} // namespace magpie::ZNGS
