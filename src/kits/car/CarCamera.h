#pragma once

#include "kits/characters/FollowCamera.h"

namespace magpie {

/// A follow camera that swings in behind the player's car.
class CarCamera : public FollowCamera {
public:
    CarCamera();

    void OnLateUpdate() override;

private:
    float Steer(float yaw, const Object& followed) override;
};

} // namespace magpie
