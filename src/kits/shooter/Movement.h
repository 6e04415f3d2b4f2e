#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"

#include <array>

namespace magpie {

class AudioSource;
class Gun;
class RigidBody;
class ShooterCharacter;

/// Walks the shooter's rigid body by the joystick. Its object needs a `RigidBody` and a `CapsuleCollider`.
class Movement : public Component {
public:
    AudioClipPtr audioClipWalking; ///< A loop of footsteps.
    AudioClipPtr audioClipRunning;
    float speedWalking = 5;
    float speedRunning = 9; ///< Straight ahead: there is no side-stepping at a run.
    /// The vertical velocity that the body is given in every step, whatever the ground.
    float velocityYTest = 0;

    // Kept by the component itself.

    Ref<ShooterCharacter> playerCharacter;
    Ref<RigidBody> rigidBody;
    Ref<CapsuleCollider> capsule;
    Ref<AudioSource> audioSource;
    Ref<Gun> equippedWeapon;
    std::array<RaycastHit, 8> groundHits;
    bool grounded = false; ///< Whether ground was touched in this physics step.

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCollisionStay(const Collision& collision) override;
    void OnUpdate() override;

private:
    bool Running() const;
};

} // namespace magpie
