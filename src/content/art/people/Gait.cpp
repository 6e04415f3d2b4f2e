/*
 * Measures how far the owner moved since the last late update and turns that into a smoothed speed
 * for the animator. OnEnable starts from the current position with no velocity, so a move made
 * while disabled does not count.
 */
#include "content/art/people/Gait.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"

namespace magpie::people {
namespace {

constexpr float kSmoothing = 0.07f; // Seconds; long enough to hide that physics steps and frames do not line up.
constexpr float kTeleportSpeed = 30;
constexpr float kStandingSpeed = 0.2f;

} // namespace

void Gait::OnEnable() {
    lastPosition_ = Owner().Position();
    velocity_ = {};
    for (const std::string& parameter : alwaysRaised) animator->SetBool(parameter, true);
}

void Gait::OnLateUpdate() {
    if (!animator) return;
    const float seconds = animator->realTime ? Time::RealDelta() : Time::Delta();
    if (seconds <= 0) return;
    const Vec3 position = Owner().Position();
    const Vec3 moved = Flat(position - std::exchange(lastPosition_, position)) / seconds;
    // A jump of 1 within 0.02 s would be a speed of 50, so it is ignored and the old velocity
    // stays. The last position has already moved on, so the next frame measures normally.
    if (Length(moved) < kTeleportSpeed) velocity_ = Lerp(velocity_, moved, seconds / kSmoothing);

    float speed = Length(velocity_) / (size * Owner().WorldScale().y);
    if (speed < kStandingSpeed) {
        speed = 0;
        for (const Pace& pace : paces) speed = std::max(speed, pace.speed * animator->GetFloat(pace.parameter));
    }
    animator->SetFloat("Speed", speed, kSmoothing, seconds);
}

} // namespace magpie::people
