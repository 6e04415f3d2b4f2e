/*
 * Fires projectiles along a line of sight and animates the gun's recoil and lowering. `Fire` sets
 * the cooldown and the kick; the late update runs both down and poses the gun relative to its rest
 * position.
 */
#include "kits/shooter/Gun.h"

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace magpie {
namespace {

constexpr float kSightRange = 200;
/// Nearer than this the muzzle may be in or beyond the target, so the bullet leaves from the eye.
constexpr float kPointBlank = 2;

} // namespace

void Gun::Fire(const Ray& sight, const Object& shooter) {
    if (!ActiveAndEnabled() || lowered || cooldown_ > 0 || Time::Delta() <= 0) return;
    // Seconds between shots: 260 rounds a minute give about 0.23.
    cooldown_ = 60 / roundsPerMinute;
    kick_ = 1;

    const QueryFilter solids{layers::kAll, Triggers::Ignore, &shooter};
    const auto aimedAt = Physics::Raycast(sight, kSightRange, solids);
    const float range = aimedAt ? aimedAt->distance : kSightRange;
    Vec3 start = (muzzle ? *muzzle : Owner()).Position();
    // The eye also serves when something solid stands between it and the muzzle, as when the gun
    // pokes through a wall.
    if (range < kPointBlank || Physics::Linecast(sight.origin, start, solids)) start = sight.origin;
    // Aims from the start to the sighted point, so a bullet from the muzzle still meets the sight
    // line there.
    const Vec3 direction = Normalized(sight.At(range) - start);

    Object& bullet = projectile.Instantiate(start, LookRotation(direction));
    bullet.Require<RigidBody>().velocity = direction * projectileSpeed;
    for (Collider* own : shooter.GetAllInChildren<Collider>())
        Physics::IgnoreCollision(bullet.Require<Collider>(), *own);

    audio_->PlayOneShot(fireSound);
    onFire.Invoke();
}

void Gun::OnCreate() {
    audio_ = Owner().Add<AudioSource>();
    restPosition_ = Owner().LocalPosition();
    restRotation_ = Owner().LocalRotation();
}

void Gun::OnLateUpdate() {
    cooldown_ -= Time::Delta();
    kick_ *= std::exp(-14 * Time::Delta());
    // The arguments run from goal to present value, since the exponential is the share of the gap
    // that remains.
    droop_ = Lerp(float(lowered), droop_, std::exp(-10 * Time::Delta()));
    Owner().SetLocalPosition(restPosition_ + Vec3{0, -0.06f * droop_, -0.05f * kick_});
    Owner().SetLocalRotation(restRotation_ * Euler(25 * droop_ - 8 * kick_, -15 * droop_, 0));
}

} // namespace magpie
