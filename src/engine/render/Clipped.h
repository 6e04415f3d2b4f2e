#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace magpie {

/// The part of a convex polygon that lies between `min` and `max` on one axis. `blend(a, b, t)` makes the corner
/// that lies a share `t` of the way from `a` to `b`.
template <class Corner, class Blender>
std::vector<Corner> Clipped(std::vector<Corner> polygon, int axis, float min, float max, const Blender& blend) {
    for (const auto& [limit, inwards] : {std::pair{min, 1.f}, std::pair{max, -1.f}}) {
        std::vector<Corner> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
            const float depthA = (a.position[axis] - limit) * inwards, depthB = (b.position[axis] - limit) * inwards;
            if (depthA >= 0) kept.push_back(a);
            if (depthA * depthB >= 0) continue;
            // Always from the same end, so that neighbours agree on the point to the last bit.
            const Corner &low = a.position[axis] < b.position[axis] ? a : b, &high = &low == &a ? b : a;
            kept.push_back(blend(low, high, InverseLerp(low.position[axis], high.position[axis], limit)));
            kept.back().position[axis] = limit;
        }
        polygon = std::move(kept);
    }
    return polygon;
}

} // namespace magpie
