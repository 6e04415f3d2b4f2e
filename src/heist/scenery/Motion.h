#pragma once

// Small motions for scenery.

#include "engine/animation/Curve.h"
#include "engine/core/Component.h"
#include "engine/math/Shapes.h"

namespace magpie {

class Animator;
class MeshRenderer;

/// A turntable.
class CarRotate : public Component {
public:
    float rotateSpeed = 10;
    Ref<Object> car;

    void OnUpdate() override;
};

/// Bobs up and down by `factor` metres.
class MoveBuzzer : public Component {
public:
    int factor = 1;
    Vec3 startingPos;

    void OnStart() override;
    void OnUpdate() override;
};

/// Spins by ten degrees a frame.
class WheelRotation : public Component {
public:
    bool rotateWheel = false;

    void OnLateUpdate() override;
};

/// Slides a material's texture along.
class UVscroll : public Component {
public:
    int materialId = 0;
    float scrollSpeedX = 0.5f, scrollSpeedY = 0.5f;
    Ref<MeshRenderer> rend;

    void OnStart() override;
    void OnUpdate() override;
};

/// Sways a torch in a three-second cycle.
class TorchController : public Component {
public:
    Vec3 startAngle, finalAngle;
    float rotationSpeed = 1;
    float rotationOffset = 50;
    Curve<float> curve;    ///< From time 0 to 1.
    float intercepter = 0; ///< The phase.

    void OnStart() override;
    void OnUpdate() override;
};

/// Starts an animator that was left disabled.
class PlayAnimation : public Component {
public:
    Ref<Animator> animator; ///< When empty, its own.

    void AnimationPlay();

    void OnStart() override;
};

/// A door that a player close by opens and shuts by pressing on it.
class Door : public Component {
public:
    float distance = 0;
    Ref<Object> player;
    Ray ray;
    bool opened = false;

    void OnStart() override;
    void OnUpdate() override;
};

/// A robot dog that the joystick drives like a tank.
class RobotDogController : public Component {
public:
    float speed = 3;
    float rotationSpeed = 120;
    float verticalVelocity = 0;

    void OnUpdate() override;
};

} // namespace magpie
