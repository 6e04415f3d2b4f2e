/*
 * Turns a wanted direction into turning, walking and animation. The user control reads the
 * joystick in its update and leaves a camera-relative direction through `Move`; the character's
 * own update takes that direction, reduces it to a forward amount from 0 to 1, and feeds this one
 * number to both the speed and the animator.
 */
#include "kits/characters/ThirdPersonCharacter.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "kits/touch/TouchInput.h"

namespace magpie {
namespace {

constexpr float kWalkAmount = 0.5f;
constexpr float kLeastRunAmount = 0.6f;
constexpr int kTorchLayer = 1;
constexpr float kTorchDelay = 0.5f;
constexpr float kSwipe = 1;
constexpr float kFirmPush = 0.7f;

bool EitherExceeds(Vec2 axes, float limit) { return std::max(std::abs(axes.x), std::abs(axes.y)) > limit; }

} // namespace

void ThirdPersonCharacter::Torch() {
    torch = !torch;
    if (torch && animator) animator->SetLayerWeight(kTorchLayer, 1);
    // Both delayed steps read `torch` when they run, not when they are scheduled, so a toggle made
    // in between counts.
    Schedule("ShowTorch", kTorchDelay, [this] { ShowTorch(); });
}

void ThirdPersonCharacter::ShowTorch() {
    if (torchobj) torchobj->SetActive(torch);
    if (torch) return;
    Schedule("LowerTorchArm", kTorchDelay, [this] {
        if (!torch && animator) animator->SetLayerWeight(kTorchLayer, 0);
    });
}

void ThirdPersonCharacter::OnCreate() {
    ins = this;
    WalkingCharacter::OnCreate();
    if (!animator) animator = Owner().GetInChildren<Animator>();
}

// A scene holds every playable character, and the one in play is the one switched on last.
void ThirdPersonCharacter::OnEnable() { ins = this; }

void ThirdPersonCharacter::OnUpdate() {
    if (EitherExceeds(TouchInput::Look(), kSwipe)) onSwipe.Invoke();

    // Taking the direction also clears it, so it lasts for one update and must be given anew each
    // frame.
    const Vec3 direction = std::exchange(direction_, {});
    const float amount = ForwardAmount(direction);
    const Vec3 heading = Normalized(Length(direction) > 0.01f ? direction : Flat(Owner().Forward()));
    if (amount > 0) {
        // Quick through a wide turn, gentle at its end.
        const float yaw = YawOf(Owner().Forward());
        // At 60 frames a second the factor is about 0.23: a 90 degree turn asks for 21 degrees,
        // which `turnSpeed` cuts to 12, while a 10 degree one asks for 2.3.
        const float turn = DeltaAngle(yaw, YawOf(heading)) * (1 - std::exp(-16 * Time::Delta()));
        Owner().SetEulerAngles({0, MoveTowards(yaw, yaw + turn, turnSpeed * Time::Delta()), 0});
    }
    // With the default speeds, 0.25 gives 1.6 and 0.75 gives 4.6, halfway from walk to run.
    const float speed = amount <= kWalkAmount ? walkSpeed * amount / kWalkAmount
                                              : Lerp(walkSpeed, runSpeed, InverseLerp(kWalkAmount, 1, amount));
    Walk(heading * speed);
    Animate(amount);
}

float ThirdPersonCharacter::ForwardAmount(Vec3 direction) const {
    const float amount = std::min(Length(direction), 1.f);
    // A push below 0.6, or none, becomes a full run.
    if (run) return amount < kLeastRunAmount ? 1 : amount;
    return std::min(amount, kWalkAmount);
}

void ThirdPersonCharacter::Animate(float forwardAmount) {
    if (!animator) return;
    animator->SetFloat("Forward", forwardAmount, 0.1f, Time::Delta());
    animator->SetFloat("Jump", VerticalSpeed());
    animator->SetBool("OnGround", IsGrounded());
    animator->SetBool("torch", torch);
}

void ThirdPersonUserControl::OnCreate() { character_ = Owner().Require<ThirdPersonCharacter>(); }

void ThirdPersonUserControl::OnPhysicsStep() {
    if (EitherExceeds(TouchInput::Move(), kFirmPush)) onStickPushed.Invoke();
}

void ThirdPersonUserControl::OnUpdate() {
    const Camera* camera = Camera::Main();
    // The camera's right stays level however steeply it looks down.
    const Vec3 right = camera ? Normalized(Flat(camera->Owner().Right())) : kRight;
    const Vec2 input = TouchInput::Move();
    // Right crossed with up is the level way ahead.
    character_->Move(right * input.x + glm::cross(right, kUp) * input.y);
    if (TouchInput::Pressed("Jump")) character_->Jump();
}

} // namespace magpie
