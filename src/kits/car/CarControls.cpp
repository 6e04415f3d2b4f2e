/*
 * Takes over one car, starts its engine and passes it the player's input each frame. When that car
 * goes inactive, the next update looks for another.
 */
#include "kits/car/CarControls.h"

#include "engine/Core.h"
#include "kits/car/CarController.h"
#include "kits/touch/TouchInput.h"

namespace magpie {
namespace {

float Between(const char* negative, const char* positive) {
    return float(TouchInput::Held(positive)) - float(TouchInput::Held(negative));
}

} // namespace

void CarControls::OnUpdate() {
    if (!driven_ || !driven_->ActiveAndEnabled()) {
        driven_ = car && car->ActiveAndEnabled() ? car.Get() : Object::FindComponent<CarController>();
        if (!driven_) return;
        CarController::activePlayerVehicle = driven_;
        driven_->StartEngine();
    }
    // Buttons and axis can add up to 2, which Drive clamps to 1.
    driven_->Drive(TouchInput::Axis("Vertical") + Between(kBrake, kGas),
                   TouchInput::Axis("Horizontal") + Between(kSteerLeft, kSteerRight));
}

void CarControls::OnDisable() {
    if (const Ref<CarController> left = std::exchange(driven_, nullptr)) {
        // Drive's input stays in force until the next call, so it is zeroed here.
        left->Drive(0, 0);
        left->KillEngine();
    }
}

} // namespace magpie
