/*
 * Holds the working parts of a top-down level: picking, shooting, wall and door spots, lasers, the
 * camera follow and the finish point. They meet in two shared objects, `TopDownGameManager::ins`
 * for the state of the level and `UIManager::ins` for the controls. A spot hides the controls when
 * the player enters, waits for its button, does its work on a timer, then opens `finalPoint` and
 * gives the controls back. Either shared object may be absent, so each use tests it first.
 */
#include "modes/topdown/TopDownParts.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "kits/topdown/Health.h"
#include "kits/topdown/SimpleEnemy.h"
#include "kits/topdown/TopDownCharacter.h"
#include "kits/tween/Tweens.h"
#include "modes/topdown/TopDownGameManager.h"

namespace magpie {
namespace {

constexpr const char* kPlayerTag = "Player";

bool IsPlayer(const Collider& other) { return other.Owner().tag == kPlayerTag; }

// Null when there is no figure or it has no animator, so callers test the result.
Animator* RigAnimator() {
    if (!AnimateCharacter::ins || !AnimateCharacter::ins->OriginalRigPlayer) return nullptr;
    return AnimateCharacter::ins->OriginalRigPlayer->Get<Animator>();
}

// The joystick's scale and its pictures are hidden separately, so both are restored.
// `ShoweControls` alone would leave the pictures off after `UnlockDoor`.
void ShowControlsAgain() {
    if (UIManager::ins) UIManager::ins->ShoweControls();
    if (TopDownGameManager::ins) TopDownGameManager::ins->ShowJoystickImages(true);
}

// Does nothing when the box is already gone, which lets `DestroyWall::StartTime` call it on each
// tick.
void RemoveBox(Component& spot) {
    if (auto* box = spot.Owner().Get<BoxCollider>()) box->DestroyComponent();
}

} // namespace

// UIManager

void UIManager::HideControls() {
    for (const Ref<Object>& part : HUD)
        if (part) part->SetActive(false);
    SetJoystickScale(0);
}

void UIManager::ShoweControls() {
    for (const Ref<Object>& part : HUD)
        if (part) part->SetActive(true);
    SetJoystickScale(kJoystickScale);
}

// A scale of 0 makes the joystick vanish while its object stays active.
void UIManager::SetJoystickScale(float scale) {
    if (Joystick) Joystick->SetLocalScale(Vec3{scale, scale, 1});
}

// DetectItem

void DetectItem::OnUpdate() {
    // The ray starts 0.6 above the owner's position and leaves out the owner, whose own collider
    // could otherwise be what it hits.
    const Vec3 from = Owner().Position() + kUp * 0.6f;
    const QueryFilter filter{.mask = layers::kRaycastDefault, .ignore = &Owner()};
    const auto hit = Physics::Raycast({from, Owner().Forward()}, kReach, filter);
    Object* item = hit && hit->collider && hit->collider->Owner().tag == kItemTag ? &hit->collider->Owner() : nullptr;
    TopDownGameManager* manager = TopDownGameManager::ins.Get();
    UIManager* ui = UIManager::ins.Get();
    // After the end nothing is offered, which also hides the button and clears `itemToPick` below.
    if (manager && manager->Ended()) item = nullptr;

    if (ui && ui->pickButton) ui->pickButton->SetActive(item != nullptr);
    // Only a change moves the joystick, so that the spots' own hiding of it stands.
    if (ui && bool(item) != offered_) ui->SetJoystickScale(item ? 0 : UIManager::kJoystickScale);
    offered_ = item != nullptr;
    // Rewritten on each update, null included, so `PickItem` takes what the player faces now and
    // not something passed earlier.
    if (manager) manager->itemToPick = item;
}

// DestroyWall

void DestroyWall::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    player = other.Owner();
    if (destroyWallBtn) destroyWallBtn->SetActive(true);
    if (UIManager::ins) UIManager::ins->HideControls();
}

// Calls itself once a second until `time` drops below 0. Starting from 3, it shows 2, 1 and 0 with
// a tick each, and the fourth call, three seconds after the first, blasts.
void DestroyWall::StartTime() {
    if (destroyWallBtn) destroyWallBtn->SetActive(false);
    RemoveBox(*this);
    if (timerText) timerText->Owner().SetActive(true);
    --time;
    if (timerText) timerText->text = "Destroying Wall in :" + std::to_string(std::max(time, 0));
    if (time >= 0) {
        if (tickSound) AudioSource::PlayAt(tickSound, Owner().Position());
        Schedule("StartTime", 1, [this] { StartTime(); });
        return;
    }
    Blast();
}

