#pragma once

#include "engine/core/Component.h"

namespace magpie {

class CarController;

/// Puts the player at the wheel for as long as it is switched on, so it belongs on the canvas of the pedals.
/// It reads the touch buttons named below, and the movement axes for a joystick or keys.
class CarControls : public Component {
public:
    static constexpr const char* kGas = "Gas";
    static constexpr const char* kBrake = "Brake";
    static constexpr const char* kSteerLeft = "SteerLeft";
    static constexpr const char* kSteerRight = "SteerRight";

    /// When empty or switched off, the first active car of the scene is taken.
    Ref<CarController> car;

    void OnUpdate() override;
    void OnDisable() override;

private:
    Ref<CarController> driven_;
};

} // namespace magpie
