/*
 * Handles the player stepping into the action places of a prison level, and the timed explosion
 * that can end one. A spot with an action registers its object as the manager's FinalTrigger on
 * entry. The laser and bomb-planting spots withdraw that on exit, while the pick-up spots leave it
 * in place. The last checkpoint and the time bomb both end the level through LevelComplete.
 */
#include "modes/prison/Spots.h"

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEmitter.h"
#include "framework/state/DevGameConstants.h"
#include "heist/Switching.h"
#include "modes/prison/LevelController.h"
#include "modes/prison/PrisonGameManager.h"

namespace magpie {
namespace {

constexpr const char* kMarkerTag = "Intractive";
constexpr const char* kKeyHintKey = "PickKeyTutorial";
constexpr const char* kGrenadeHintKey = "PickGrenadeTutorial";

PrisonGameManager* Manager() { return PrisonGameManager::ins.Get(); }

bool IsPlayerObject(const Object& object) { return object.tag == DevGameConstants::PLAYER_TAG; }

// The front particle is only the way in: its parent is switched on, so that the whole group under
// it can show. With no level, no particles or an empty first entry, nothing happens.
void ShowMarkerGroup() {
    LevelController* level = LevelController::ins.Get();
    if (!level || level->Particles.empty() || !level->Particles.front()) return;
    if (Object* group = level->Particles.front()->Parent()) group->SetActive(true);
}

void SetFinalTrigger(Object* spot) {
    if (Manager()) Manager()->FinalTrigger = spot;
}

/// Clears the manager's action spot if it is still this one.
void ClearFinalTrigger(const Object& spot) {
    // The comparison matters when the player enters a second spot before leaving the first: the
    // second has already registered itself, and the late exit of the first must not wipe it.
    if (Manager() && Manager()->FinalTrigger.Get() == &spot) Manager()->FinalTrigger = nullptr;
}

/// Shows a hint's backdrop the first time any level gets there.
void FirstTimeHint(const char* key, const Ref<Object>& backdrop) {
    // Having the key at all counts as seen, whatever its value, so creating it in advance with 0
    // would suppress the hint.
    if (Prefs::Has(key)) return;
    Switch(backdrop, true);
    Prefs::SetInt(key, 1);
}

} // namespace

void CheckPointsManager::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != kMarkerTag || !LevelController::ins) return;
    if (!other.Owner().ActiveInHierarchy()) return;
    LevelController::ins->NextCheckPoint(true);
}

void CheckPointController::OnEnable() {
    if (isLaserLevel) ShowMarkerGroup();
}

void CheckPointController::EnableNextPoint() { Switch(NextCheckPoint, true); }

void CheckPointController::OnTriggerEnter(Collider& other) {
    if (!IsPlayerObject(other.Owner())) return;
    if (lastCheckPoint) {
        if (Manager()) Manager()->LevelComplete();
    } else {
        EnableNextPoint();
    }
    // Switching itself off keeps a checkpoint from firing again when the player walks back through
    // it.
    Owner().SetActive(false);
}

void DeactivateLasers::EnableNextPoint() { Switch(NextCheckPoint, true); }

void DeactivateLasers::OnTriggerEnter(Collider& other) {
    if (!IsPlayerObject(other.Owner())) return;
    inside_ = true;
    Switch(disableLaserBtn, true);
    Switch(ui, false);
    if (Manager()) Manager()->isLaserDisable = true;
    SetFinalTrigger(&Owner());
}

void DeactivateLasers::OnTriggerExit(Collider& other) {
    if (IsPlayerObject(other.Owner())) Leave();
}

void DeactivateLasers::OnDisable() { Leave(); }

// Runs from both the trigger exit and OnDisable, so a spot switched off with the player still
// inside gives the interface back too. The exchange lets only the first of the two calls act.
void DeactivateLasers::Leave() {
    if (!std::exchange(inside_, false)) return;
    Switch(disableLaserBtn, false);
    Switch(ui, true);
    ClearFinalTrigger(Owner());
}

void EnablePlantBombBtn::OnEnable() { ShowMarkerGroup(); }

void EnablePlantBombBtn::OnTriggerEnter(Collider& other) {
    if (!IsPlayerObject(other.Owner())) return;
    Switch(BombButton, true);
    SetFinalTrigger(&Owner());
    if (Manager()) Manager()->ControlsState(false);
}

void EnablePlantBombBtn::OnTriggerExit(Collider& other) {
    if (!IsPlayerObject(other.Owner())) return;
    Switch(BombButton, false);
    ClearFinalTrigger(Owner());
    if (Manager()) Manager()->ControlsState(true);
}

void FinalPointLevel1::OnTriggerEnter(Collider& other) {
    if (!IsPlayerObject(other.Owner())) return;
    Switch(ui, false);
    SetFinalTrigger(&Owner());
    FirstTimeHint(kKeyHintKey, blackscrn);
    Switch(pickKey, true);
}

void PickGrenade::OnTriggerEnter(Collider& other) {
    if (!IsPlayerObject(other.Owner())) return;
    Switch(pickBombBtn, true);
    SetFinalTrigger(&Owner());
    if (Manager()) Manager()->ControlsState(false);
    Switch(nextPoint, true);
    if (Owner().ChildCount() > 1) Owner().Child(1).SetActive(false);
}

void PickUpGrenade::OnTriggerEnter(Collider& other) {
    if (!IsPlayerObject(other.Owner())) return;
    Switch(ui, false);
    FirstTimeHint(kGrenadeHintKey, blackscrn);
    SetFinalTrigger(&Owner());
    Switch(pickGrenade, true);
}

void ExplodeWall::OnStart() { rb = Owner().Get<RigidBody>(); }

void ExplodeWall::Explode() {
    const Vec3 at = ForcePosition ? ForcePosition->Position() : Owner().Position();
    if (rb) rb->AddForceAtPosition(Owner().Right() * 100.f, at, ForceMode::Impulse);
    Owner().Destroy(4);
}

void GrenadeFunctionality::OnStart() {
    countdown = delay;
    Player = Object::FindWithTag(DevGameConstants::PLAYER_TAG);
}

void GrenadeFunctionality::OnUpdate() {
    countdown -= Time::Delta();
    // The cast drops the fraction: 2.9 left reads 2, and anything under 1 reads 0. The max holds
    // the text at 0 if a long frame carries the countdown to -1 or lower.
    if (isTimeBomb && timer && !HasExploded) timer->text = std::to_string(std::max(0, int(countdown)));
    // The object outlives its explosion because its destruction is delayed, so HasExploded is what
    // keeps later updates from setting it off again.
    if (countdown > 0 || HasExploded) return;
    Switch(timer, false);
    Explode();
    HasExploded = true;
}

void GrenadeFunctionality::Explode() {
    if (ExplosionEffect) {
        ExplosionEffect->Owner().SetActive(true);
        ExplosionEffect->Play();
    }
    if (isTimeBomb) {
        if (auto* wall = Object::FindComponent<ExplodeWall>()) {
            // A kinematic body ignores forces, so the wall has to be released before Explode
            // pushes it.
            if (wall->rb) wall->rb->isKinematic = false;
            wall->Explode();
        }
        // The grenade is gone by then, and the manager outlives it.
        if (PrisonGameManager* manager = Manager())
            manager->Schedule("TimeBombComplete", 2, [manager] { manager->LevelComplete(); });
    }
    Owner().Destroy(5);
}

} // namespace magpie
