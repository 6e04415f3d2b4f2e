#pragma once

#include "framework/timing/CoroutineSequence.h"

/// Delays that run on an owner, and end unfinished when its object is deactivated or destroyed.
namespace magpie::ZNGS::CoroutineStatic {

SequenceId AfterWait(Component& owner, Action action, float seconds, bool realTime = false);
/// Runs the steps one after another.
SequenceId AfterWait(Component& owner, CoroutineSequences sequences);
SequenceId AfterWait(Component& owner, Action action, Condition condition);
/// Runs `action` every `seconds` until `condition` holds. With an interval of 0 the rounds all run in one frame, so
/// the action itself must make the condition true.
SequenceId WaitLoop(Component& owner, Action action, Condition condition, float seconds, bool realTime = false);

} // namespace magpie::ZNGS::CoroutineStatic
