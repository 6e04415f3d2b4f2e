/*
 * Gathers models and lamps into a `Scenery` of its own and works out where a camera must stand to
 * frame them. Meshes, existing objects and objects built on the spot all end up as the same
 * snapshots, so the stage does not depend on the sources afterwards. `Viewpoint` reads what has
 * been added so far, so it is to be called last.
 */
#include "engine/render/Stage.h"

#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace magpie {
namespace {

/// Keeps a framed model off the picture's edge.
constexpr float kFrameFill = 0.92f;

/// Every vertex of the scenery, turned by `rotation`. A box around a turned model would frame it too loosely.
std::vector<Vec3> Points(const Scenery& scenery, Quat rotation) {
    std::vector<Vec3> points;
    const auto add = [&](const Model& model) {
        for (const Vertex& vertex : model.mesh->Data().vertices) {
            const Mat4& matrix = vertex.joint < model.joints.size() ? model.joints[vertex.joint] : model.transform;
            // Vertices of hidden joints come out with w = 0 and must not widen the frame.
            if (const Vec4 point = matrix * Vec4{vertex.position, 1}; point.w != 0)
                points.push_back(rotation * Vec3{point});
        }
    };
    for (const auto& model : scenery.fixed) add(*model);
    for (const Model& model : scenery.moving) add(model);
    return points;
}

} // namespace

void Stage::Add(MeshPtr mesh, std::vector<MaterialPtr> materials, const Mat4& transform) {
    if (!mesh || mesh->LocalBounds().Empty()) return;
    // Keeps the promise of `Model` that there is at least one material, and fills empty slots with
    // a plain one.
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    std::ranges::replace(materials, nullptr, MakeMaterial());
    const Bounds bounds = mesh->LocalBounds().Transformed(transform);
    scenery_.moving.push_back(
        {.mesh = std::move(mesh), .materials = std::move(materials), .transform = transform, .bounds = bounds});
}

void Stage::Add(const Object& root) {
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->mesh) continue;
        if (renderer->isStatic && renderer->joints.empty())
            scenery_.fixed.push_back(std::make_shared<const Model>(Model::Of(*renderer)));
        else
            scenery_.moving.push_back(Model::Of(*renderer));
    }
    for (const Light* light : root.GetAllInChildren<Light>())
        if (light->Enabled()) (light->baked ? scenery_.bakedLamps : scenery_.liveLamps).push_back(Lamp::Of(*light));
}

void Stage::Build(const std::function<void(Object&)>& build) {
    Object& scratch = Object::Create("Stage");
    scratch.SetActive(false);
    // Called before the object is filled, so it is disposed of even if `build` throws.
    scratch.Destroy();
    // `build` gets a child, so that switching its root on cannot activate the scratch object above
    // it.
    Object& root = scratch.AddChild("Root");
    build(root);
    Add(root);
}

void Stage::AddLamp(Vec3 position, Color color, float range) {
    scenery_.bakedLamps.push_back({.position = position, .color = {color.r, color.g, color.b}, .range = range});
}

std::pair<Vec3, Vec3> Stage::Viewpoint(float aspect) const {
    if (view_) return *view_;
    const Quat rotation = Euler(viewAngles);
    // The inverse rotation brings the points into the camera's axes, where depth is simply z.
    const std::vector<Vec3> points = Points(scenery_, glm::conjugate(rotation));
    if (points.empty()) return {{}, kForward};

    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    const Vec2 slope = Vec2{aspect, 1} * std::tan(Radians(fieldOfView) / 2) * kFrameFill * zoom;
    // Never zero, so that the eye and the point it looks at stay apart.
    float distance = 0.01f;
    for (const Vec3& point : points) {
        const Vec3 offset = point - bounds.Center();
        // A point fits when its offset is at most the slope times its depth, `distance + z`. With
        // a slope of 0.25, a point 1 to the side needs a distance of 4, or 5 if it lies 1 nearer
        // to the camera.
        distance =
            std::max({distance, std::abs(offset.x) / slope.x - offset.z, std::abs(offset.y) / slope.y - offset.z});
    }
    return {rotation * (bounds.Center() - kForward * distance), rotation * bounds.Center()};
}

} // namespace magpie
