/*
 * Runs the player's alert bar from trigger messages. Entering a view sets IsEnter and stores the
 * view and the player's transform; OnTriggerStay then drains the bar, and once it is down to
 * kEmpty the next step hands the catch to the guard, dog or laser found from that view. OnUpdate
 * refills the bar while nobody watches. A revive fills it at once, and after a catch in a view it
 * also puts the player back at the stored transform.
 */
#include "heist/watchers/PlayerDetectionCheck.h"

#include "engine/Core.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "framework/events/EventHandler.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/SelectedMode.h"
#include "heist/missions/Explosives.h"
#include "heist/watchers/Animal_AI.h"
#include "heist/watchers/EnemyController.h"
#include "heist/watchers/Laser.h"

namespace magpie {
namespace {

constexpr std::string_view kConeTag = "Detection";
constexpr std::string_view kCameraTag = "scamera";
constexpr std::string_view kSweep = "cameraanimationtest";
constexpr float kEmpty = 0.01f;
// A full bar lasts about 495 steps before it is down to kEmpty.
constexpr float kCameraDrain = 0.002f; ///< For each physics step.
constexpr float kRefill = 0.005f;      ///< For each frame.

// Looks at the direct parent only, so a cone whose parent has no EnemyController gives null.
EnemyController* GuardOf(const Object& cone) { return cone.Parent() ? cone.Parent()->Get<EnemyController>() : nullptr; }

} // namespace

void PlayerDetectionCheck::OnCreate() {
    ins = this;
    Switch(flashLight, false);
}

void PlayerDetectionCheck::OnEnable() {
    EventHandler::OnPlayerDetectionReward.AddListener(*this, &PlayerDetectionCheck::RevivePlayer);
}
void PlayerDetectionCheck::OnDisable() {
    EventHandler::OnPlayerDetectionReward.RemoveListener(*this, &PlayerDetectionCheck::RevivePlayer);
}

void PlayerDetectionCheck::OnStart() {
    if (GamePlayManager::instance) GamePlayManager::instance->onRevived.Add(*this, &PlayerDetectionCheck::OnRevived);
    // In other modes openWorld_ stays null, which keeps Ignored() false and leaves out the
    // takeover in OnTriggerStay.
    if (StoredMode() == SelectedMode::OpenWorld)
        openWorld_ = dynamic_cast<Component*>(Object::FindComponent<IOpenWorld>());
    // Gives a revive somewhere to go before any view has been entered.
    _transfromObj = ZNTools::GetTransformValues(Owner());
}

bool PlayerDetectionCheck::Ignored() const {
    return openWorld_ && dynamic_cast<const IOpenWorld&>(*openWorld_).GuardsIgnorePlayer();
}

void PlayerDetectionCheck::TorchTrigger() { flashLight->SetActive(!flashLight->ActiveSelf()); }

void PlayerDetectionCheck::RevivePlayer() {
    ZNTools::SetTransformValues(Owner(), _transfromObj);
    // From here on OnRevived only refills the bar, until another catch in a view sets this again.
    caughtInView_ = false;
    Refill();
}

void PlayerDetectionCheck::OnRevived() {
    // After a time-up or a laser the last place of being seen is long past, and the player stays put.
    caughtInView_ ? RevivePlayer() : Refill();
}

void PlayerDetectionCheck::Refill() {
    AlertbarFiller->color = colors::kGreen;
    AlertbarFiller->fillAmount = 1;
    IsEnter = false;
}

void PlayerDetectionCheck::ResetDetection() {
    IsEnter = false;
    if (enemyController) enemyController->OnDetectionAreaExit();
}

void PlayerDetectionCheck::OnDetectionExit() {
    ResetDetection();
    if (enemyController && !enemyController->isDead) Switch(enemyController->detectionTriangle, true);
}

void PlayerDetectionCheck::OnUpdate() {
    // A view that is switched off, with its guard shot or its camera broken, never reports the player leaving.
    if (!watchedBy_ || !watchedBy_->ActiveAndEnabled()) IsEnter = false;
    if (IsEnter || AlertbarFiller->fillAmount >= 1) return;
    AlertbarFiller->color = {0, 1, 1, 1};
    // Counted in frames, so an empty bar needs about 200 of them, whatever their length.
    AlertbarFiller->fillAmount = Clamp01(AlertbarFiller->fillAmount + kRefill);
}

void PlayerDetectionCheck::OnTriggerEnter(Collider& other) {
    Object& trigger = other.Owner();
    // This comes before the booster check because that branch hides this guard's triangle. A cone
    // without a guard sets it to null, so that OnTriggerStay does not drain at the speed of an
    // earlier guard.
    if (trigger.tag == kConeTag) enemyController = GuardOf(trigger);
    if (Ignored()) {
        if (enemyController) Switch(enemyController->detectionTriangle, false);
    } else if (trigger.tag == kCameraTag) {
        BeginWatch(other);
        if (auto* sweep = trigger.GetInParent<ClipPlayer>()) {
            // Kept so that OnTriggerExit can resume the sweep from where it stopped.
            animaTime = sweep->ClipTime(kSweep);
            sweep->Stop();
        }
    } else if (trigger.tag == kConeTag) {
        BeginWatch(other);
    } else if (trigger.tag == "LightOff") {
        Switch(trigger.Parent(), false);
        Switch(flashLight, true);
    } else if (trigger.tag == "Laser" && GamePlayManager::instance) {
        GamePlayManager::instance->OnPalyerGetCaught();
    }
}

void PlayerDetectionCheck::BeginWatch(Collider& view) {
    // Each newly entered view overwrites this, so with overlapping views a revive leads back to
    // where the latest one began.
    _transfromObj = ZNTools::GetTransformValues(Owner());
    IsEnter = true;
    watchedBy_ = view;
    if (auto* watcher = view.Owner().GetInParent<EnemyController>()) watcher->OnDetectionAreaEnter(Owner());
}

void PlayerDetectionCheck::OnTriggerStay(Collider& other) {
    const Object& trigger = other.Owner();
    if (trigger.tag == kCameraTag && IsEnter) return Drain(kCameraDrain, trigger);
    if (trigger.tag != kConeTag) return;

    const GamePlayManager* level = GamePlayManager::instance.Get();
    // A lost level must not take this branch: the bar is still near empty just after a catch, and
    // setting IsEnter again would repeat the catch on the next step.
    if (openWorld_ && !Ignored() && !(level && level->Lost())) {
        // The end of the booster must count for a player who is already inside a cone.
        IsEnter = true;
        watchedBy_ = other;
        enemyController = GuardOf(trigger);
        if (enemyController) Switch(enemyController->detectionTriangle, true);
    }
    if (!IsEnter) return;
    const Animal_AI* dog = trigger.GetInParent<Animal_AI>();
    // A dog's speed goes before a guard's; a cone with neither takes nothing off the bar.
    Drain(dog ? dog->alertSpeed : enemyController ? enemyController->alertSpeed : 0, trigger);
}

void PlayerDetectionCheck::Drain(float amount, const Object& view) {
    // The bar is tested before it is lowered, so the catch comes one step after it runs out. With
    // 0.011 left, a camera step leaves 0.009 and returns, and the next step catches.
    if (float& fill = AlertbarFiller->fillAmount; fill > kEmpty) {
        fill = Clamp01(fill - amount);
        AlertbarFiller->color = fill > 0.5f ? colors::kGreen : colors::kRed;
        return;
    }
    const GamePlayManager* level = GamePlayManager::instance.Get();
    // Read before the watchers act, because only a catch that itself loses the level may mark the
    // stored transform as the place to revive. A level already lost to something else leaves the
    // flag as it was.
    const bool wasLost = level && level->Lost();
    if (auto* guard = view.GetInParent<EnemyController>()) guard->CatchingPlayer();
    if (auto* dog = view.GetInParent<Animal_AI>()) dog->CatchingPlayer();
    if (auto* laser = view.GetInParent<Laser>()) laser->CatchingPlayer();
    caughtInView_ |= level && level->Lost() && !wasLost;
    // Ends the drain, so a camera needs a fresh entry before it can lower the bar again.
    IsEnter = false;
}

void PlayerDetectionCheck::OnTriggerExit(Collider& other) {
    const Object& trigger = other.Owner();
    if (trigger.tag != kConeTag && trigger.tag != kCameraTag) return;
    if (auto* sweep = trigger.tag == kCameraTag ? trigger.GetInParent<ClipPlayer>() : nullptr) {
        sweep->SetClipTime(kSweep, animaTime);
        sweep->Play(kSweep);
    }
    IsEnter = false;
    if (auto* watcher = trigger.GetInParent<EnemyController>()) watcher->OnDetectionAreaExit();
}

void PlayerDetectionCheck::OnCollisionEnter(const Collision& collision) {
    if (auto* prop = collision.collider.Owner().Get<BreakableObject>()) prop->BreakIt();
}

} // namespace magpie
