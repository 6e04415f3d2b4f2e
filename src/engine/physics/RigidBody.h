#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <optional>
#include <vector>

namespace magpie {

namespace physics {
class DynamicBody;
}

enum class ForceMode {
    Force,         ///< Newtons, for one physics step.
    Acceleration,  ///< Metres a second squared, for one physics step, whatever the mass.
    Impulse,       ///< Newton seconds.
    VelocityChange ///< Metres a second, whatever the mass.
};

/// Moves its object by gravity, forces and collisions, with the solid colliders on and below it as its shape.
///
/// Every field may be changed at any time. Setting the object's position or rotation carries the body there. Between
/// physics steps the object is shown at a blended pose, so that it moves smoothly at any frame rate.
class RigidBody : public Component {
public:
    float mass = 1;
    float drag = 0; ///< The share of the velocity lost in a second.
    float angularDrag = 0.05f;
    float friction = 0.6f;
    float bounciness = 0;
    bool useGravity = true;
    /// Moved by game code alone. Its colliders still set off triggers.
    bool isKinematic = false;
    glm::bvec3 freezePosition{false}; ///< By world axis.
    glm::bvec3 freezeRotation{false};
    Vec3 centerOfMassOffset; ///< From the middle of its colliders, along the object's axes.

    Vec3 velocity;
    Vec3 angularVelocity; ///< Radians a second about the world's axes.

    void FreezeRotation() { freezeRotation = glm::bvec3{true}; }

    // Forces act in the next physics step. A kinematic body ignores them.

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius`; a radius of 0 reaches everywhere at full force.
    /// `lift` lowers the apparent origin by that many metres, which throws things upwards.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::DynamicBody;

    struct Push {
        ForceMode mode;
        Vec3 force;
        Vec3 torque = {};
        std::optional<Vec3> position = {};
    };

    void Queue(const Push& push);

    std::vector<Push> pushes_;
};

} // namespace magpie
