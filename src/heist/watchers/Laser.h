#pragma once

#include "engine/core/Component.h"

namespace magpie {

/// A beam that burns the player who walks into its trigger. One that is tagged "Laser" raises the alarm instead.
class Laser : public Component {
public:
    float damagee = 0.02f; ///< The share of the health bar that each touch takes.

    void CatchingPlayer();

    void OnTriggerEnter(Collider& other) override;
};

} // namespace magpie
