#pragma once

// Bare scenery for tests of things that walk, drive and fall.

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace magpie {

inline Object& Block(Vec3 center, Vec3 size) {
    Object& block = Object::Create("Block", center);
    block.Add<BoxCollider>(size);
    return block;
}

/// Its top is at height 0.
inline Object& Floor(float width = 400) {
    Object& floor = Block({0, -0.5f, 0}, {width, 1, width});
    floor.name = "Floor";
    return floor;
}

/// A flight that rises along +Z from `foot` to a landing 4 m long. Returns the landing's height.
inline float Stairs(Vec3 foot, int steps) {
    constexpr float kRise = 0.18f, kTread = 0.28f;
    const float end = float(steps) * kTread + 4;
    for (int i = 0; i < steps; ++i) {
        const float start = float(i) * kTread;
        Block(foot + Vec3{0, (float(i) + 0.5f) * kRise, (start + end) / 2}, {2, kRise, end - start});
    }
    return foot.y + float(steps) * kRise;
}

} // namespace magpie
