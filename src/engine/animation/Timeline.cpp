/*
 * Runs a list of timed steps against one clock. The building calls all end in `During`, except
 * `Activate`, whose spans are kept by object. Each frame `Advance` moves the clock, switches the
 * activated objects, runs the steps that have begun and are not done, and raises `onFinished` once
 * none is left.
 */
#include "engine/animation/Timeline.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace magpie {

Timeline& Timeline::Activate(Object& object, float from, float until) {
    // An object's spans share one track, since separate tracks would switch it off outside their
    // own span.
    auto track = std::ranges::find(activations_, Ref<Object>(object), &Activation::object);
    if (track == activations_.end()) track = activations_.insert(track, {object, {}});
    track->spans.emplace_back(from, until);
    return LastUntil(until);
}

Timeline& Timeline::PlayClip(Object& root, ClipPtr clip, float from, std::optional<float> seconds) {
    const float length = seconds.value_or(clip->Length());
    return During(
        from, from + length,
        [root = Ref(root), clip, length, bound = std::optional<BoundClip>(), before = 0.f](float progress) mutable {
            if (!root) return;
            if (!bound) bound.emplace(*clip, *root);
            const float time = progress * length;
            bound->Pose(clip->WrapTime(time));
            // On a replay `before` still holds the last run's end. If that was 2 and the time is
            // now 0.1, events are taken from 0 to 0.1.
            clip->FireEvents(*root, time < before ? 0 : before, time);
            before = time;
        });
}

Timeline& Timeline::Shot(Object& camera, float from, float until, Viewpoint start, Viewpoint end, Ease ease) {
    return During(from, until, [camera = Ref(camera), start, end, ease](float progress) {
        if (!camera) return;
        const float t = Eased(ease, progress);
        camera->SetPosition(glm::mix(start.position, end.position, t));
        camera->LookAt(glm::mix(start.lookAt, end.lookAt, t));
    });
}

Timeline& Timeline::Travel(Object& object, float from, float until, Vec3 start, Vec3 end, Ease ease) {
    return During(from, until, [object = Ref(object), start, end, ease](float progress) {
        if (!object) return;
        object->SetPosition(glm::mix(start, end, Eased(ease, progress)));
        if (Flat(start) != Flat(end)) object->SetRotation(LookRotation(Flat(end - start)));
    });
}

Timeline& Timeline::During(float from, float until, std::function<void(float)> step) {
    // Sorting by start lets `Advance` stop at the first span still to come. It also runs a shot
    // that begins at a cut after the one that ends there, so the new shot wins the frame.
    spans_.insert(std::ranges::upper_bound(spans_, from, {}, &Span::from), {from, until, std::move(step)});
    return LastUntil(until);
}

Timeline& Timeline::Call(float time, Action action) {
    return During(time, time, [action = std::move(action)](float) { action(); });
}

Timeline& Timeline::LastUntil(float seconds) {
    duration_ = std::max(duration_, seconds);
    return *this;
}

void Timeline::Play() {
    // Only a finished timeline is rewound; a paused one has time left and goes on.
    if (!playing_ && elapsed_ >= duration_) Stop();
    playing_ = true;
}

void Timeline::Stop() {
    playing_ = false;
    elapsed_ = 0;
    for (Span& span : spans_) span.done = false;
}

// The lower bound is the present time, so this never goes back.
void Timeline::SkipTo(float seconds) { elapsed_ = std::clamp(seconds, elapsed_, duration_); }

void Timeline::OnEnable() {
    Animated::OnEnable();
    if (!playOnEnable) return;
    Stop();
    Play();
}

void Timeline::Advance(float seconds) {
    if (!playing_) return;
    SkipTo(elapsed_ + seconds);

    // What is on show at the end stays, so that nothing blinks while the next scene loads.
    const auto covers = [this](Vec2 span) { return elapsed_ >= span.x && (elapsed_ < span.y || span.y >= duration_); };
    for (const Activation& track : activations_)
        if (track.object) track.object->SetActive(std::ranges::any_of(track.spans, covers));

    // A step may pause or stop the timeline, so `playing_` is tested on each turn.
    for (std::size_t i = 0; playing_ && i < spans_.size() && spans_[i].from <= elapsed_; ++i) {
        Span& span = spans_[i];
        if (span.done) continue;
        // Set before the step runs, so that a step that calls `Stop` leaves the flag cleared. A
        // span of no length is done at once and gets 1.
        span.done = elapsed_ >= span.until;
        Guarded("timeline", [&] { span.step(span.done ? 1 : InverseLerp(span.from, span.until, elapsed_)); });
    }

    // A step may skip ahead after earlier spans had their turn, so the end waits a frame for
    // those. Clearing `playing_` first lets a handler call `Play` to start over.
    if (playing_ && elapsed_ >= duration_ && std::ranges::all_of(spans_, &Span::done)) {
        playing_ = false;
        onFinished.Invoke();
    }
}

} // namespace magpie
