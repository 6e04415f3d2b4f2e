/*
 * Collects pushes for the next physics step and ties the body's enabling to the dynamics. The
 * space keeps the body of each collider in its proxy, so the colliders are refreshed whenever this
 * body comes or goes.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Simulation.h"

namespace magpie {
namespace {

void RefreshColliders(const Object& object) {
    for (Collider* collider : object.GetAllInChildren<Collider>()) collider->Refresh();
}

} // namespace

void RigidBody::AddForce(Vec3 force, ForceMode mode) { Queue({mode, force}); }

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) { Queue({mode, {}, torque}); }

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) { Queue({mode, force, {}, position}); }

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    const Collider* collider = Owner().GetInChildren<Collider>();
    const Vec3 nearest = collider ? collider->ClosestPoint(origin) : Owner().Position();
    const Vec3 middle = collider ? collider->WorldBounds().Center() : nearest;
    // With a radius of 10 and the nearest point 4 away, the strength is 1 - 4 / 10 = 0.6; past the
    // radius the clamp gives 0.
    const float strength = radius > 0 ? Clamp01(1 - Distance(nearest, origin) / radius) : 1;
    const Vec3 away = Normalized(middle - origin + kUp * lift);
    AddForceAtPosition((away == Vec3{} ? kUp : away) * force * strength, nearest, mode);
}

void RigidBody::Queue(const Push& push) {
    // A push on a kinematic body is dropped, not kept for when it turns dynamic.
    if (!isKinematic) pushes_.push_back(push);
}

void RigidBody::OnEnable() {
    PerRun<physics::Simulation>().dynamics.Add(*this);
    RefreshColliders(Owner());
}

void RigidBody::OnDisable() {
    PerRun<physics::Simulation>().dynamics.Remove(*this);
    RefreshColliders(Owner());
    pushes_.clear();
}

} // namespace magpie
