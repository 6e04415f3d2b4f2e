#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Visual.h"

namespace magpie {

/// Shows a mesh at its object's place. Unless static, it costs one draw call for each part of the mesh.
class MeshRenderer : public Visual {
public:
    static constexpr int kMaxJoints = 32;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shownMesh, MaterialPtr material = {});
    MeshRenderer(MeshPtr shownMesh, std::vector<MaterialPtr> slots);

    MeshPtr mesh;
    /// Scenery that stays as it is: merged with its neighbours, lit by baked lamps, and casting moon shadows.
    /// Showing, hiding or changing it works, but rebuilds its surroundings, which takes a frame or two.
    bool isStatic = false;
    /// Whether static geometry throws a moon shadow. Turn it off for the ground.
    bool castShadows = true;
    /// Half the width and length, in metres, of a soft shadow under the object's origin: for people and cars.
    Vec2 contactShadow;
    /// For jointed figures. When not empty, each vertex is given in the local space of `joints[vertex.joint]` and
    /// follows that object. The vertices of a joint that is inactive or gone are hidden.
    std::vector<Ref<Object>> joints;

    /// Generates a deferred mesh.
    Bounds WorldBounds() const;
};

} // namespace magpie
