/*
 * Derives its numbers, points and directions from one 64-bit state that `Next` advances, so a
 * result depends on the seed and on the order of earlier calls.
 */
#include "engine/core/Random.h"

#include "engine/core/RunState.h"

namespace magpie {

std::uint32_t Rng::Next() {
    // SplitMix64: any seed is a good one, neighbouring seeds included.
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return std::uint32_t((mixed ^ mixed >> 31) >> 32);
}

// Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216 and never
// rounds up to 1.
float Rng::Value() { return float(Next() >> 8) / float(1 << 24); }

// The 64-bit width cannot overflow, even from the lowest int to the highest. An empty range draws
// no number.
int Rng::Range(int min, int max) { return max <= min ? min : int(min + Next() % (std::int64_t{max} - min)); }

float Rng::Range(float min, float max) { return min + (max - min) * Value(); }

Vec2 Rng::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Rng::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Rng::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Rng& Random() { return PerRun<Rng>(); }

} // namespace magpie
