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

    /// Whether ground was touched in this physics step.
    bool Grounded() const { return grounded_; }
    Gun* EquippedWeapon() const { return equippedWeapon_.Get(); }

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCollisionStay(const Collision& collision) override;
    void OnUpdate() override;

private:
    bool Running() const;

    Ref<ShooterCharacter> playerCharacter_;
    Ref<RigidBody> rigidBody_;
    Ref<CapsuleCollider> capsule_;
    Ref<AudioSource> audioSource_;
    Ref<Gun> equippedWeapon_;
    std::array<RaycastHit, 8> groundHits_;
    bool grounded_ = false;
};

} // namespace magpie