void DestroyWall::Blast() {
    if (timerText) timerText->Owner().SetActive(false);
    if (Particles) Particles->SetActive(true);
    if (blastSound) AudioSource::PlayAt(blastSound, Owner().Position());
    if (wall) wall->Destroy();
    for (const Ref<ParticleEmitter>& dust : destructionParticles) {
        if (!dust) continue;
        dust->Owner().SetActive(true);
        dust->Play();
    }
    // The wall is already gone when this runs. The parent is switched off last, because this spot
    // sits beneath it and goes with it.
    Schedule("AfterBlast", 0.1f, [this] {
        if (finalPoint) finalPoint->SetActive(true);
        ShowControlsAgain();
        if (Object* parent = Owner().Parent()) parent->SetActive(false);
    });
}

// UnlockDoor

void UnlockDoor::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    player = other.Owner();
    if (UnlockDoorBtn) UnlockDoorBtn->SetActive(true);
    if (UIManager::ins) UIManager::ins->HideControls();
    if (TopDownGameManager::ins) TopDownGameManager::ins->ShowJoystickImages(false);
}

void UnlockDoor::UnlockingDoor() {
    if (UnlockDoorBtn) UnlockDoorBtn->SetActive(false);
    if (particles) particles->SetActive(false);
    if (Animator* animator = RigAnimator()) animator->SetBool("unlockdoor", true);
    if (animatedDoor) Tweens::LocalRotate(*animatedDoor, {0, openYaw, 0}, 1.2f).SetEase(Ease::OutCubic);
    if (openSound) AudioSource::PlayAt(openSound, Owner().Position());
    // Without its box the spot can't bring its button back while the door is opening.
    RemoveBox(*this);
    if (finalPoint) finalPoint->SetActive(true);
    // The finish point is open already, but the controls wait until the unlocking move is over.
    // The spot is switched off only here, after its own timer has run.
    Schedule("Unlocked", kUnlockSeconds, [this] {
        if (Animator* animator = RigAnimator()) animator->SetBool("unlockdoor", false);
        ShowControlsAgain();
        Owner().SetActive(false);
    });
}

// NewShootMechanics

void NewShootMechanics::OnEnable() {
    if (AnimateCharacter::ins) RotatingPlayer = AnimateCharacter::ins->OriginalRigPlayer;
    for (int i = 0; i < std::ssize(weapons); ++i)
        if (weapons[i]) weapons[i]->SetActive(i == weapon_);
}

void NewShootMechanics::NextWeapon() {
    if (weapons.empty()) return;
    // Wraps round: with three weapons, 2 is followed by 0. The empty check above keeps the
    // remainder from dividing by zero.
    weapon_ = (weapon_ + 1) % int(weapons.size());
    for (int i = 0; i < std::ssize(weapons); ++i)
        if (weapons[i]) weapons[i]->SetActive(i == weapon_);
}

void NewShootMechanics::OnUpdate() {
    TopDownGameManager* manager = TopDownGameManager::ins.Get();
    const Camera* camera = Camera::Main();
    screenPosition = Input::PointerPosition();
    // No shots while the player's main camera is off, as when another camera has the view.
    if (!camera || !manager || !manager->playerMainCamera || !manager->playerMainCamera->ActiveInHierarchy()) return;
    ray = camera->ScreenRay(screenPosition);
    if (manager->Ended()) return;
    if (const Health* own = Owner().Get<Health>(); own && own->IsDead()) return;

    for (const Touch& touch : Input::Touches()) {
        // Only the start of a touch shoots, so a held or dragged finger doesn't fire again, and
        // touches on buttons or the joystick are left to the UI. Each new touch is handled, so two
        // fingers can shoot two enemies in one update.
        if (touch.phase != TouchPhase::Began || Pointers::OverUi(touch.position)) continue;
        ray = camera->ScreenRay(touch.position);
        // Cast from the touch itself and not from `screenPosition`, which follows a single
        // pointer. Triggers are ignored, so the zones of doors and lasers don't stop a shot.
        const auto hit = Physics::Raycast(ray, distance, {.mask = layersToHit, .triggers = Triggers::Ignore});
        if (!hit || !hit->collider) continue;
        Log::Info("Collision Detected");
        worldPosition = hit->point;
        Object& struck = hit->collider->Owner();
        if (struck.tag == SimpleEnemy::kTag) ShootAt(struck);
    }
}

