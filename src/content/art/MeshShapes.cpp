// The solids of `MeshBuilder`. Each is a list of rings handed to `Loft`.

#include "content/art/MeshBuilder.h"

#include <algorithm>

namespace magpie {
namespace {

using Ring = MeshBuilder::Ring;

/// Starts half a step round, so that four sides make a square along the axes.
Vec2 AroundCircle(int index, int count) {
    // Four sides fall at 45, 135, 225 and 315 degrees. The radius therefore reaches the corners:
    // radius 1 gives a square about 1.41 wide.
    const float angle = 2 * kPi * (float(index) + 0.5f) / float(count);
    return {std::sin(angle), std::cos(angle)};
}

// `across` and `along` carry the radii in their lengths, so unequal ones make an ellipse and zero
// ones a single repeated point. `Loft` rejects rings of fewer than three sides.
Ring Circle(Vec3 center, Vec3 across, Vec3 along, int sides) {
    Ring ring(sides);
    for (int i = 0; i < sides; ++i) {
        const Vec2 p = AroundCircle(i, sides);
        ring[i] = center + across * p.x + along * p.y;
    }
    return ring;
}

/// A level rectangle, as an octagon when `chamfer` cuts its corners.
Ring Rectangle(Vec3 c, Vec2 half, float chamfer, bool octagon) {
    const float x = half.x, z = half.y, k = chamfer;
    // `octagon` is separate from `chamfer` because a ring with a zero chamfer must still have
    // eight points to match its neighbours in a loft. The order of the points makes the rectangle
    // face up, which `Tile` relies on.
    if (!octagon) return {c + Vec3{x, 0, z}, c + Vec3{x, 0, -z}, c + Vec3{-x, 0, -z}, c + Vec3{-x, 0, z}};
    return {c + Vec3{x - k, 0, z},  c + Vec3{x, 0, z - k},  c + Vec3{x, 0, k - z},  c + Vec3{x - k, 0, -z},
            c + Vec3{k - x, 0, -z}, c + Vec3{-x, 0, k - z}, c + Vec3{-x, 0, z - k}, c + Vec3{k - x, 0, z}};
}

Quat Along(Vec3 direction) {
    // The up vector must not be parallel to the direction, so within about 2.6 degrees of vertical
    // another one is used.
    return LookRotation(direction, std::abs(Normalized(direction).y) > 0.999f ? kForward : kUp);
}

/// `outline` with every edge moved inwards by `distance`.
MeshBuilder::Outline Inset(const MeshBuilder::Outline& outline, float distance) {
    const std::size_t count = outline.size();
    float area = 0;
    // Twice the signed area; its sign tells on which side of the edges the inside lies.
    for (std::size_t i = 0; i < count; ++i)
        area += outline[i].x * outline[(i + 1) % count].y - outline[i].y * outline[(i + 1) % count].x;
    MeshBuilder::Outline inset(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = Normalized(outline[(i + 1) % count] - outline[i]);
        // Moves the corner so that both edges shift by the full distance. Edges (1, 0) then (0, 1)
        // give (-1, 1), so with distance 0.1 the corner (1, 0) goes to (0.9, 0.1). The floor of
        // 0.3 stops sharp points from shooting far away.
        const Vec2 mitre = Vec2{-in.y - out.y, in.x + out.x} / std::max(1 + glm::dot(in, out), 0.3f);
        inset[i] = outline[i] + mitre * std::copysign(distance, area);
    }
    return inset;
}

} // namespace

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, float bevel) {
    return Block(center - kUp * (size.y / 2), size, bevel);
}

MeshBuilder& MeshBuilder::Block(Vec3 base, Vec3 size, float bevel) {
    return Taper(base, {size.x, size.z}, {size.x, size.z}, size.y, {}, bevel);
}

MeshBuilder& MeshBuilder::Span(Vec3 corner, Vec3 opposite, float bevel) {
    // The absolute value lets the two corners come in any order.
    return Box((corner + opposite) / 2.f, glm::abs(opposite - corner), bevel);
}

