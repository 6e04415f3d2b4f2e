#pragma once

#include "engine/physics/Collider.h"

namespace magpie {

/// An upright capsule that walks: it slides along walls, climbs steps and keeps to the ground on the way down.
///
/// It moves only when told to, and has no gravity of its own. By default the object's position is at its feet.
/// Setting that position teleports it. Whatever it moves into gives collision callbacks to both objects.
class CharacterController : public CapsuleCollider {
public:
    explicit CharacterController(float capsuleRadius = 0.3f, float capsuleHeight = 1.8f)
        : CapsuleCollider(capsuleRadius, capsuleHeight, {0, capsuleHeight / 2, 0}) {}

    float stepOffset = 0.35f; ///< The highest step that it climbs.
    float slopeLimit = 50;    ///< The steepest ground that it stands on.

    /// Moves at once by as much of `motion` as the solid colliders allow. Does nothing while disabled.
    void Move(Vec3 motion);
    /// Walks at `velocity` for this frame, falling when there is no ground.
    void SimpleMove(Vec3 velocity);

    // What the last move came to.

    bool IsGrounded() const { return grounded_; }
    bool HitCeiling() const { return hitCeiling_; }
    Vec3 Velocity() const { return velocity_; }

    physics::Volume WorldVolume() const override;

private:
    Vec3 velocity_;
    float fallSpeed_ = 0;
    float footingAboveFeet_ = 0; ///< On the edge of a step the round foot rests on a point above its tip.
    bool grounded_ = false;
    bool hitCeiling_ = false;
};

} // namespace magpie
