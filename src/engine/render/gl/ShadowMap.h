#pragma once

#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/StaticWorld.h"

namespace magpie {

/// The moon's shadows of the static geometry around a point. It covers more than it must, so that it is drawn
/// again only after that point has moved a good way.
class ShadowMap {
public:
    /// Makes sure of shadows within `distance` of `focus`. It may leave another framebuffer bound.
    void Cover(Gpu& gpu, StaticWorld& world, Vec3 toMoon, Vec3 focus, float distance);

    void Bind() const { BindTexture(kShadowUnit, *depth_); }
    /// From the world to the map's coordinates and depth.
    const Mat4& Matrix() const { return matrix_; }
    /// In metres.
    float TexelSize() const { return texelSize_; }

private:
    struct Inputs {
        int worldRevision = -1;
        Vec3 toMoon;
        float distance = 0, nearOffset = 0;
        int side = 0;
        bool smooth = false;

        bool operator==(const Inputs&) const = default;
    };

    void Allocate();
    void Render(Gpu& gpu, StaticWorld& world);

    Inputs inputs_;
    Vec3 focus_;
    std::optional<GlTexture> depth_;
    GlFramebuffer framebuffer_;
    Mat4 matrix_;
    float texelSize_ = 0;
};

} // namespace magpie
