#pragma once

// What a heist level needs from the open world, which lies above it.

#include "engine/core/Component.h"

namespace magpie {

/// Implemented by the quest system of the open world. A scene without one skips these calls.
class IOpenWorld {
public:
    /// True while the booster that makes guards ignore the player runs.
    virtual bool GuardsIgnorePlayer() const = 0;
    virtual void PlayEnemyDeathSound() = 0;
    virtual void DeathParticles(const Object& particlesSpawn) = 0;

protected:
    ~IOpenWorld() = default;
};

/// Implemented by a passer-by whom a bullet can kill.
class IPedestrian {
public:
    virtual void Die() = 0;

protected:
    ~IPedestrian() = default;
};

/// Implemented by the coin-fly effect of the menus, which flies a reward's coins to the counter. A scene without one
/// pays without the flight.
class ICoinFlight {
public:
    virtual void AnimateCoins(int PurchaseAmount) = 0;

protected:
    ~ICoinFlight() = default;
};

/// Base of the open world's ad break, whose clock a lock holds still while it is open.
class AdBreakClock : public Component {
public:
    bool stopTime = false;
};

} // namespace magpie
