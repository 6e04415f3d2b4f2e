/*
 * Builds clips from keys and plays them back as poses and events. The builder methods turn curves
 * into tracks of closely spaced samples, and each of them stretches the clip to cover what it
 * adds. Playback time arrives as unwrapped elapsed seconds: poses fold it into the clip through
 * `WrapTime`, while events compare it with each pass's own due times.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/BoundClip.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

namespace magpie {
namespace {

constexpr float kSamplesPerSecond = 40;
constexpr float kDegreesPerSample = 15;

/// How many straight pieces stand in for the curve between two keys.
int PiecesBetween(const Curve<Vec3>::Key& a, const Curve<Vec3>::Key& b, bool rotation) {
    if (a.value == b.value) return 1;
    const float forTime = (b.time - a.time) * kSamplesPerSecond;
    // The denser of two spacings wins, so a fast turn still gets enough samples. Turning 90
    // degrees in 0.1 seconds asks for 4 pieces by time and 6 by angle, and gets 6.
    return std::max(1,
                    CeilToInt(rotation ? std::max(forTime, Distance(a.value, b.value) / kDegreesPerSample) : forTime));
}

} // namespace

Vec4 AnimationClip::Track::Sample(float time) const {
    // Finds the first key later than `time`. Of several keys at one time the last one counts, and
    // the two keys blended below always differ in time, so the division never meets zero. The
    // track must have at least one key.
    const auto next = std::size_t(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0) return values.front();
    if (next == times.size()) return values.back();
    const float t = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return values[next - 1] + (values[next] - values[next - 1]) * t;
}

void AnimationClip::Track::Append(float time, Vec3 vector) {
    times.push_back(time);
    values.emplace_back(vector, 0);
}

void AnimationClip::Track::Append(float time, Quat rotation) {
    const Vec4 value{rotation.x, rotation.y, rotation.z, rotation.w};
    // A quaternion and its negative are the same rotation, but a straight line between opposite
    // signs would turn the long way. Each sample therefore takes the sign nearer to the one before
    // it.
    const bool longWayRound = !values.empty() && glm::dot(value, values.back()) < 0;
    times.push_back(time);
    values.push_back(longWayRound ? -value : value);
}

// Curves are flattened here, once, so that playback needs neither splines nor trigonometry.
AnimationClip& AnimationClip::AddTrack(std::string path, Property property, const Curve<Vec3>& curve) {
    const auto& keys = curve.Keys();
    // An empty curve adds no track, because `Sample` reads the first value without asking.
    if (keys.empty()) return *this;
    Track& track = tracks_.emplace_back(Track{std::move(path), property, {}, {}});
    const bool rotation = property == Property::Rotation;
    const auto add = [&](float time, Vec3 value) {
        rotation ? track.Append(time, Euler(value)) : track.Append(time, value);
    };

    add(keys[0].time, keys[0].value);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto &from = keys[i - 1], &to = keys[i];
        if (curve.Kind() == Interpolation::Step) {
            // The old value is repeated at the new key's time, and the new value follows at that
            // same time, which makes a jump. Keys of 1 at 0 s and 5 at 2 s are stored as 1, 1, 5
            // at 0, 2, 2: just before 2 s the sample is 1, and at 2 s it is 5.
            add(to.time, from.value);
        } else {
            const int pieces = PiecesBetween(from, to, rotation);
            for (int piece = 1; piece < pieces; ++piece) {
                const float time = Lerp(from.time, to.time, float(piece) / float(pieces));
                add(time, curve.Evaluate(time));
            }
        }
        add(to.time, to.value);
    }
    return LastUntil(curve.EndTime());
}

AnimationClip& AnimationClip::Position(std::string path, const Curve<Vec3>& curve) {
    return AddTrack(std::move(path), Property::Position, curve);
}

AnimationClip& AnimationClip::Rotation(std::string path, const Curve<Vec3>& curve) {
    return AddTrack(std::move(path), Property::Rotation, curve);
}

AnimationClip& AnimationClip::Rotations(std::string path, const std::vector<Quat>& samples, float seconds) {
    if (samples.empty()) return *this;
    Track& track = tracks_.emplace_back(Track{std::move(path), Property::Rotation, {}, {}});
    for (std::size_t i = 0; i < samples.size(); ++i)
        track.Append(seconds * InverseLerp(0, float(samples.size() - 1), float(i)), samples[i]);
    return LastUntil(seconds);
}

AnimationClip& AnimationClip::Scale(std::string path, const Curve<Vec3>& curve) {
    return AddTrack(std::move(path), Property::Scale, curve);
}

AnimationClip& AnimationClip::Number(std::string path, Curve<float> curve, Setter set) {
    // The end time must be read before the curve is moved away.
    LastUntil(curve.EndTime());
    numberTracks_.push_back({std::move(path), std::move(curve), std::move(set)});
    return *this;
}

AnimationClip& AnimationClip::Active(std::string path, float from, float until) {
    return Number(std::move(path), {{{0, 0}, {from, 1}, {until, 0}}, Interpolation::Step},
                  [](Object& object, float on) { object.SetActive(on > 0); });
}

AnimationClip& AnimationClip::Event(float time, std::string message, float number, std::string text) {
    return Call(time, [=](Object& root) { root.Send({message, number, text}); });
}

AnimationClip& AnimationClip::Call(float time, Callback call) {
    // Inserting after events of equal time keeps the list sorted and lets simultaneous events fire
    // in the order they were added.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedEvent::time), {time, std::move(call)});
    return LastUntil(time);
}

AnimationClip& AnimationClip::LastUntil(float seconds) {
    length_ = std::max(length_, seconds);
    return *this;
}

float AnimationClip::WrapTime(float elapsed) const {
    if (wrap_ == Wrap::Once || length_ <= 0) return std::clamp(elapsed, 0.f, length_);
    return wrap_ == Wrap::Loop ? Repeat(elapsed, length_) : PingPong(elapsed, length_);
}

void AnimationClip::Pose(Object& root, float time) const { BoundClip(*this, root).Pose(WrapTime(time)); }

void AnimationClip::FireEvents(Object& root, float from, float to) const {
    if (events_.empty() || to <= from) return;
    const bool repeats = wrap_ != Wrap::Once && length_ > 0;
    // A ping-pong pass is there and back, so its events come due on the forward half alone. In a
    // clip of 2 s, an event at 0.5 s is due at 0.5, 4.5 and 8.5 s.
    const float period = wrap_ == Wrap::PingPong ? 2 * length_ : length_;
    const int lastPass = repeats ? FloorToInt(to / period) : 0;
    for (int pass = repeats ? FloorToInt(from / period) : 0; pass <= lastPass; ++pass) {
        for (const TimedEvent& event : events_) {
            const float due = float(pass) * period + event.time;
            // An event at the very end counts when `to` lands exactly on it, and is then left out
            // of the next stretch, which starts there. The others count at the start of a stretch
            // instead. Either way, adjoining stretches fire an event once.
            const bool atEnd = event.time >= length_ && length_ > 0;
            const bool passed = atEnd ? from < due && due <= to : from <= due && due < to;
            if (passed) Guarded("animation event", [&] { event.call(root); });
        }
    }
}

} // namespace magpie
