/*
 * Takes snapshots of renderers and lights, so that drawing and baking can work from plain
 * world-space values without going back to the components. `Lamp::Of` folds a spot's angle into
 * two numbers, from which `StrengthAt` gets the falloff and `Reach` recovers the cone.
 */
#include "engine/render/Scenery.h"

#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace magpie {
namespace {

/// The part of a spot's angle that has its full strength.
constexpr float kSpotCore = 0.45f;

/// Looks only as far up as the figure itself, which is inactive on a stage.
bool Shown(const Object* joint, const Object& figure) {
    if (!joint) return false;
    if (joint->ActiveInHierarchy()) return true;
    // Walks up by each object's own switch and stops at the first ancestor that the figure is
    // under too.
    for (; joint && !figure.IsUnder(*joint); joint = joint->Parent())
        if (!joint->ActiveSelf()) return false;
    return true;
}

} // namespace

Model Model::Of(const MeshRenderer& renderer) {
    const Object& owner = renderer.Owner();
    Model model{.mesh = renderer.mesh,
                .transform = owner.WorldMatrix(),
                .bounds = renderer.WorldBounds(),
                .layer = owner.Layer(),
                .castShadows = renderer.castShadows,
                .contactShadow = renderer.contactShadow};
    for (int slot = 0; slot < std::max(1, int(renderer.materials.size())); ++slot)
        model.materials.push_back(renderer.ShownMaterial(slot));
    // A hidden joint gets a zero matrix, which collapses its vertices, rather than being left out,
    // which would shift the indices of the others.
    for (const Ref<Object>& joint : renderer.joints)
        model.joints.push_back(Shown(joint.Get(), owner) ? joint->WorldMatrix() : Mat4{0});
    return model;
}

Lamp Lamp::Of(const Light& light) {
    const Object& owner = light.Owner();
    Lamp lamp{.position = owner.Position(),
              .color = Vec3{light.color.r, light.color.g, light.color.b} * light.intensity,
              .range = std::max(light.range, 0.01f),
              .halo = light.halo,
              .layer = owner.Layer()};
    if (light.type == LightType::Spot) {
        const float half = Radians(std::clamp(light.spotAngle, 1.f, 179.f)) / 2;
        // Strength runs from 0 at the rim to 1 at the core. For 90 degrees, the cosines 0.707 and
        // 0.938 give a slope of 4.33 and an offset of -3.06.
        const float slope = 1 / (std::cos(half * kSpotCore) - std::cos(half));
        lamp.direction = owner.Forward();
        lamp.cone = {slope, -std::cos(half) * slope};
    }
    return lamp;
}

Bounds Lamp::Reach() const {
    const Bounds sphere = Bounds::Around(position, Vec3{range * 2});
    if (cone.x == 0) return sphere;
    // Undoes the packing in `Of`: 3.06 / 4.33 is 0.707 again.
    const float cosine = -cone.y / cone.x;
    const float radius = range * std::sqrt(std::max(0.f, 1 - cosine * cosine));
    // The box of a disc facing `direction`: along Z it is full in X and Y, and flat in Z.
    const Vec3 rimSize = 2 * radius * glm::sqrt(glm::max(1.f - direction * direction, 0.f));
    Bounds bounds = Bounds::Around(position + direction * range, rimSize);
    bounds.Include(Bounds::Around(position + direction * range * cosine, rimSize));
    bounds.Include(position);
    return bounds;
}

float Lamp::StrengthAt(Vec3 point) const {
    const Vec3 offset = point - position;
    const float squared = glm::dot(offset, offset);
    const float fade = 1 - squared / (range * range);
    if (fade <= 0) return 0;
    // The small term avoids a division by zero at the lamp itself.
    const float beam = Clamp01(glm::dot(offset, direction) / std::sqrt(squared + 1e-6f) * cone.x + cone.y);
    return fade * fade * beam * beam;
}

} // namespace magpie
