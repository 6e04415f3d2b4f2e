#pragma once

// Props that answer to being shot. A bullet only sets their flag; they act on it in their next update.

#include "engine/core/Template.h"

namespace magpie {

/// A practice target that tips over backwards about its own origin, and stands up again.
class ShootingTarget : public Component {
public:
    bool isHit = false;
    float downTime = 4;

    void OnStart() override;
    void OnUpdate() override;

private:
    Quat upright_ = kNoRotation;
    float tilt_ = 0;
    float timeDown_ = 0;
};

/// Something that blows up: it throws loose bodies, sets off other explosives in reach, and is gone.
class Explosive : public Component {
public:
    Template explosion; ///< Optional. It should destroy itself.
    float radius = 6;
    float force = 2000;

protected:
    /// Blows up after `fuse` seconds. Only the first call counts.
    void Ignite(float fuse);

private:
    void Detonate();

    bool lit_ = false;
};

/// Blows up as soon as it is shot.
class ExplosiveBarrel : public Explosive {
public:
    bool explode = false;

    void OnUpdate() override;
};

/// Burns for a while when it is shot, then blows up.
class GasTank : public Explosive {
public:
    bool isHit = false;
    float burnTime = 2;
    Ref<Object> flame; ///< Optional: switched on while it burns.

    void OnUpdate() override;
};

} // namespace magpie
