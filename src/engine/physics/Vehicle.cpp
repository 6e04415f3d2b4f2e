/*
 * Poses the wheel models each frame from the body's speed and the lifts that Suspension measured;
 * until the first physics step there are no lifts, and the models stay put.
 */
#include "engine/physics/Vehicle.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"

namespace magpie {

float Vehicle::ForwardSpeed() const { return glm::dot(Owner().Require<RigidBody>().velocity, Owner().Forward()); }

void Vehicle::OnLateUpdate() {
    rolled_ += ForwardSpeed() * Time::Delta();
    for (std::size_t i = 0; i < lifts_.size(); ++i) {
        const Wheel& wheel = wheels.at(i);
        if (!wheel.model) continue;
        wheel.model->SetLocalPosition(wheel.position + kUp * lifts_[i]);
        // One metre on a 0.35 radius turns the wheel by about 164 degrees.
        wheel.model->SetLocalEuler({Repeat(Degrees(rolled_ / wheel.radius), 360), wheel.steers ? steerAngle : 0, 0});
    }
}

} // namespace magpie
