#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace magpie {

class Effect;
class Light;
class MeshRenderer;

/// A mesh as it stands at one moment, in world space.
struct Model {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials; ///< Never empty; the last serves all further parts.
    Mat4 transform{1};
    std::vector<Mat4> joints;
    Bounds bounds;
    int layer = 0;
    bool castShadows = true;
    Vec2 contactShadow;

    /// `renderer` must have a mesh.
    static Model Of(const MeshRenderer& renderer);
    const MaterialPtr& MaterialOf(std::size_t part) const { return materials[std::min(part, materials.size() - 1)]; }
};

/// A light as it stands at one moment, in world space.
struct Lamp {
    Vec3 position;
    Vec3 color; ///< Times the intensity.
    float range = 1;
    Vec3 direction = kForward;
    Vec2 cone{0, 1}; ///< The cosine of the angle off `direction`, times x, plus y, is the strength there.
    float halo = 0;
    int layer = 0;

    static Lamp Of(const Light& light);
    Bounds Reach() const;
    /// The share of the light that arrives at a point, from 0 to 1, before walls and the tilt of the surface.
    float StrengthAt(Vec3 point) const;
    bool operator==(const Lamp&) const = default;
};

/// Everything that one picture is drawn from.
struct Scenery {
    std::vector<std::shared_ptr<const Model>> fixed; ///< The same pointer for as long as a model stays the same.
    std::vector<Model> moving;
    std::vector<Lamp> bakedLamps;
    std::vector<Lamp> liveLamps;
    std::vector<const Effect*> effects;
};

} // namespace magpie
