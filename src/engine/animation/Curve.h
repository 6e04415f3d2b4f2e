#pragma once

#include "engine/math/Math.h"

#include <initializer_list>
#include <vector>

namespace magpie {

enum class Interpolation {
    Smooth, ///< Flows through the keys without overshooting them, and starts and ends at rest.
    Cyclic, ///< As `Smooth`, but flows on from the last key into the first, which should be equal.
    Linear,
    Step
};

/// A value over time, given by keys in ascending time. Outside them it holds the nearest key; with none it is zero.
/// `T` is `float` or `Vec3`.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    Curve(std::vector<Key> keys, Interpolation interpolation) : keys_(std::move(keys)), interpolation_(interpolation) {}

    T Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }
    Interpolation Kind() const { return interpolation_; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    T SlopeAt(std::size_t index) const;

    std::vector<Key> keys_;
    Interpolation interpolation_ = Interpolation::Smooth;
};

extern template class Curve<float>;
extern template class Curve<Vec3>;

} // namespace magpie
