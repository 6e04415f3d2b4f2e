/*
 * Moves tweens through time. `Tick` advances the top-level ones by `RunTo`, which decides on
 * pausing and ending. `Seek` takes off the delay and fires callbacks, and `Show` finds the place
 * within a pass, then either steps a value or seeks the children. Children receive only `Seek`, so
 * their parent's clock governs them at any depth of nesting.
 */
#include "kits/tween/TweenState.h"

#include "engine/core/Fault.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

namespace magpie {

// The delay counts once, not for each pass: a delay of 1 with 3 passes of 2 seconds gives 7.
double TweenState::Total() const {
    return passes == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + duration * passes;
}

void TweenState::Adopt(double at, std::shared_ptr<TweenState> child) {
    // `nested` is set for good, so a tween belongs to one sequence at most and adding it again
    // does nothing.
    if (!child || std::exchange(child->nested, true)) return;
    duration = std::max(duration, at + child->Total());
    // The upper bound keeps children with equal times in the order in which they were added.
    children.insert(std::ranges::upper_bound(children, at, {}, &Child::at), {at, std::move(child)});
}

void TweenState::Seek(double time) {
    if (!Alive()) return;
    const bool atEnd = time >= Total();
    position = std::clamp(time, 0.0, Total());
    // The end is computed as the same product that `Show` compares with, so rounding cannot make
    // the last pass fall short.
    const double elapsed = time < delay ? kBeforeStart : atEnd ? duration * passes : position - delay;
    if (std::exchange(shown_, elapsed) != elapsed) {
        Show(elapsed);
        if (onUpdate && Alive()) onUpdate();
    }
    // Moving back before the end clears the mark, so each new arrival at the end fires the
    // callback again.
    if (!std::exchange(completed, atEnd) && atEnd && onComplete && Alive()) onComplete();
}

void TweenState::RunTo(double time) {
    const bool atEnd = time >= Total();
    // Before the callbacks, which may well start it again.
    if (atEnd || time < 0) playing = false;
    Seek(time);
    // If `playing` is on again, a callback has restarted the tween and it must live. Running back
    // to the start only pauses it.
    if (atEnd && !playing && !keptAlive) killed = true;
}

void TweenState::Show(double elapsed) {
    double pass = duration > 0 && elapsed > 0 ? std::floor(elapsed / duration) : 0;
    // At the very end the division gives one pass too many: 6 seconds into 3 passes of 2 gives 3,
    // but the last pass is number 2.
    if (passes != Tween::kForever) pass = std::min(pass, passes - 1.0);
    double time = pass > 0 ? std::min(elapsed - pass * duration, duration) : elapsed;
    if (passes != Tween::kForever && elapsed >= duration * passes) time = duration;
    const bool returning = loopType == LoopType::Yoyo && std::fmod(pass, 2) == 1;
    // With a duration of 2, 2.5 seconds is 0.5 into the second pass, which a yo-yo shows as 1.5.
    if (returning) time = duration - time;

    if (begin) {
        if (!step) step = begin();
        const float t = Eased(ease, time >= duration ? 1 : time <= 0 ? 0 : float(time / duration));
        step(reversed ? 1 - t : t);
        return;
    }
    // On entering a later pass, the children first finish the old one, so that their last values
    // and callbacks are not skipped. A restarting sequence then also takes them back to before
    // their start.
    if (pass > std::exchange(pass_, pass)) {
        if (returning || loopType == LoopType::Restart) SeekChildren(duration);
        if (!returning) SeekChildren(kBeforeStart);
    }
    const bool eased = ease != Ease::Linear && time > 0 && std::isfinite(duration);
    SeekChildren(eased ? Eased(ease, float(time / duration)) * duration : time);
}

void TweenState::SeekChildren(double time) {
    const auto seek = [&](const Child& child) {
        // Compared as the duration was summed, so that rounding cannot leave the last child short of its end.
        const double total = child.tween->Total();
        if (Alive()) child.tween->Seek(time >= child.at + total ? total : time - child.at);
    };
    // Going back visits the children in reverse, so where several change the same property, the
    // earliest has the last word and its starting value remains.
    if (time >= std::exchange(childTime_, time))
        std::ranges::for_each(children, seek);
    else
        std::ranges::for_each(children | std::views::reverse, seek);
}

void TweenSystem::Tick() {
    // Tweens that callbacks make wait for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        // A nested tween is moved by its parent; ticking it here too would advance it twice.
        if (!tween.playing || tween.nested) continue;
        const double seconds = tween.realTime ? Time::RealDelta() : Time::Delta();
        // While time stands still only a tween of zero length runs, since it needs no time to
        // complete.
        if (seconds == 0 && tween.Total() > 0) continue;
        try {
            tween.RunTo(tween.position + (tween.backwards ? -seconds : seconds));
        } catch (...) {
            // A tween that throws is dropped, and the loop goes on with the rest.
            tween.killed = true;
            Faults::ReportCurrent("tween");
        }
    }
    // Erased only after the loop, which goes by index. Adopted tweens live on in their parent's
    // `children`.
    std::erase_if(tweens, [](const auto& tween) { return !tween->Alive() || tween->nested; });
}

} // namespace magpie