// Hits at once: the tracer is only for show, and the damage doesn't wait for it. An enemy without
// `Health` is left alone, with no turn or sound.
void NewShootMechanics::ShootAt(Object& enemy) {
    Health* health = enemy.Get<Health>();
    if (!health) return;
    if (auto* character = Owner().Get<TopDownCharacter>()) character->Face(enemy.Position());
    if (shotSound) AudioSource::PlayAt(shotSound, Owner().Position());
    if (tracer && shootOrigin) {
        const Vec3 from = shootOrigin->Position(), to = enemy.Position() + kUp * 1.1f;
        Object& shot = tracer.Instantiate(from);
        shot.LookAt(to);
        // Stretched along its forward axis to the length of the shot: 4 units away gives a z scale
        // of 4.
        shot.SetLocalScale({1, 1, Distance(from, to)});
        shot.Destroy(0.08f);
    }
    if (RotatingPlayer)
        if (auto* animator = RotatingPlayer->Get<Animator>()) {
            animator->SetBool("is_shooting", true);
            Schedule("Lower", 0.3f, [this] {
                if (RotatingPlayer)
                    if (auto* rig = RotatingPlayer->Get<Animator>()) rig->SetBool("is_shooting", false);
            });
        }
    if (health->currentHealth != 0) {
        // One shot takes all the health, however much is left. It is set before the two calls so
        // that they work from 0, and an enemy already at 0 is not put through them again.
        health->currentHealth = 0;
        health->ReduceHealth();
        health->UpdateHealthBar();
    }
    TopDownGameManager* manager = TopDownGameManager::ins.Get();
    // The first hit on an enemy in the first level closes the tutorial and brings the joystick
    // pictures back. Clearing the flag keeps later hits from doing so again.
    if (manager && manager->Level() == 0 && isShootingTut) {
        isShootingTut = false;
        manager->DisableTut();
    }
}

void NewShootMechanics::OnCollisionEnter(const Collision& collision) {
    Object& other = collision.Other();
    if (other.tag != kCrateTag) return;
    TopDownGameManager* manager = TopDownGameManager::ins.Get();
    // Bumping into a crate acts as a press of the switch button, so whatever listens to that
    // button responds.
    if (manager && manager->SwitchWeapon) manager->SwitchWeapon->onClick.Invoke();
}

// PlayerFollow

void PlayerFollow::OnLateUpdate() {
    // Looked up each time, so a character placed later is still found. If there is none, the last
    // target stays.
    if (TopDownCharacter::ins) target = TopDownCharacter::ins->Owner();
    if (!target) return;
    // Follows across the ground only: the camera's own height is kept as the goal.
    const Vec3 goal{target->Position().x, Owner().Position().y, target->Position().z};
    Owner().SetPosition(SmoothDamp(Owner().Position(), goal, velocity, smoothTime, Time::Delta()));
}

// LaserDamage

void LaserDamage::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    // The phone shakes on each entry by the player, even when no health is taken below.
    Device::Current().Vibrate();
    Health* health = other.Owner().Get<Health>();
    if (!health) return;
    if (health->currentHealth != 0) {
        if (zapSound) AudioSource::PlayAt(zapSound, other.Owner().Position());
        health->currentHealth -= damagee;
        health->ReduceHealth();
        health->UpdateHealthBar();
    }
    // Tests for 0 or less because the subtraction can pass zero: 10 less 25 is -15. Repeated calls
    // are harmless, as `LevelFailed` acts only once.
    if (health->currentHealth <= 0 && TopDownGameManager::ins) TopDownGameManager::ins->LevelFailed();
}

// LaserCycle

float LaserCycle::Clock() const { return Time::SinceSceneLoad() + phase; }

// The beam is lit for the first part of each round. With 2 seconds on and 3 off, clock 6 is 1
// second into a round, so it is on. Without an off time it is always on, which also avoids a
// remainder by zero.
bool LaserCycle::On() const {
    if (offSeconds <= 0) return true;
    return std::fmod(Clock(), onSeconds + offSeconds) < onSeconds;
}

// Seconds until the beam next switches. With 2 on and 3 off, clock 6 is 1 into the round and gives
// 1, and clock 9 is 4 into it and gives 5 - 4 = 1. A beam that never goes off gives infinity.
float LaserCycle::UntilChange() const {
    if (offSeconds <= 0) return std::numeric_limits<float>::infinity();
    const float at = std::fmod(Clock(), onSeconds + offSeconds);
    return at < onSeconds ? onSeconds - at : onSeconds + offSeconds - at;
}

void LaserCycle::OnUpdate() {
    if (beam && beam->ActiveSelf() != On()) beam->SetActive(On());
}

// FinishPointTrigger

void FinishPointTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !TopDownGameManager::ins) return;
    // The delayed completion is scheduled on the manager, so switching this point off next doesn't
    // stop it. It does keep the player from setting it off again.
    TopDownGameManager::ins->CharacterAnimation();
    Owner().SetActive(false);
}

} // namespace magpie
