#pragma once

#include "kits/characters/MouseLook.h"
#include "kits/characters/WalkingCharacter.h"

namespace magpie {

class Animator;

/// The player seen from inside: walks by the joystick, looks by the look pad and jumps on "Jump".
class FirstPersonController : public WalkingCharacter {
public:
    inline static Ref<FirstPersonController> ins;

    /// A child at eye height. When empty, the object of the first `Camera` below.
    Ref<Object> camera;
    MouseLook mouseLook;
    float headBob = 0.022f; ///< Metres, at walking speed.

    bool isCaught = false; ///< While set, the camera's rotation is left to others.
    bool run = false;      ///< Runs forward whatever the joystick says; the joystick only veers.
    bool isWalking = true;
    Ref<Animator> officerAssault; ///< The officer who arrests the caught player.

    void Run(bool r);
    /// Takes the view from how the body and the camera are turned now: for after a move to a spawn point.
    void SetMouseLook();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void CarryHead(float stepUp);

    Vec3 eyes_;
    float bobWeight_ = 0;
    float headLag_ = 0;
};

} // namespace magpie
