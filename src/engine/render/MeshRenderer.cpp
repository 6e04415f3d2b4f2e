/*
 * Sets up the material slots of a mesh renderer and works out the box its mesh fills in the world.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Object.h"

namespace magpie {

MeshRenderer::MeshRenderer(MeshPtr shownMesh, MaterialPtr material) : mesh(std::move(shownMesh)) {
    // A null material leaves the slots empty instead of adding a null one.
    if (material) materials.push_back(std::move(material));
}

MeshRenderer::MeshRenderer(MeshPtr shownMesh, std::vector<MaterialPtr> slots) : mesh(std::move(shownMesh)) {
    materials = std::move(slots);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh || mesh->LocalBounds().Empty()) return {};
    if (joints.empty()) return mesh->LocalBounds().Transformed(Owner().WorldMatrix());
    // Jointed vertices live in the space of their joints, so the owner's own matrix plays no part.
    // Joints that are missing or move no vertices add nothing.
    Bounds bounds;
    for (std::size_t i = 0; i < joints.size(); ++i)
        if (const Bounds part = mesh->JointBounds(i); joints[i] && !part.Empty())
            bounds.Include(part.Transformed(joints[i]->WorldMatrix()));
    return bounds;
}

} // namespace magpie
