/*
 * A bullet acts on what it hits by that object's tag: it kills, sets a flag on a target, barrel or
 * tank, or leaves a mark. OnStart gives it a lifetime in case it hits nothing, and a hit replaces
 * that with an end at once or after a random delay.
 */
#include "heist/watchers/Projectile.h"

#include "engine/Core.h"
#include "engine/physics/Collider.h"
#include "heist/HeistHooks.h"
#include "heist/watchers/EnemyController.h"
#include "kits/shooter/ShooterCharacter.h"
#include "kits/shooter/Targets.h"

namespace magpie {

void Projectile::OnStart() {
    if (ShooterCharacter::ins)
        Physics::IgnoreCollision(ShooterCharacter::ins->Owner().Require<Collider>(), Owner().Require<Collider>());
    Owner().Destroy(destroyAfter);
}

void Projectile::OnCollisionEnter(const Collision& collision) {
    if (collision.Other().Get<Projectile>()) return;
    const bool stopped = Strike(collision.Other(), collision.normal);
    // The random delay applies only when destroyOnImpact is off and Strike did not know the tag.
    Owner().Destroy(stopped || destroyOnImpact ? 0 : Random().Range(minDestroyTime, maxDestroyTime));
}

bool Projectile::Strike(Object& struck, Vec3 normal) {
    const auto leaveMark = [&](const std::vector<Template>& effects) {
        if (!effects.empty()) Random().Pick(effects).Instantiate(Owner().Position(), LookRotation(normal));
    };
    const std::string tag = struck.tag;
    // The two spellings are separate tags: "enemy" must carry an EnemyController, "Enemy" an
    // IPedestrian.
    if (tag == "enemy" || tag == "Enemy") enemy = struck;

    if (tag == "enemy")
        struck.Require<EnemyController>().Die();
    else if (tag == "Enemy")
        struck.Require<IPedestrian>().Die();
    else if (tag == "Metal")
        leaveMark(metalImpactPrefabs);
    else if (tag == "Dirt")
        leaveMark(dirtImpactPrefabs);
    else if (tag == "Concrete")
        leaveMark(concreteImpactPrefabs);
    else if (tag == "Target")
        struck.Require<ShootingTarget>().isHit = true;
    else if (tag == "ExplosiveBarrel")
        struck.Require<ExplosiveBarrel>().explode = true;
    else if (tag == "GasTank")
        struck.Require<GasTank>().isHit = true;
    else
        return false;
    return true;
}

} // namespace magpie
