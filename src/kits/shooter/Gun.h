#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/EventList.h"
#include "engine/core/Template.h"
#include "engine/math/Shapes.h"

namespace magpie {

class AudioSource;

/// A gun in the player's hand that never runs out. Its object points along +Z, and kicks back at each shot.
class Gun : public Component {
public:
    /// Its root needs a `RigidBody` and a solid collider; what a hit does is up to its own components.
    Template projectile;
    Ref<Object> muzzle; ///< When empty, shots start at the gun's own position.
    float projectileSpeed = 120;
    float roundsPerMinute = 260;
    AudioClipPtr fireSound;
    EventList<> onFire;   ///< For the muzzle flash.
    bool lowered = false; ///< Points down, and does not fire.

    /// Shoots at whatever `sight` rests on, unless the last shot was too recent. The bullet cannot hit `shooter`.
    void Fire(const Ray& sight, const Object& shooter);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Ref<AudioSource> audio_;
    Vec3 restPosition_;
    Quat restRotation_ = kNoRotation;
    float cooldown_ = 0;
    float kick_ = 0;
    float droop_ = 0;
};

} // namespace magpie
