/*
 * Evaluation finds the two keys around a time and joins them by a step, a line or a cubic. The
 * cubic takes its slopes from the neighbouring keys at each call, so nothing is precomputed.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace magpie {
namespace {

/// The harmonic mean is zero at a turning point and never steep enough to overshoot.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

Vec3 SlopeBetween(Vec3 a, Vec3 b) { return {SlopeBetween(a.x, b.x), SlopeBetween(a.y, b.y), SlopeBetween(a.z, b.z)}; }

} // namespace

template <class T>
T Curve<T>::Evaluate(float time) const {
    if (keys_.empty()) return T(0);
    // The first key strictly later than `time` is found, so `span` below is above zero even where
    // two keys share a time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys_.end() || interpolation_ == Interpolation::Step) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const T change = next->value - from.value;
    if (interpolation_ == Interpolation::Linear) return from.value + change * t;

    const auto index = std::size_t(next - keys_.begin());
    // The eased step alone is flat at both keys; this term adds the slopes there and vanishes at t
    // = 0 and 1.
    const T bend = SlopeAt(index - 1) * (1 - t) - SlopeAt(index) * t;
    return from.value + change * (t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
}

template <class T>
T Curve<T>::SlopeAt(std::size_t index) const {
    const auto slopeAfter = [this](std::size_t i) {
        const float span = keys_[i + 1].time - keys_[i].time;
        return span > 0 ? (keys_[i + 1].value - keys_[i].value) / span : T(0);
    };
    const std::size_t last = keys_.size() - 1;
    // Slopes of 1 and 3 on either side give 2 * 3 / 4 = 1.5 at the key.
    if (index > 0 && index < last) return SlopeBetween(slopeAfter(index - 1), slopeAfter(index));
    return interpolation_ == Interpolation::Cyclic ? SlopeBetween(slopeAfter(last - 1), slopeAfter(0)) : T(0);
}

template class Curve<float>;
template class Curve<Vec3>;

} // namespace magpie
