#pragma once

#include "engine/core/EventList.h"
#include "kits/characters/WalkingCharacter.h"

namespace magpie {

class Animator;

/// A figure that walks where it is told to, turning to face that way. It sets its animator's floats "Forward" (0.5 is
/// a walk, 1 a run) and "Jump" (the vertical speed), and the bools "OnGround" and "torch".
class ThirdPersonCharacter : public WalkingCharacter {
public:
    inline static Ref<ThirdPersonCharacter> ins;

    Ref<Animator> animator; ///< When empty, the first on or below the object.
    float turnSpeed = 720;  ///< Degrees a second.
    bool run = false;       ///< Runs on even without a direction. While clear, it never goes faster than a walk.
    bool torch = false;
    Ref<Object> torchobj; ///< The torch in the hand.
    /// Raised in each frame in which the look pad is swiped.
    EventList<> onSwipe;

    /// The way to go in the next update, in world space and at most 1 long.
    void Move(Vec3 direction) { direction_ = Flat(direction); }
    /// Takes the torch out, or puts it away.
    void Torch();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    float ForwardAmount(Vec3 direction) const;
    void Animate(float forwardAmount);
    void ShowTorch();

    Vec3 direction_;
};

/// Steers the `ThirdPersonCharacter` of its object by the joystick, as seen from the main camera, and by "Jump".
class ThirdPersonUserControl : public Component {
public:
    /// Raised in each physics step in which the joystick is pushed most of the way along an axis.
    EventList<> onStickPushed;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

private:
    Ref<ThirdPersonCharacter> character_;
};

} // namespace magpie
