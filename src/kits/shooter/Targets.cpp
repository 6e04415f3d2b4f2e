/*
 * Turns hit flags into motion or a blast. A target tips relative to the rotation it had at start,
 * while explosives light a fuse whose blast lights the fuses of other explosives around it.
 */
#include "kits/shooter/Targets.h"

#include "engine/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace magpie {
namespace {

constexpr float kTipSpeed = 360;
constexpr float kChainFuse = 0.2f;

} // namespace

void ShootingTarget::OnStart() { upright_ = Owner().LocalRotation(); }

void ShootingTarget::OnUpdate() {
    // Runs only while the target is down, so further hits in that time do not keep it down longer.
    timeDown_ = isHit ? timeDown_ + Time::Delta() : 0;
    if (timeDown_ > downTime) isHit = false;
    // At 360 degrees a second, the 90 degree tip takes a quarter of a second.
    const float tilt = MoveTowards(tilt_, isHit ? 90.f : 0.f, kTipSpeed * Time::Delta());
    if (std::exchange(tilt_, tilt) != tilt) Owner().SetLocalRotation(upright_ * Euler(-tilt, 0, 0));
}

void Explosive::Ignite(float fuse) {
    // `lit_` is never cleared, so repeated calls schedule one blast: a gas tank calls this in
    // every update while hit, and an explosive with several colliders can be caught once for each.
    if (!std::exchange(lit_, true)) Schedule("Detonate", fuse, [this] { Detonate(); });
}

void Explosive::Detonate() {
    const Vec3 origin = Owner().Position();
    if (explosion) explosion.Instantiate(origin);
    for (const Collider* caught : Physics::OverlapSphere(origin, radius, {layers::kAll, Triggers::Ignore, &Owner()})) {
        if (RigidBody* body = caught->Body()) body->AddExplosionForce(force, origin, radius, 1);
        if (Explosive* other = caught->Owner().GetInParent<Explosive>()) other->Ignite(kChainFuse);
    }
    Owner().Destroy();
}

void ExplosiveBarrel::OnUpdate() {
    if (explode) Ignite(0);
}

void GasTank::OnUpdate() {
    if (!isHit) return;
    if (flame) flame->SetActive(true);
    Ignite(burnTime);
}

} // namespace magpie
