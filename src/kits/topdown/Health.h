#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace magpie {

class Slider;

/// The health of a top-down character or enemy, from 0 to `maxHealth`. Whoever hurts it lowers `currentHealth` and
/// then calls `ReduceHealth`, which acts on the new value; the bar shows it after `UpdateHealthBar`.
class Health : public Component {
public:
    float maxHealth = 1;
    float currentHealth = 1;
    Ref<Slider> bar;      ///< On the HUD; optional.
    Ref<Object> barFill;  ///< A bar in the world, scaled along X; optional.
    Ref<Object> barFrame; ///< Hidden with the bar once the owner is dead; optional.
    EventList<> onHurt;
    /// Raised once, when the health first reaches 0.
    EventList<> onDeath;

    bool IsDead() const { return dead_; }
    /// Clamps the health, and raises the events that the drop calls for.
    void ReduceHealth();
    void UpdateHealthBar();

    void OnStart() override { UpdateHealthBar(); }

private:
    bool dead_ = false;
};

} // namespace magpie
