#include "kits/characters/FirstPersonController.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "kits/touch/TouchInput.h"

namespace magpie {
namespace {

constexpr float kMaxHeadLag = 0.3f;
constexpr float kHeadCatchUp = 12;   ///< A second.
constexpr float kLandingDip = 0.02f; ///< Metres for each metre a second of the fall.

} // namespace

void FirstPersonController::Run(bool r) {
    isWalking = !r;
    run = r;
}

void FirstPersonController::SetMouseLook() {
    if (camera) mouseLook.Init(Owner(), *camera);
}

void FirstPersonController::OnCreate() {
    ins = this;
    WalkingCharacter::OnCreate();
    if (const Camera* found = Owner().GetInChildren<Camera>(Search::IncludeInactive); found && !camera)
        camera = found->Owner();
    eyes_ = camera->LocalPosition();
    SetMouseLook();
}

// A scene holds a controller for each character, and the one in play is the one switched on last.
void FirstPersonController::OnEnable() { ins = this; }

void FirstPersonController::OnUpdate() {
    if (!isCaught) mouseLook.Update(Owner(), *camera);
    if (TouchInput::Pressed("Jump")) Jump();

    Vec2 input = TouchInput::Move();
    if (run) input = Normalized(Vec2{input.x, runSpeed});
    const float speed = run || !isWalking ? runSpeed : walkSpeed;

    const float height = Owner().Position().y, fall = VerticalSpeed();
    Walk(Owner().Rotation() * Vec3{input.x, 0, input.y} * speed);
    if (VerticalSpeed() != 0)
        CarryHead(0);
    else
        CarryHead(fall == 0 ? Owner().Position().y - height : -fall * kLandingDip);
}

/// The head follows a step up or down with a delay, which turns stairs into a slope.
void FirstPersonController::CarryHead(float stepUp) {
    headLag_ = std::clamp(headLag_ + stepUp, -kMaxHeadLag, kMaxHeadLag) * std::exp(-kHeadCatchUp * Time::Delta());
    const float pace = IsGrounded() ? std::min(GroundSpeed() / walkSpeed, 1.5f) : 0;
    bobWeight_ = MoveTowards(bobWeight_, pace, 5 * Time::Delta());
    const Vec3 bob{0.6f * std::sin(StridePhase() * kPi), -std::cos(StridePhase() * 2 * kPi), 0};
    camera->SetLocalPosition(eyes_ + bob * headBob * bobWeight_ - kUp * headLag_);
}

} // namespace magpie
