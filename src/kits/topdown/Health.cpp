/*
 * Settles a changed health value by clamping it and raising either the hurt or the death event;
 * drawing what is left is a separate step.
 */
#include "kits/topdown/Health.h"

#include "engine/Core.h"
#include "engine/ui/Slider.h"

namespace magpie {

void Health::ReduceHealth() {
    currentHealth = std::clamp(currentHealth, 0.f, maxHealth);
    if (dead_) return;
    if (currentHealth > 0) return onHurt.Invoke();
    // Set before the event, so that a handler that calls this again cannot raise it twice.
    dead_ = true;
    onDeath.Invoke();
}

void Health::UpdateHealthBar() {
    const float share = maxHealth > 0 ? Clamp01(currentHealth / maxHealth) : 0.f;
    if (bar) bar->SetValue(share);
    if (barFill) {
        const Vec3 scale = barFill->LocalScale();
        barFill->SetLocalScale({std::max(share, 0.001f), scale.y, scale.z});
    }
    if (barFrame) barFrame->SetActive(share > 0);
}

} // namespace magpie
