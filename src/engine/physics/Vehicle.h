#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <vector>

namespace magpie {

namespace physics {
class Suspension;
}

/// Sprung wheels under the `RigidBody` of the same object. Each wheel is a ray that ignores triggers.
class Vehicle : public Component {
public:
    struct Wheel {
        Vec3 position = {}; ///< Of the hub when the vehicle stands at rest, in the object's space.
        float radius = 0.35f;
        bool steers = false;
        Ref<Object> model = {}; ///< Optional, a child of the vehicle: turned, spun and sprung. Its axle is X.
    };

    std::vector<Wheel> wheels; ///< Read at the first physics step.
    float suspensionTravel = 0.25f;
    float stiffness = 45; ///< For each wheel and kilogram of the body.
    float grip = 2.5f;    ///< The tyres' coefficient of friction.

    float motorForce = 0; ///< Newtons forward, shared among the wheels.
    float brakeForce = 0; ///< Newtons, shared among the wheels.
    float steerAngle = 0; ///< Positive turns right.

    /// Metres a second along the object's forward axis.
    float ForwardSpeed() const;
    int WheelsOnGround() const { return wheelsOnGround_; }

    void OnLateUpdate() override;

private:
    friend class physics::Suspension;

    std::vector<float> lifts_; ///< How far each hub is above its place at rest.
    int wheelsOnGround_ = 0;
    float rolled_ = 0; ///< Metres, for the spin of the wheel models.
};

} // namespace magpie
