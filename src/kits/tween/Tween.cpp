/*
 * Implements tween handles as weak references. A call locks the state and does nothing if it is
 * gone or killed; settings write one field and return a handle, so that calls chain. Playing and
 * pausing only set flags for the next tick, whereas rewinding and completing move the state at
 * once, callbacks included. Sequences hand other tweens to `Adopt` with the time at which each
 * begins.
 */
#include "kits/tween/Tween.h"

#include "kits/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace magpie {
namespace {

// The lock is held throughout the change, so a callback that it sets off cannot free the state
// under it.
template <class Change>
void IfAlive(const std::weak_ptr<TweenState>& handle, Change change) {
    if (const auto state = handle.lock(); state && state->Alive()) change(*state);
}

// `T` is deduced from the field alone, so the value converts to the field's type.
template <class T>
Tween Set(const std::weak_ptr<TweenState>& handle, T TweenState::*field, std::type_identity_t<T> value) {
    IfAlive(handle, [&](TweenState& tween) { tween.*field = std::move(value); });
    return Tween(handle);
}

} // namespace

Tween Tween::SetEase(Ease ease) const { return Set(state_, &TweenState::ease, ease); }
Tween Tween::SetDelay(float seconds) const { return Set(state_, &TweenState::delay, std::max(seconds, 0.f)); }
Tween Tween::SetRealTime(bool realTime) const { return Set(state_, &TweenState::realTime, realTime); }
Tween Tween::SetId(std::string id) const { return Set(state_, &TweenState::id, std::move(id)); }
Tween Tween::KeepAlive() const { return Set(state_, &TweenState::keptAlive, true); }
Tween Tween::OnUpdate(Action action) const { return Set(state_, &TweenState::onUpdate, std::move(action)); }
Tween Tween::OnComplete(Action action) const { return Set(state_, &TweenState::onComplete, std::move(action)); }

Tween Tween::SetLoops(int passes, LoopType type) const {
    // Any negative count means endless, and 0 becomes 1.
    Set(state_, &TweenState::passes, passes < 0 ? kForever : std::max(passes, 1));
    return Set(state_, &TweenState::loopType, type);
}

// The present value is read now instead of after the delay, because the jump to the given value
// would overwrite it. An object at 0 with a move to 5 jumps to 5 and then runs back to 0. A state
// without `begin`, which works through its children instead, ignores this.
Tween Tween::From() const {
    IfAlive(state_, [](TweenState& tween) {
        if (!tween.begin) return;
        tween.reversed = true;
        tween.step = tween.begin();
        tween.step(1);
    });
    return *this;
}

void Tween::Play() const { Set(state_, &TweenState::playing, true); }
void Tween::Pause() const { Set(state_, &TweenState::playing, false); }
void Tween::PlayForward() const { Set(state_, &TweenState::backwards, false).Play(); }
void Tween::PlayBackwards() const { Set(state_, &TweenState::backwards, true).Play(); }

void Tween::Restart() const {
    // Must come first, since rewinding also pauses. It clears the completed mark too, so
    // `OnComplete` can fire again.
    Rewind();
    PlayForward();
}

void Tween::Rewind() const {
    IfAlive(state_, [](TweenState& tween) { tween.RunTo(TweenState::kBeforeStart); });
}

void Tween::Complete() const {
    IfAlive(state_, [](TweenState& tween) {
        if (std::isfinite(tween.Total())) tween.RunTo(tween.Total());
    });
}

void Tween::Kill(bool complete) const {
    // Has to precede the kill, because a killed tween ignores `Complete`.
    if (complete) Complete();
    Set(state_, &TweenState::killed, true);
}

bool Tween::Alive() const {
    const auto state = state_.lock();
    return state && state->Alive();
}

bool Tween::IsPlaying() const { return Alive() && state_.lock()->playing; }

// Moves the mark to the present end and joins there. After appending 1 second and then 2 seconds,
// the mark is at 1, so a tween of 0.5 seconds joined next runs from 1 to 1.5 and the total stays
// 3.
TweenSequence TweenSequence::Append(const Tween& tween) const {
    IfAlive(state_, [](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; });
    return Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    IfAlive(state_, [&](TweenState& sequence) { sequence.Adopt(sequence.lastAppendedAt, tween.state_.lock()); });
    return *this;
}

// Leaves the mark alone, so a later `Join` still starts with the last appended tween.
TweenSequence TweenSequence::Insert(float time, const Tween& tween) const {
    IfAlive(state_, [&](TweenState& sequence) { sequence.Adopt(time, tween.state_.lock()); });
    return *this;
}

// The call is a tween of no length at the end. It moves the mark as well, so a `Join` after it
// starts at the moment of the call.
TweenSequence TweenSequence::AppendCall(Action action) const {
    IfAlive(state_, [&](TweenState& sequence) { Append(Tweens::DelayedCall(*sequence.target, 0, std::move(action))); });
    return *this;
}

} // namespace magpie
