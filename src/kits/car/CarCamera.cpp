#include "kits/car/CarCamera.h"

#include "engine/Core.h"
#include "kits/car/CarController.h"

namespace magpie {

CarCamera::CarCamera() {
    distance = 7;
    height = 1.9f;
    shoulder = 0;
    restPitch = 13;
    minPitch = 0;
    maxPitch = 50;
    // Behind a car the view is the driver's to turn; the car's own heading pulls it round.
    makesRoom = false;
}

void CarCamera::OnLateUpdate() {
    if (CarController::activePlayerVehicle) target = CarController::activePlayerVehicle->Owner();
    FollowCamera::OnLateUpdate();
}

float CarCamera::Steer(float yaw, const Object& followed) {
    // A standing car lets the player look around.
    const CarController* car = followed.Get<CarController>();
    const float pull = car ? std::min(std::abs(car->Speed()), 4.f) : 0;
    return yaw + DeltaAngle(yaw, YawOf(followed.Forward())) * (1 - std::exp(-pull * Time::Delta()));
}

} // namespace magpie
