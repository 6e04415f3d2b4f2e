/*
 * Turns joystick input into walking relative to the camera, with a gradual turn towards the
 * direction of travel and an instant one on request.
 */
#include "kits/topdown/TopDownCharacter.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "kits/touch/TouchInput.h"

namespace magpie {

void TopDownCharacter::OnCreate() {
    ins = this;
    WalkingCharacter::OnCreate();
    if (!animator) animator = Owner().GetInChildren<Animator>();
}

void TopDownCharacter::Face(Vec3 point) {
    const Vec3 way = Flat(point - Owner().Position());
    if (Length(way) > 0.01f) Owner().SetEulerAngles({0, YawOf(way), 0});
}

void TopDownCharacter::OnUpdate() {
    const Camera* camera = Camera::Main();
    const Vec3 right = camera ? Normalized(Flat(camera->Owner().Right())) : kRight;
    const Vec2 input = TouchInput::Move();
    // Forward is derived from the camera's right axis, because the camera's own forward shrinks to
    // nothing on the ground when it looks straight down.
    const Vec3 direction = right * input.x + glm::cross(right, kUp) * input.y;
    const float amount = std::min(Length(direction), 1.f);
    // Below this the character keeps its facing, including one set by `Face`.
    if (amount > 0.05f) {
        const float yaw = YawOf(Owner().Forward());
        Owner().SetEulerAngles({0, MoveTowardsAngle(yaw, YawOf(direction), turnSpeed * Time::Delta()), 0});
    }
    // Speed follows the deflection: a half-pushed stick gives half of `runSpeed`.
    Walk(amount > 0.05f ? Normalized(direction) * (runSpeed * amount) : Vec3{});
    if (animator) animator->SetBool("OnGround", IsGrounded());
}

} // namespace magpie
