/*
 * Describes rectangles, boxes and rays as plain values, with the tests that run on them. A
 * rectangle is empty when a side is zero or less, a box when its minimum lies above its maximum.
 * `Intersection` and `Include` build on these forms and so need no special case for empty input.
 */
#pragma once

#include "engine/math/Math.h"

#include <limits>

namespace magpie {

/// An upright rectangle, measured from its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // The corners are not sorted. Crossed ones give a negative size, which is how `Intersection`
    // reports that nothing is shared.
    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Empty() const { return width <= 0 || height <= 0; }
    // The right and top edges are left out, so rectangles side by side do not both claim a point
    // on their border.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersection(const Rect& o) const { return Between(glm::max(Min(), o.Min()), glm::min(Max(), o.Max())); }
    // Rectangles that merely touch do not overlap, unlike `Bounds`, where touching counts.
    bool Overlaps(const Rect& o) const { return !Intersection(o).Empty(); }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty and grows with `Include`.
struct Bounds {
    // Reversed extremes, so that the first `Include` replaces both corners.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    // One axis is enough for a box grown by `Include`, which sets all three together.
    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.f; }
    Vec3 ClosestPoint(Vec3 p) const { return glm::clamp(p, min, max); }
    bool Contains(Vec3 p) const { return !Empty() && ClosestPoint(p) == p; }
    bool Overlaps(const Bounds& o) const {
        return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
    }
    void Include(Vec3 p) { Include(Bounds{p, p}); }
    void Include(const Bounds& o) {
        min = glm::min(min, o.min);
        max = glm::max(max, o.max);
    }
    /// The smallest box that holds this one after `transform`.
    Bounds Transformed(const Mat4& transform) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward; ///< Unit length.

    // `distance` is a true length only while `direction` is a unit vector.
    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace magpie
