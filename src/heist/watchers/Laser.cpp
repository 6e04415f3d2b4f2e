/*
 * Each touch of the beam takes a share off the level's health bar, and an empty bar fails a level
 * that is not yet decided. CatchingPlayer, which the alert meter calls, offers a revive instead
 * and leaves the bar alone.
 */
#include "heist/watchers/Laser.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "heist/flow/GamePlayManager.h"

namespace magpie {

void Laser::CatchingPlayer() {
    Log::Info("Captured By laser {}", Owner().name);
    GamePlayManager::instance->OfferRevive(eRewardType::OnPlayerDetection);
}

void Laser::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    GamePlayManager& level = *GamePlayManager::instance;
    Device::Current().Vibrate();
    // A scene without a health bar has lasers that only raise the alarm.
    if (!level.healthbar) return;
    // The clamp stops the bar at 0; at the default 0.02 a full bar lasts about 50 touches.
    level.healthbar->fillAmount = Clamp01(level.healthbar->fillAmount - damagee);
    if (level.hitsound) level.hitsound->Play();
    if (auto* animator = other.Owner().GetInChildren<Animator>()) animator->SetTrigger("hit");
    if (level.healthbar->fillAmount <= 0 && !level.Decided()) level.ShowFailPanel();
}

} // namespace magpie
