#pragma once

#include "engine/core/Layers.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Scenery.h"

namespace magpie {

/// An occluder in world space.
class SolidBox {
public:
    SolidBox(const Occluder& occluder, const Mat4& transform);

    const Bounds& WorldBounds() const { return bounds_; }
    Vec3 Center() const { return center_; }
    Vec3 HalfSize() const { return half_; }
    /// Turns a direction of the world into one along the box's own axes.
    const Mat3& ToLocal() const { return toLocal_; }
    /// Broad enough that what lies under it is indoors.
    bool IsRoof() const;
    /// Zero inside.
    float DistanceTo(Vec3 point) const;
    /// Whether the segment passes through. A box that holds either end does not count.
    bool Blocks(Vec3 from, Vec3 to) const;

private:
    Vec3 center_, half_;
    Mat3 toLocal_;
    Bounds bounds_;
};

/// The baked light at a point of a surface.
struct LightSample {
    Vec3 light;          ///< Ambient light and lamps.
    float moon = 1;      ///< How much of the moonlight shows there, shadows aside.
    bool buried = false; ///< Inside an occluder.
};

/// The lamps and occluders that bear on a region. It points into the lists that it was made from.
class LightField {
public:
    LightField() = default;
    LightField(const std::vector<SolidBox>& boxes, const std::vector<Lamp>& lamps);

    /// Gives the same answers for surfaces within `region`, and gives them faster.
    LightField Within(const Bounds& region) const;
    LightSample Sample(Vec3 point, Vec3 normal, const Ambience& ambience) const;
    bool Indoors(Vec3 point) const;
    /// The strongest lamps on a moving thing, each dimmed by how much of the thing is hidden from it.
    std::vector<Lamp> LampsOn(const Bounds& thing, LayerMask layers, std::size_t limit) const;

private:
    using Boxes = std::vector<const SolidBox*>;
    struct Source {
        const Lamp* lamp;
        Bounds reach;
        Boxes blockers;

        bool Reaches(Vec3 point) const;
    };

    float Clearance(Vec3 point, float limit) const;

    Boxes nearby_, roofs_;
    std::vector<Source> sources_;
};

} // namespace magpie
