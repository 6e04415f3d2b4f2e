/*
 * Places the three collider shapes in the world as a Volume and tells the run's Space when a
 * collider is enabled, disabled or in need of a fresh reading. Bounds and closest points are
 * worked out anew from the owner's current pose, so they do not wait for the space to catch up.
 */
#include "engine/physics/Collider.h"

#include "engine/core/RunState.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"

namespace magpie {

using physics::Space;
using physics::Volume;

void Collider::Refresh() { PerRun<Space>().MarkStale(*this); }

Bounds Collider::WorldBounds() const { return WorldVolume().WorldBounds(); }

Vec3 Collider::ClosestPoint(Vec3 point) const { return WorldVolume().ClosestPoint(point); }

RigidBody* Collider::Body() const {
    RigidBody* body = Owner().GetInParent<RigidBody>();
    return body && body->Enabled() ? body : nullptr;
}

void Collider::OnEnable() {
    Owner().ReportMoves();
    PerRun<physics::Simulation>().space.Add(*this);
}

void Collider::OnDisable() { PerRun<Space>().Remove(*this); }

Volume BoxCollider::WorldVolume() const {
    return {Owner().ToWorld(center), glm::mat3_cast(Owner().Rotation()), glm::abs(size * Owner().WorldScale()) / 2.f};
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return Volume::Sphere(Owner().ToWorld(center), radius * std::max({scale.x, scale.y, scale.z}));
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const Mat3 axes = glm::mat3_cast(Owner().Rotation());
    // Picks the axes in cyclic order, which keeps the frame right-handed with the capsule's length
    // on its y axis. Axis::X gives the columns z, x, y.
    const int along = int(axis), before = (along + 2) % 3, after = (along + 1) % 3;
    const float worldRadius = radius * std::max(scale[before], scale[after]);
    // The half length leaves out the round ends: height 2 and radius 0.5 give 0.5. A capsule no
    // taller than it is wide gets 0 and becomes a ball.
    return {Owner().ToWorld(center),
            Mat3{axes[before], axes[along], axes[after]},
            {0, std::max(height * scale[along] / 2 - worldRadius, 0.f), 0},
            worldRadius};
}

Object& Collision::Other() const {
    const RigidBody* body = collider.Body();
    return body ? body->Owner() : collider.Owner();
}

} // namespace magpie
