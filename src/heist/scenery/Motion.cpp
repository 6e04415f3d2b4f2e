/*
 * Moves scenery, doors and a drivable dog through transforms, texture offsets and animation clips.
 * The components work independently of one another. MoveBuzzer and TorchController derive their
 * targets from the pose cached in OnStart, so small errors do not add up over time, whereas Door
 * and RobotDogController answer to input.
 */
#include "heist/scenery/Motion.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/state/DevGameConstants.h"
#include "kits/touch/TouchInput.h"

namespace magpie {

void CarRotate::OnUpdate() { car->Rotate(kUp * rotateSpeed * Time::Delta()); }

void MoveBuzzer::OnStart() { startingPos = Owner().Position(); }
// A full bob takes about 6.3 seconds, and since the phase comes from the shared clock, all buzzers
// rise and fall together.
void MoveBuzzer::OnUpdate() { Owner().SetPosition(startingPos + kUp * std::sin(Time::Now()) * float(factor)); }

void WheelRotation::OnLateUpdate() { Owner().Rotate({0, -10, 0}); }

void UVscroll::OnStart() { rend = Owner().Require<MeshRenderer>(); }
void UVscroll::OnUpdate() {
    // The offset is set from the clock, not added to: 10 seconds at a speed of 0.5 gives 5.
    rend->OwnMaterial(materialId)->textureOffset = Vec2{scrollSpeedX, scrollSpeedY} * Time::Now();
}

void TorchController::OnStart() { startAngle = Owner().LocalEuler(); }

void TorchController::OnUpdate() {
    // Dividing by 3 stretches the curve's 0 to 1 over three seconds.
    intercepter += Time::Delta() / 3;
    if (intercepter >= 1) intercepter = 0;
    // A curve value of 0.5 with the default speed and offset turns the target 25 degrees on X and
    // Y; Z keeps its starting angle.
    finalAngle = startAngle + Vec3{1, 1, 0} * rotationSpeed * curve.Evaluate(intercepter) * rotationOffset;
    // Angles read back between 0 and 360, so a target below 0 would be sought the long way round: step from the
    // reading that lies nearest the target instead.
    Vec3 current = Owner().LocalEuler();
    // For a target of -10 and a reading of 355, the difference is 5, so the step starts from -5
    // and not from 355.
    for (int axis = 0; axis < 3; ++axis) current[axis] = finalAngle[axis] + DeltaAngle(finalAngle[axis], current[axis]);
    // The step is at most about one degree a second, so the torch trails behind a curve that
    // swings faster.
    Owner().SetLocalEuler(MoveTowards(current, finalAngle, Time::Delta()));
}

void PlayAnimation::OnStart() {
    if (!animator) animator = Owner().Get<Animator>();
}

void PlayAnimation::AnimationPlay() { animator->SetEnabled(true); }

void Door::OnStart() { player = Object::FindWithTag(DevGameConstants::PLAYER_TAG); }

void Door::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!player || !camera) return;
    distance = Distance(player->Position(), Owner().Position());
    ray = camera->ScreenRay(Input::PointerPosition());
    if (!TouchInput::Pressed("Fire1") || distance >= 2) return;
    const auto pressed = Physics::Raycast(ray);
    if (!pressed || pressed->collider->Owner().tag != DevGameConstants::DOOR_TAG) return;
    // Only a press on this door moves it: another door close by is not this one's business.
    if (!pressed->collider->Owner().IsUnder(Owner())) return;
    // The flag flips as the clip starts, not when it ends, so a second press in mid-swing already
    // plays the opposite clip.
    Owner().Require<ClipPlayer>().Play(opened ? "DoorClose" : "DoorOpen");
    opened = !opened;
}

void RobotDogController::OnUpdate() {
    // Stick readings up to 0.2 either way neither move nor turn the body.
    constexpr float kDeadZone = 0.2f;
    const float ahead = TouchInput::Axis("Vertical"), turn = TouchInput::Axis("Horizontal");
    Owner().Require<Animator>().Play(ahead != 0 || turn != 0 ? "Wolf_Run" : "IDLE");

    CharacterController& body = Owner().Require<CharacterController>();
    if (std::abs(ahead) > kDeadZone) body.Move(Owner().Forward() * speed * Time::Delta() * ahead);
    if (std::abs(turn) > kDeadZone) Owner().Rotate(kUp * turn * Time::Delta() * rotationSpeed);
    if (!body.IsGrounded()) body.Move(kUp * --verticalVelocity * Clamp01(Time::Delta() * 0.15f));
}

} // namespace magpie
