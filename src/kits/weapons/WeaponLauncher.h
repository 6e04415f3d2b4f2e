#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/EventList.h"
#include "engine/core/Template.h"

#include <string>
#include <vector>

namespace magpie {

class AudioSource;

/// One kind of shot that a launcher fires: a fireball, a cannon ball, a dart.
struct LauncherWeapon {
    std::string name;
    /// What flies. Its root gets a `LaunchedShot`, so it needs no collider of its own.
    Template projectile;
    Ref<Object> muzzle;      ///< When empty, shots leave from the launcher's own object.
    float speed = 16;        ///< Metres a second along the muzzle's forward axis.
    float damage = 1;        ///< Handed to what is hit as the message "ApplyDamage".
    float reloadTime = 0.4f; ///< Seconds between two shots of this weapon.
    float radius = 0.25f;    ///< Of the shot, for what it hits.
    float range = 40;        ///< It is gone once it has flown this far.
    AudioClipPtr fireSound;
    Template impact; ///< Made where it hits; may be empty.
};

/// Fires the shots of a set of weapons. What a hit does is up to whoever hears "ApplyDamage": the launcher knows
/// nothing of enemies or health.
class WeaponLauncher : public Component {
public:
    std::vector<LauncherWeapon> weapons;
    /// Colliders on and below it are never hit; when empty, the launcher's root object.
    Ref<Object> shooter;
    /// Raised with the weapon's index after each shot.
    EventList<int> onFire;

    /// Fires weapon `index` unless it is reloading. False when nothing was fired.
    bool Shoot(int index);

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<float> reloads_;
    Ref<AudioSource> audio_;
};

/// A shot in flight. Each physics step it sweeps ahead and stops at the first solid collider, which hears
/// "ApplyDamage" with the shot's damage.
class LaunchedShot : public Component {
public:
    Vec3 velocity;
    float damage = 1;
    float radius = 0.25f;
    float range = 40;
    Ref<Object> shooter;
    Template impact;
    /// The collider's object that was hit, once it has been.
    Ref<Object> struck;

    void OnPhysicsStep() override;

private:
    void Hit(Object& what, Vec3 where);

    float flown_ = 0;
    bool done_ = false;
};

} // namespace magpie
