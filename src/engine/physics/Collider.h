#pragma once

#include "engine/core/Component.h"
#include "engine/math/Shapes.h"

namespace magpie {

class RigidBody;
namespace physics {
struct Proxy;
struct Volume;
class Space;
} // namespace physics

/// A solid or sensing volume that follows its object's position, rotation, scale and layer.
///
/// A trigger reports another collider (solid or trigger) when at least one of the two is a `CharacterController` or
/// belongs to a `RigidBody`, kinematic or not. The objects of both colliders and of their bodies hear of it. A
/// collider that is switched off gives no exit callback; switched on again, it enters afresh.
class Collider : public Component {
public:
    Vec3 center; ///< In the object's own space.
    bool isTrigger = false;

    /// Fields are read at the first cast or step after the collider was enabled or moved. Call this after changing
    /// them at any other time.
    void Refresh();

    Bounds WorldBounds() const;
    /// The nearest point of the volume; `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// The body on this object or its nearest ancestor with one, or null.
    RigidBody* Body() const;

    /// The shape as it lies in the world now.
    virtual physics::Volume WorldVolume() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Refresh(); }

private:
    friend class physics::Space;

    physics::Proxy* proxy_ = nullptr; ///< Owned by the space while this is enabled.
};

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3{1}, Vec3 boxCenter = {}) : size(boxSize) { center = boxCenter; }

    Vec3 size;

    physics::Volume WorldVolume() const override;
};

/// A ball, scaled by its object's largest scale.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = {}) : radius(sphereRadius) {
        center = sphereCenter;
    }

    float radius;

    physics::Volume WorldVolume() const override;
};

/// A cylinder with round ends.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2, Vec3 capsuleCenter = {})
        : radius(capsuleRadius), height(capsuleHeight) {
        center = capsuleCenter;
    }

    float radius;
    float height; ///< From tip to tip.
    Axis axis = Axis::Y;

    physics::Volume WorldVolume() const override;
};

/// A touch between two solid colliders, as one of them sees it. One of the two belongs to a body that is not
/// kinematic, or is a `CharacterController` that moved into the other.
struct Collision {
    Collider& collider; ///< The other one.
    Vec3 point = {};
    Vec3 normal = kUp;          ///< Points away from the other collider.
    Vec3 relativeVelocity = {}; ///< The other's velocity minus this one's, before they met.

    /// The object of the other collider's body when it has one, else of the collider.
    Object& Other() const;
};

} // namespace magpie
