#pragma once

#include "engine/math/Shapes.h"

#include <array>

namespace magpie {

/// The six planes around what a camera can see.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[axis * 2] = rows[3] + rows[axis];
            planes_[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    /// May say yes for a box just outside a corner; never no for one inside.
    bool Touches(const Bounds& box) const {
        if (box.Empty()) return false;
        const Vec4 center{box.Center(), 1};
        const Vec3 extents = box.Extents();
        for (const Vec4& plane : planes_)
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3{plane}), extents) < 0) return false;
        return true;
    }

    /// Left, right, bottom and top, as unit planes that face inwards.
    std::array<Vec4, 4> Sides() const {
        std::array<Vec4, 4> sides;
        for (std::size_t i = 0; i < sides.size(); ++i) sides[i] = planes_[i] / Length(Vec3{planes_[i]});
        return sides;
    }

private:
    std::array<Vec4, 6> planes_;
};

} // namespace magpie
