#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Component.h"

#include <memory>

namespace magpie {

struct TweenState;

enum class LoopType {
    Restart,
    Yoyo ///< Every second pass runs backwards.
};

/// A handle to a change that plays out over time; the functions of `Tweens` make them. Dropping the handle does
/// not stop the tween, and a handle whose tween is gone ignores every call.
///
/// A tween starts by itself in the frame's tween phase, and reads its starting value when its delay is over. It
/// runs on game time with `Ease::OutQuad`, whether or not its target is active, and is gone once it completes or
/// its target is destroyed.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    // Settings, to be made before it starts.

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `passes` counts the first one too, and each direction of a yo-yo.
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool realTime = true) const;
    Tween SetId(std::string id) const;
    /// Keeps it after it completes, so that it can be restarted or played backwards.
    Tween KeepAlive() const;
    /// Runs from the given value to the present one instead, and jumps there at once.
    Tween From() const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    // Control

    void Play() const;
    void Pause() const;
    void PlayForward() const;
    /// Runs back to the start and pauses there.
    void PlayBackwards() const;
    /// Plays forwards from the start, with the starting value that it read the first time.
    void Restart() const;
    /// Goes back to the start and pauses.
    void Rewind() const;
    /// Jumps to the end, with the callbacks on the way. An endless tween ignores this.
    void Complete() const;
    void Kill(bool complete = false) const;

    bool Alive() const;
    bool IsPlaying() const;

protected:
    friend class TweenSequence;

    std::weak_ptr<TweenState> state_;
};

/// A tween made of other tweens, pauses and calls; `Tweens::Sequence` makes one. A tween that is added gives up
/// its own clock and controls, so finish its settings first. Add the steps before the sequence's own settings:
///
///     Tweens::Sequence(coin).Append(Tweens::Move(coin, bank, 0.5f)).AppendCall(pay).SetRealTime();
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    TweenSequence Append(const Tween& tween) const;
    /// Together with the last one appended.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence Insert(float time, const Tween& tween) const;
    TweenSequence AppendCall(Action action) const;
};

} // namespace magpie
