#pragma once

#include "engine/render/bake/LightField.h"

#include <memory>
#include <span>
#include <vector>

namespace magpie {

/// A coarse picture, from one eye, of how far away the solid boxes of the world are, so that what lies wholly
/// behind them need not be sent to the device. A software device pays for every triangle that it is given, seen or
/// not, and a street hides most of a town. It never takes for hidden what shows: a pixel counts only where one box
/// covers all of it, and holds the farthest that the box's front reaches within it.
class Occlusion {
public:
    /// Columns of the picture; its rows follow the view's shape.
    static constexpr int kColumns = 160;

    /// Hides nothing.
    Occlusion() = default;
    /// For a perspective projection, as `glm::perspective` makes them, perhaps shifted across the screen.
    Occlusion(const Mat4& projection, Vec3 eye, Quat rotation, std::span<const SolidBox* const> boxes);

    /// Whether all of the sphere is behind the boxes.
    bool Hides(Vec3 center, float radius) const;
    bool Hides(const Bounds& bounds) const { return Hides(bounds.Center(), Length(bounds.Extents())); }

private:
    /// Pixels from `left` to `right` and `bottom` to `top`, both included.
    struct Span {
        int left, right, bottom, top;
        bool Empty() const { return left > right || bottom > top; }
    };

    void Cover(const SolidBox& box, std::vector<float>& scratch);
    /// The pixel under a point of the screen, from -1 to 1 each way; it may lie off the picture.
    IVec2 PixelOf(Vec2 screen) const;
    /// The pixels of the picture that the rectangle from `low` to `high` touches.
    Span Covering(Vec2 low, Vec2 high) const;

    Mat4 toClip_{1};
    Vec3 eye_{}, right_{}, up_{}, forward_{};
    /// How the projection turns the eye's space into x and y on the screen: scale, then offset, after dividing by the
    /// depth.
    Vec2 scale_{1}, offset_{};
    int columns_ = 0, rows_ = 0;
    /// Through the corners of the pixels, a row more and a column more, each a metre long in depth: how far along
    /// one a point lies is how far ahead of the eye it is. Shared by the pictures of a view that has not turned.
    std::shared_ptr<const std::vector<Vec3>> rays_;
    /// How far ahead the covering front reaches at most, infinite where nothing covers, for the pixels and then for
    /// squares of two, four, eight... of them, so that a test reads a few whatever its size.
    struct Level {
        int columns, rows;
        std::vector<float> depth;
    };
    std::vector<Level> levels_;
    bool anything_ = false;
};

} // namespace magpie
