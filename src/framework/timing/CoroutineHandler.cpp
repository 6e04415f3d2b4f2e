/*
 * Offers static calls that run sequences and repeated updates on one shared component, or
 * sequences on an owner that the caller passes. The overloads without an owner fill in
 * `Instance()` and call their counterpart, which forwards to `CoroutineStatic`. Starting goes
 * through `Instance()`, while stopping tests `instance` first and does nothing when it is empty.
 */
#include "framework/timing/CoroutineHandler.h"

namespace magpie::ZNGS {

SequenceId CoroutineHandler::StartStaticCoroutine(Sequence sequence) {
    return Instance().StartSequence(std::move(sequence));
}

// Asks the shared component alone. A sequence started with another owner has to be stopped through
// that owner.
void CoroutineHandler::StopStaticCoroutine(SequenceId handle) {
    if (instance) instance->StopSequence(handle);
}

// Makes no call on `updator`; actions given to `DoUpdate` are ended with `RemoveUpdate` or
// `StopUpdate`.
void CoroutineHandler::StopAll() {
    if (instance) instance->StopAllSequences();
}

SequenceId CoroutineHandler::Start_Coroutine(Sequence sequence) { return StartStaticCoroutine(std::move(sequence)); }

// The wait belongs to the shared component and not to the caller, so whatever `action` captures
// must stay valid until it has run or the returned id has been stopped.
SequenceId CoroutineHandler::AfterWait(Action action, float seconds, bool realTime) {
    return AfterWait(Instance(), std::move(action), seconds, realTime);
}

SequenceId CoroutineHandler::AfterWait(Component& owner, Action action, float seconds, bool realTime) {
    return CoroutineStatic::AfterWait(owner, std::move(action), seconds, realTime);
}

SequenceId CoroutineHandler::AfterWait(CoroutineSequences sequences) {
    return AfterWait(Instance(), std::move(sequences));
}

SequenceId CoroutineHandler::AfterWait(Component& owner, CoroutineSequences sequences) {
    return CoroutineStatic::AfterWait(owner, std::move(sequences));
}

SequenceId CoroutineHandler::AfterWait(Action action, Condition condition) {
    return AfterWait(Instance(), std::move(action), std::move(condition));
}

SequenceId CoroutineHandler::AfterWait(Component& owner, Action action, Condition condition) {
    return CoroutineStatic::AfterWait(owner, std::move(action), std::move(condition));
}

SequenceId CoroutineHandler::WaitLoop(Action action, Condition condition, float seconds, bool realTime) {
    return WaitLoop(Instance(), std::move(action), std::move(condition), seconds, realTime);
}

SequenceId CoroutineHandler::WaitLoop(Component& owner, Action action, Condition condition, float seconds,
                                      bool realTime) {
    return CoroutineStatic::WaitLoop(owner, std::move(action), std::move(condition), seconds, realTime);
}

void CoroutineHandler::DoUpdate(ZNUpdate::SharedAction action, float delay) {
    Instance().updator.DoUpdate(std::move(action), delay);
}

// Needs the same action and delay that `DoUpdate` was given, so a caller who means to remove an
// update must keep a copy of the shared action.
void CoroutineHandler::RemoveUpdate(const ZNUpdate::SharedAction& action, float delay) {
    if (instance) instance->updator.RemoveUpdate(action, delay);
}

// Takes a delay and no action, so it cannot single out one caller's update; `RemoveUpdate` can.
void CoroutineHandler::StopUpdate(float delay) {
    if (instance) instance->updator.StopUpdate(delay);
}

} // namespace magpie::ZNGS
