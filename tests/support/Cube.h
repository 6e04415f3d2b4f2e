#pragma once

// A unit cube for tests that need something solid to draw or to hide things behind.

#include "engine/render/Mesh.h"

#include <cstdint>

namespace magpie {

/// Side 1 about the origin, and its own occluder.
inline MeshPtr UnitCube() {
    static const MeshPtr cube = Mesh::Deferred([] {
        MeshData mesh{.occluders = {Occluder{}}};
        for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
            const Vec3 up = normal.y == 0 ? kUp : kForward, right = glm::cross(normal, up);
            const auto first = std::uint32_t(mesh.vertices.size());
            for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
                mesh.vertices.push_back({normal / 2.f + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv});
            for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
        }
        return mesh;
    });
    return cube;
}

} // namespace magpie
