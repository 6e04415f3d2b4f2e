/*
 * Carries out the movement that derived characters ask for through `Walk`, once a frame. Level
 * velocity eases towards the wanted one, a pending jump and gravity set the vertical speed, and
 * the controller then makes the move. What it reports afterwards decides the air time, landing and
 * footfalls.
 */
#include "kits/characters/WalkingCharacter.h"

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"

namespace magpie {
namespace {

constexpr float kAirControl = 0.3f;
constexpr float kTerminalSpeed = 40;
constexpr float kAudibleLanding = 3.5f;

} // namespace

void WalkingCharacter::OnCreate() {
    controller_ = Owner().Require<CharacterController>();
    // A source of its own, so that sounds which others play on the character are neither cut off nor altered.
    feet_ = Owner().Add<AudioSource>();
    // Heard from where the feet are; as loud as can be from a follow camera's distance.
    feet_->positional = true;
    feet_->minDistance = 4;
}

void WalkingCharacter::OnDisable() {
    velocity_ = {};
    verticalSpeed_ = groundSpeed_ = airTime_ = jumpWish_ = 0;
}

void WalkingCharacter::Walk(Vec3 wanted) {
    const float delta = Time::Delta();
    if (delta <= 0 || !controller_->ActiveAndEnabled()) return;

    velocity_ = MoveTowards(velocity_, wanted, acceleration * (IsGrounded() ? 1 : kAirControl) * delta);
    if (jumpWish_ > 0 && IsGrounded()) {
        // The speed that just reaches `jumpHeight`: the defaults give the root of 32, about 5.7.
        verticalSpeed_ = std::sqrt(2 * gravity * jumpHeight);
        // Ends the grace period at once, or a second jump could start in mid-air.
        airTime_ = kGrace;
        jumpWish_ = 0;
        Play(jumpSound);
    }
    jumpWish_ -= delta;
    const float before = verticalSpeed_;
    verticalSpeed_ = std::max(before - gravity * delta, -kTerminalSpeed);
    // The mean of the old and new speeds keeps the jump's height from depending on the frame rate.
    controller_->Move((velocity_ + kUp * (before + verticalSpeed_) / 2.f) * delta);

    groundSpeed_ = Length(Flat(controller_->Velocity()));
    if (controller_->HitCeiling()) verticalSpeed_ = std::min(verticalSpeed_, 0.f);
    if (!controller_->IsGrounded()) {
        airTime_ += delta;
        return;
    }
    if (verticalSpeed_ < -kAudibleLanding) Play(landSound);
    verticalSpeed_ = airTime_ = 0;
    Stride(groundSpeed_ * delta);
}

void WalkingCharacter::Stride(float distance) {
    const float stepLength = 0.6f + 0.22f * groundSpeed_;
    const float next = stridePhase_ + distance / stepLength;
    // A footfall sounds when the phase passes a whole number, as from 0.9 to 1.1. The test comes
    // before the wrap, so passing 2 counts too.
    if (int(next) != int(stridePhase_) && !footstepSounds.empty())
        Play(footstepSounds[footfalls_++ % footstepSounds.size()], Lerp(0.5f, 1.f, groundSpeed_ / runSpeed));
    stridePhase_ = Repeat(next, 2);
}

void WalkingCharacter::Play(const AudioClipPtr& clip, float volume) {
    feet_->PlayOneShot(clip, volume * footstepVolume);
}

} // namespace magpie
