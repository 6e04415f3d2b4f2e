#include "engine/render/bake/TriangleSet.h"

#include <algorithm>

namespace magpie {

void TriangleSet::Add(std::array<std::uint32_t, 3> corners, std::array<Vec3, 3> positions, std::uint8_t joint) {
    const auto& [a, b, c] = positions;
    const Vec3 normal = glm::cross(b - a, c - a);
    const Vec3 center = (glm::min(a, glm::min(b, c)) + glm::max(a, glm::max(b, c))) / 2.f;
    const float radius = std::max({Distance(center, a), Distance(center, b), Distance(center, c)});
    triangles_.push_back({{normal, -glm::dot(normal, a)}, center, radius, corners, joint});
}

void TriangleSet::Select(const Viewer& viewer, bool doubleSided, Indices& close, Indices& distant) const {
    // Without a branch, since which way a triangle faces is a coin toss.
    Indices kept(triangles_.size());
    std::size_t count = 0;
    for (std::uint32_t i = 0; i < triangles_.size(); ++i) {
        kept[count] = i;
        count += doubleSided | (glm::dot(triangles_[i].plane, viewer.eye) > 0);
    }
    kept.resize(count);

    const Mat4 sides = glm::transpose(Mat4{viewer.sides[0], viewer.sides[1], viewer.sides[2], viewer.sides[3]});
    for (const std::uint32_t i : kept) {
        const Triangle& triangle = triangles_[i];
        const Vec4 center{triangle.center, 1};
        const Vec4 inside = sides * center;
        const float depth = glm::dot(viewer.depth, center);
        if (std::min({inside.x, inside.y, inside.z, inside.w}) < -triangle.radius ||
            triangle.radius < depth * viewer.smallest)
            continue;
        Indices& list = depth - triangle.radius > viewer.distant ? distant : close;
        for (const std::uint32_t corner : triangle.corners) list.push_back(corner);
    }
}

Indices TriangleSet::Facing(const std::vector<Vec4>& eyes) const {
    Indices facing(triangles_.size() * 3);
    auto end = facing.begin();
    for (const Triangle& triangle : triangles_) {
        std::ranges::copy(triangle.corners, end);
        end += 3 * (triangle.joint >= eyes.size() || glm::dot(triangle.plane, eyes[triangle.joint]) > 0);
    }
    facing.erase(end, facing.end());
    return facing;
}

} // namespace magpie
