#pragma once

#include "engine/render/Effect.h"

namespace magpie {

class SphereCollider;

/// What a guard, dog or camera can see: a level fan ahead of its object, which walls cut short.
///
/// Its object is the watcher's trigger, tagged "Detection" or "scamera". A fixed volume would reach through walls,
/// so the trigger is a small ball that rests on the player while the player is in sight, and is withdrawn otherwise.
class ViewCone : public Component {
public:
    float range = 6;
    float angle = 70;       ///< The whole width; 360 is all round.
    float eyeHeight = 1.6f; ///< Above the object.

    /// Whether someone standing at `feet` would be seen now.
    bool Sees(Vec3 feet) const { return Covers(feet) && ClearLine(Eye(), feet); }
    /// Whether `feet` lies within the fan, walls aside.
    bool Covers(Vec3 feet) const;
    bool ClearLine(Vec3 eye, Vec3 feet) const;
    Vec3 Eye() const;
    float Heading() const;

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<SphereCollider> trigger_;
};

/// Paints the `ViewCone` of its object, or of one above it, on the ground.
class ViewFan : public Effect {
public:
    Color color{1, 0.75f, 0.2f, 0.35f};
    float groundHeight = 0.07f; ///< In the world.

    void AddQuads(QuadList& quads) const override;
};

} // namespace magpie