MeshBuilder& MeshBuilder::Taper(Vec3 base, Vec2 bottom, Vec2 top, float height, Vec2 lean, float bevel) {
    const Vec3 rise{lean.x, height, lean.y};
    // Keeps the bevel just under half the smallest dimension, so that opposite bevels never meet:
    // a height of 0.1 limits it to 0.049.
    bevel = std::min(bevel, 0.49f * std::min({bottom.x, bottom.y, top.x, top.y, height}));
    const auto ring = [&](float t, float inset) {
        // The chamfer shrinks as the inset grows. At the ends it is zero, and the eight points
        // become four coinciding pairs, which `AddFace` merges.
        return Rectangle(base + rise * t, Lerp(bottom, top, t) / 2.f - inset, bevel - inset, bevel > 0);
    };
    if (bevel <= 0) return Loft({ring(0, 0), ring(1, 0)});
    // The bevel as a share of the height: 0.1 on a height of 2 puts the rings at 0, 0.05, 0.95 and
    // 1.
    const float edge = bevel / height;
    return Loft({ring(0, bevel), ring(edge, 0), ring(1 - edge, 0), ring(1, bevel)});
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
    // Turns local Z along the beam, so the length goes into the box's Z size. The scope has to
    // live until the box is drawn.
    const auto placed = At(Compose((from + to) / 2.f, Along(to - from)));
    return Box({}, {section, Distance(from, to)}, bevel);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height, int sides) {
    return Cone(base, radius, radius, height, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float radius, float topRadius, float height, int sides) {
    // A `topRadius` of zero makes the upper ring one repeated point; its cap vanishes and the
    // sides become triangles.
    return Lathe(base, {{radius, 0}, {topRadius, height}}, sides);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int sides, float endRadius) {
    const Quat turn = Along(to - from);
    const Vec3 across = turn * kRight, along = turn * kUp;
    // Negative stands for not given, which leaves zero free to mean a pointed end.
    if (endRadius < 0) endRadius = radius;
    return Loft({Circle(from, across * radius, along * radius, sides),
                 Circle(to, across * endRadius, along * endRadius, sides)});
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, Vec3 radii, int sides) {
    // Eight sides give five bands; three is the least.
    const int bands = std::max(sides * 2 / 3, 3);
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float angle = kPi * float(i) / float(bands);
        // The sine of a float pi is not exactly zero. The last ring needs truly equal points, or
        // `AddFace` would not merge them.
        const float girth = i == bands ? 0 : std::sin(angle);
        rings.push_back(Circle(center - kUp * (radii.y * std::cos(angle)), kRight * (radii.x * girth),
                               kForward * (radii.z * girth), sides));
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides, float endRadius) {
    const float r = radius, e = endRadius < 0 ? radius : endRadius, length = Distance(from, to);
    // The quarter turn is applied first and takes the lathe's Y axis to Z, which `Along` then
    // points at `to`.
    const auto placed = At(Compose(from, Along(to - from) * Euler(90, 0, 0)));
    // Each round end is one extra ring at about 45 degrees, as 0.7 is close to the sine of that
    // angle. The ends reach past the two points: a distance of 2 with radius 0.5 measures 3
    // overall.
    return Lathe({}, {{0, -r}, {r * .7f, -r * .7f}, {r, 0}, {e, length}, {e * .7f, length + e * .7f}, {0, length + e}},
                 sides);
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float thickness, int segments, int sides) {
    std::vector<Ring> rings;
    for (int i = 0; i <= segments; ++i) {
        // The remainder makes the last ring an exact copy of the first, which closes the tube
        // without caps.
        const Vec2 p = AroundCircle(i % segments, segments);
        const Vec3 outwards{p.x, 0, p.y};
        rings.push_back(Circle(center + outwards * radius, outwards * thickness, kUp * thickness, sides));
    }
    return Loft(rings, Ends::Open);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const Outline& profile, int sides) {
    std::vector<Ring> rings;
    // The profile may run upwards or downwards, since `Loft` sorts out the facing.
    for (const Vec2 p : profile) rings.push_back(Circle(base + kUp * p.y, kRight * p.x, kForward * p.x, sides));
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Extrude(Vec3 center, const Outline& outline, float depth, float bevel) {
    const auto ring = [&](const Outline& shape, float z) {
        Ring points;
        for (const Vec2 p : shape) points.push_back(center + Vec3{p, z});
        return points;
    };
    const float half = depth / 2;
    if (bevel <= 0) return Loft({ring(outline, -half), ring(outline, half)});
    const Outline inset = Inset(outline, bevel);
    // The end outlines are drawn in and the full outline starts one bevel deeper: depth 1 with
    // bevel 0.1 gives z of -0.5, -0.4, 0.4 and 0.5. The bevel is used as given, so keep it under
    // half the depth.
    return Loft({ring(inset, -half), ring(outline, bevel - half), ring(outline, half - bevel), ring(inset, half)});
}

MeshBuilder& MeshBuilder::Profile(Vec3 center, const Outline& outline, float width, float bevel) {
    // This turn takes the outline's first coordinate to +Z and the depth to X.
    const auto placed = At(center, {0, -90, 0});
    return Extrude({}, outline, width, bevel);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    if (path.size() < 2) return *this;
    std::vector<Ring> rings;
    // Carrying one axis from ring to ring keeps the tube from twisting.
    Vec3 across = Along(path[1] - path[0]) * kRight;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // At either end of the path the missing neighbour is the point itself, so no index leaves
        // the path.
        const Vec3 in = Normalized(path[i] - path[i == 0 ? 0 : i - 1]);
        // Halves the bend between the segments before and after the point, so both meet the same
        // ring.
        const Vec3 heading = Normalized(in + Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]));
        const Vec3 along = Normalized(glm::cross(heading, across));
        // Equals the previous `across` without its part along the heading, so it turns only as far
        // as the bend demands.
        across = glm::cross(along, heading);
        rings.push_back(Circle(path[i], across * radius, along * radius, sides));
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size) {
    const Vec3 x = kRight * (size.x / 2), y = kUp * (size.y / 2);
    // `Face` does not correct the winding as `Loft` does, so this order is what makes the panel
    // face +Z.
    return Face({center - x - y, center + x - y, center + x + y, center - x + y});
}

MeshBuilder& MeshBuilder::Tile(Vec3 center, Vec2 size) { return Face(Rectangle(center, size / 2.f, 0, false)); }

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, int sides) {
    // `Circle` runs from forward towards right, which is the winding that faces up.
    return Face(Circle(center, kRight * radius, kForward * radius, sides));
}

} // namespace magpie
