/*
 * Fires projectiles and flies them. `Shoot` checks the weapon's reload timer, makes the
 * projectile, and copies the weapon's figures into a `LaunchedShot` on it. From then on the shot
 * moves by itself in physics steps, until it hits something or has flown its range.
 */
#include "kits/weapons/WeaponLauncher.h"

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"

namespace magpie {

void WeaponLauncher::OnCreate() {
    reloads_.assign(weapons.size(), 0);
    audio_ = &Owner().GetOrAdd<AudioSource>();
    if (!shooter) shooter = &Owner().Root();
}

void WeaponLauncher::OnUpdate() {
    for (float& reload : reloads_) reload = std::max(0.f, reload - Time::Delta());
}

bool WeaponLauncher::Shoot(int index) {
    if (index < 0 || index >= std::ssize(weapons)) {
        Log::Warning("WeaponLauncher {} has no weapon {}", Owner().name, index);
        return false;
    }
    // `weapons` is public and may have grown since `OnCreate`. Timers already running keep their
    // values, and belong to the index, not to the weapon.
    reloads_.resize(weapons.size(), 0);
    const LauncherWeapon& weapon = weapons[std::size_t(index)];
    if (reloads_[std::size_t(index)] > 0 || !weapon.projectile) return false;
    reloads_[std::size_t(index)] = weapon.reloadTime;

    // The muzzle gives both the place and the direction of the shot.
    const Object& from = weapon.muzzle ? *weapon.muzzle : Owner();
    Object* shot = nullptr;
    Assemble([&] {
        shot = &weapon.projectile.Instantiate(from.Position(), from.Rotation());
        auto& flight = shot->Add<LaunchedShot>();
        flight.velocity = from.Forward() * weapon.speed;
        flight.damage = weapon.damage;
        flight.radius = weapon.radius;
        flight.range = weapon.range;
        flight.shooter = shooter;
        flight.impact = weapon.impact;
    });
    if (weapon.fireSound && audio_) audio_->PlayOneShot(weapon.fireSound);
    onFire.Invoke(index);
    return true;
}

void LaunchedShot::OnPhysicsStep() {
    // Keeps a step that still comes after `Destroy` from hitting a second time.
    if (done_) return;
    const float step = Length(velocity) * Time::kPhysicsStep;
    const Vec3 here = Owner().Position();
    const QueryFilter filter{layers::kRaycastDefault, Triggers::Ignore, shooter ? shooter.Get() : nullptr};
    // A cast misses what it starts inside, such as a foe at arm's length: the shot meets that at once.
    if (flown_ == 0)
        if (const std::vector<Collider*> inside = Physics::OverlapSphere(here, radius, filter); !inside.empty())
            return Hit(inside.front()->Owner(), here);
    // The whole step is swept before the shot moves, so a fast one cannot jump over a thin
    // collider.
    if (const auto hit = Physics::SphereCast({here, velocity}, radius, step, filter))
        return Hit(hit->collider->Owner(), hit->point);
    Owner().SetPosition(here + Normalized(velocity) * step);
    flown_ += step;
    // Checked after the move, so a shot may end up to one step beyond its range.
    if (flown_ >= range) {
        done_ = true;
        Owner().Destroy();
    }
}

void LaunchedShot::Hit(Object& what, Vec3 where) {
    done_ = true;
    // Set before the message goes out, so whoever handles it can already read `struck`.
    struck = &what;
    Owner().SetPosition(where);
    what.Send({"ApplyDamage", damage});
    if (impact) impact.Instantiate(where).Destroy(2);
    Owner().Destroy();
}

} // namespace magpie
