#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <iterator>

namespace magpie {

/// A seeded stream of random numbers that is the same on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : state_(seed) {}

    std::uint32_t Next();
    /// In [0, 1).
    float Value();
    /// In [min, max); `min` when they are equal.
    int Range(int min, int max);
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// One element of a container that is not empty.
    template <class Container>
    decltype(auto) Pick(Container& items) {
        return *std::next(std::begin(items), Range(0, int(std::size(items))));
    }

private:
    std::uint64_t state_;
};

/// The run's stream, for the rules of the game. Scenery and effects keep an `Rng` of their own, so that changing
/// the look never changes the play.
Rng& Random();

} // namespace magpie
