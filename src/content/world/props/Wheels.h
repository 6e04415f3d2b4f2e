#pragma once

#include "content/art/MeshBuilder.h"

namespace magpie::world {

/// A wheel about `hub`, with its axle along X.
inline void DrawWheel(MeshBuilder& b, Vec3 hub, float radius, float width, std::uint32_t rim = 0xC4CCD8) {
    const auto placed = b.At(hub, {0, 0, 90});
    const float half = width / 2;
    b.Paint(0x2A2C36).Lathe(
        {}, {{radius * 0.85f, -half}, {radius, -half * 0.6f}, {radius, half * 0.6f}, {radius * 0.85f, half}}, 10);
    b.Paint(rim).Cylinder({0, -half - 0.015f, 0}, radius * 0.55f, width + 0.03f, 6);
}

} // namespace magpie::world
