#pragma once

// The mission scripts that move the player between walking, driving and watching.

#include "heist/Switching.h"
#include "heist/reticle/CrossHairController.h"

namespace magpie {

/// The truck mission: a cut-scene, then a walk to the truck, then the drive.
class SwitchPlayer : public Component {
public:
    ObjectList RccControls; ///< For driving.
    ObjectList FpsControls; ///< For walking.
    Ref<Object> nextPoint, truckCam, cop;
    Ref<CrossHairController> crossHairScript;

    /// Takes over the truck.
    void SwitchControls();

    void OnStart() override;

private:
    void ShowCutScene(bool shown);
};

/// Starts the player at the wheel, and marks with its trigger the place to park and get out.
class EnableRccController : public Component {
public:
    ObjectList RccControls, fpsControls;
    float tempDrag = 0, tempADrag = 0; ///< The car's own, while it is held still.
    Ref<Object> AtmTrigger, car, leaveCarButton, rCCButtons;

    /// Leaves the car.
    void EnableCollider();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

private:
    void SetDriving(bool driving);

    bool holdsCar_ = false;
};

/// Takes the player and the controls away for as long as its cut-scene is on.
class buttonsenable : public Component {
public:
    Ref<Object> tps_control, Main_Camera;

    void OnEnable() override;
    void OnDisable() override;
};

/// The cut-scene of a car theft, after which the player stands at `pos`.
class CarSteel : public Component {
public:
    Ref<Object> pos;
    float time = 0;

    void OnStart() override;
};

} // namespace magpie
