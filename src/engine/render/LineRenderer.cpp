/*
 * Turns a list of points into a ribbon of quads. The path is put into world space, closed if it
 * loops and rid of repeats, then measured, since the colour fades by the share of the length
 * travelled. Each point yields a left and a right vertex, joined to the pair before.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace magpie {

void LineRenderer::SetPoint(int index, Vec3 point) {
    if (index >= int(points.size())) points.resize(index + 1, point);
    points.at(index) = point;
}

void LineRenderer::AddQuads(QuadList& quads) const {
    std::vector<Vec3> path;
    for (const Vec3& point : points) path.push_back(worldSpace ? point : Owner().ToWorld(point));
    if (loop && !path.empty()) path.push_back(path.front());
    // Equal neighbours would give a segment without direction and, if all were equal, a length of
    // zero to divide by.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2) return;

    const std::size_t last = path.size() - 1;
    float length = 0;
    for (std::size_t i = 0; i < last; ++i) length += Distance(path[i], path[i + 1]);

    FlatVertex left, right;
    float travelled = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 facing = flat ? kUp : quads.eye - path[i];
        const auto sideOf = [&](std::size_t segment) {
            return Normalized(glm::cross(facing, path[segment + 1] - path[segment]));
        };
        // The ends of a loop borrow each other's segment, so that the seam is mitred like any
        // bend.
        const Vec3 before = sideOf(i > 0 ? i - 1 : loop ? last - 1 : 0);
        const Vec3 after = sideOf(i < last ? i : loop ? 0 : last - 1);
        // A mitre keeps the width through a bend; the limit stops it spiking at a hairpin.
        const Vec3 mitre = Normalized(before + after);
        // At a right angle the dot product is about 0.71, so a half width of 0.05 becomes 0.071;
        // the limit caps it at 0.1.
        const Vec3 side = mitre * (width / 2 / std::max(glm::dot(mitre, after), 0.5f));

        if (i > 0) travelled += Distance(path[i - 1], path[i]);
        const Pixel color = Pixel::From(Lerp(startColor, endColor, travelled / length));
        const FlatVertex nextLeft{path[i] - side, {travelled, 1}, color};
        const FlatVertex nextRight{path[i] + side, {travelled, 0}, color};
        if (i > 0) quads.corners.insert(quads.corners.end(), {right, left, nextLeft, nextRight});
        left = nextLeft;
        right = nextRight;
    }
}

} // namespace magpie
