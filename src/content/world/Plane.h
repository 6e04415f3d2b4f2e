#pragma once

// Geometry on the ground plane, where a `Vec2` or a `Rect` is X and Z.

#include "engine/math/Shapes.h"

#include <vector>

namespace magpie::world {

inline Vec3 Raised(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
inline Vec2 Xz(Vec3 point) { return {point.x, point.z}; }
inline Rect Grown(const Rect& rect, Vec2 margin) { return Rect::Between(rect.Min() - margin, rect.Max() + margin); }
inline Rect Grown(const Rect& rect, float margin) { return Grown(rect, Vec2{margin}); }
inline Rect Spanning(Vec2 a, Vec2 b) { return Rect::Between(glm::min(a, b), glm::max(a, b)); }
inline Rect Union(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}
inline bool Encloses(const Rect& outer, const Rect& inner) {
    return Grown(outer, 0.01f).Contains(inner.Min()) && Grown(outer, 0.01f).Contains(inner.Max());
}
inline Rect Footprint(const Bounds& box) { return Rect::Between(Xz(box.min), Xz(box.max)); }
Vec2 ClosestOnSegment(Vec2 point, Vec2 from, Vec2 to);
/// The middles of the equal steps, about `spacing` long, that a length centred on zero divides into.
std::vector<float> Spread(float length, float spacing);

/// A straight, upright piece of wall or edge. In its own space it runs along X and faces +Z.
struct Edge {
    Vec2 center;
    Vec2 normal;
    float length = 0;
    int front = 0; ///< The value on the side that `normal` points to.
    int back = 0;

    static Edge Between(Vec2 from, Vec2 to);

    Vec2 Right() const { return {normal.y, -normal.x}; }
    float Yaw() const { return YawOf(Raised(normal)); }
    Mat4 Space() const { return Compose(Raised(center), Euler(0, Yaw(), 0)); }
    Vec2 At(float x, float out = 0) const { return center + Right() * x + normal * out; }
    float Along(Vec2 point) const { return glm::dot(point - center, Right()); }
    bool Holds(Vec2 point, float tolerance = 0.01f) const;
};

/// Rectangles painted over each other, to be read back without overlaps.
class Patchwork {
public:
    static constexpr int kNothing = -1;

    struct Patch {
        Rect rect;
        int value;
    };

    Patchwork() = default;
    /// Later ones cover earlier ones.
    explicit Patchwork(const std::vector<Patch>& layers);

    int At(Vec2 point) const;
    /// What is painted, in few pieces.
    std::vector<Patch> Patches() const;
    /// Each longest run between two different values, once from either side.
    std::vector<Edge> Edges() const;
    /// The largest painted rectangle that holds `seed`, which must be a patch.
    Rect LargestAround(const Rect& seed) const;

private:
    int Cell(IVec2 cell) const;
    IVec2 LinesAt(Vec2 point) const;
    Vec2 Corner(IVec2 lines) const { return {lines_[0][lines.x], lines_[1][lines.y]}; }
    bool Painted(IVec2 from, IVec2 to) const;

    std::vector<float> lines_[2];
    IVec2 size_{0};
    std::vector<int> cells_;
};

} // namespace magpie::world
