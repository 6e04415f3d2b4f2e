#pragma once

// For the physics sources only: the rest of the game never sees Bullet.

#include "engine/core/Ref.h"
#include "engine/physics/Vehicle.h"

#include <btBulletDynamicsCommon.h>

namespace magpie::physics {

/// Runs a `Vehicle` on Bullet's ray-cast vehicle, whose wheel rays it answers from the game's own colliders.
class Suspension : private btVehicleRaycaster {
public:
    Suspension(Vehicle& vehicle, btRigidBody& chassis, btDynamicsWorld& world);
    ~Suspension() override;

    void BeforeStep(Vec3 centerOfMass);
    void AfterStep();

private:
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    /// How far the springs give under the vehicle's own weight.
    float Sag() const;

    Ref<Vehicle> vehicle_;
    btDynamicsWorld& world_;
    btRaycastVehicle bullet_;
};

} // namespace magpie::physics
