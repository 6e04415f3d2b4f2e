/*
 * Turns trigger contacts, animation events and timers into deaths among the prison's enemies.
 * Fist, foot and axe go through `MeleeKill`, which wears a boss down blow by blow, while the jump
 * and the clap use a sphere query, and bullets a ray or a trigger, to reach `KillEnemy`. The jump,
 * clap and fireball raise busy flags on the game manager, take the steering away and give both
 * back through chained schedules. The jump's blow and the fireball's shot come separately, as
 * messages matched by name.
 */
#include "modes/prison/Powers.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "framework/state/DevGameConstants.h"
#include "heist/Switching.h"
#include "kits/weapons/WeaponLauncher.h"
#include "modes/prison/Enemies.h"
#include "modes/prison/LevelController.h"
#include "modes/prison/PrisonGameManager.h"

namespace magpie {
namespace {

PrisonGameManager* Manager() { return PrisonGameManager::ins.Get(); }

bool IsEnemy(const Object& object) { return object.tag == DevGameConstants::ENEMEY_TAG; }

/// The enemy that a collider belongs to: the object that carries its `EnemyAI`, or the collider's own.
Object& EnemyOf(Collider& collider) {
    // Colliders on different parts of one enemy all lead up to the same AI, so a blow to any of
    // them counts against the whole enemy.
    if (auto* ai = collider.Owner().GetInParent<EnemyAI>()) return ai->Owner();
    return collider.Owner();
}

void KillAllNear(Vec3 centre, float radius, std::size_t atLeast) {
    const std::vector<Collider*> reached = Physics::OverlapSphere(centre, radius);
    // The threshold counts colliders of every kind, not enemies; 0 switches the test off.
    if (reached.size() < atLeast) return;
    // The victims are gathered before any is killed. An enemy with several colliders can be listed
    // more than once, and the test in the loop below passes over an entry whose AI has gone by
    // then.
    std::vector<Ref<EnemyAI>> victims;
    for (Collider* collider : reached)
        if (IsEnemy(collider->Owner()))
            if (auto* ai = EnemyOf(*collider).Get<EnemyAI>()) victims.emplace_back(ai);
    for (const Ref<EnemyAI>& victim : victims)
        if (victim) victim->KillEnemy();
}

void SetBusy(bool busy) {
    PrisonGameManager* manager = Manager();
    if (!manager) return;
    manager->SetSteering(!busy);
    // The jump, clap and fireball buttons are not in this list; their handlers refuse by the
    // manager's flags instead.
    const auto buttons = {&manager->runButton, &manager->punch, &manager->kickBtn, &manager->axeAttackButton};
    if (busy)
        PrisonGameManager::SetPressable(buttons, false);
    else
        manager->RestorePowers(buttons);
}

} // namespace

namespace prison {

bool MeleeKill(Component& striker, Object& enemy) {
    auto* ai = enemy.Get<EnemyAI>();
    if (!ai) return false;
    const bool boss = ai->isBoss;
    if (boss) {
        auto* health = enemy.Get<EnemyHealth>();
        // A boss with 3 health survives two blows, at 2 and 1, and dies at the third. A boss
        // without `EnemyHealth` dies at the first.
        if (health && --health->health > 0) return false;
    }
    SetAnimatorBool(Ref{enemy}, "isDead", true);
    if (auto* capsule = enemy.Get<CapsuleCollider>()) capsule->DestroyComponent();
    if (!boss)
        if (auto* agent = enemy.Get<NavMeshAgent>()) agent->DestroyComponent();
    // Without its AI the body is no longer a target for `MeleeKill`, so further contacts in the 3
    // s before it disappears do not count as new kills.
    ai->DestroyComponent();
    // The timer belongs to the striker, not to the body. The target is tested only for its own
    // removal, so a boss's death completes the level even if its object has already gone.
    striker.Schedule("MeleeKill", 3, [target = Ref{enemy}, boss] {
        if (target) target->Destroy();
        if (boss && Manager()) Manager()->LevelComplete();
    });
    return true;
}

} // namespace prison

// Melee

void MeleeController::OnTriggerEnter(Collider& other) {
    // The result is dropped here, so a kill at first contact pays nothing; the reward is given
    // only in the stay handler.
    if (WindowOpen()) Strike(other);
}

void MeleeController::OnTriggerStay(Collider& other) {
    // `isHitting` holds back only this handler; a new contact still strikes through
    // `OnTriggerEnter`.
    if (!WindowOpen() || isHitting) return;
    const bool died = Strike(other);
    if (isBoss && !died) isHitting = true;
    if (died && PaysForKills() && LevelController::ins) LevelController::ins->CurrencyReward();
}

bool MeleeController::Strike(Collider& other) {
    if (!IsEnemy(other.Owner())) return false;
    Object& struck = EnemyOf(other);
    const auto* ai = struck.Get<EnemyAI>();
    if (!ai) return false;
    enemy = &struck;
    isBoss = ai->isBoss;
    const bool died = prison::MeleeKill(*this, struck);
    if (died && isBoss) isHitting = false;
    return died;
}

bool PunchController::WindowOpen() const { return Manager() && Manager()->isPunchingTrue; }
bool KickController::WindowOpen() const { return Manager() && Manager()->isKickingTrue; }

void AxeAttack::OnTriggerEnter(Collider& other) {
    if (!IsEnemy(other.Owner())) return;
    // The effect is made before the AI is looked for, so any contact with a tagged object shows
    // it, even one that has no AI left.
    if (DeathEffect) DeathEffect.Instantiate(Owner().Position() + kUp).Destroy(2);
    Object& struck = EnemyOf(other);
    const auto* ai = struck.Get<EnemyAI>();
    if (!ai) return;
    enemy = &struck;
    isBoss = ai->isBoss;
    prison::MeleeKill(*this, struck);
}

void AxeEnabler::EnableCollider() {
    Switch(_TrailFx, true);
    if (_axe) _axe->SetEnabled(true);
}

void AxeEnabler::DisableCollider() {
    Switch(_TrailFx, false);
    if (_axe) _axe->SetEnabled(false);
}

void AxeEnabler::OnMessage(const Message& message) {
    if (message.name == "EnableCollider") EnableCollider();
    if (message.name == "DisableCollider") DisableCollider();
}

// The jump

void Hulk_rewarded_video::OnCreate() {
    if (!anim) anim = Owner().Get<Animator>();
}

void Hulk_rewarded_video::OnStart() {
    for (Object* enemy : Object::FindAllWithTag(DevGameConstants::ENEMEY_TAG)) police_enemy.emplace_back(enemy);
}

// The animation flag falls at 3 s, steering returns at 5 s and the manager's flags fall at 7 s, so
// for the last 2 s the character can walk while the power handlers still refuse. The killing is
// not timed here: it waits for the `jump_effect` message.
void Hulk_rewarded_video::jump_and_destroy() {
    PrisonGameManager* manager = Manager();
    if (!manager) return;
    Time::SetScale(1);
    manager->isJumpAttack = manager->isJumpPowerUp = true;
    SetBusy(true);
    jump_Press = true;
    if (anim) anim->SetBool("jumpAttack", true);
    if (manager->jumpAttack) manager->jumpAttack->Play();
    Schedule("JumpLanded", 3, [this] {
        if (anim) anim->SetBool("jumpAttack", false);
        Schedule("JumpRecovered", 2, [this] {
            SetBusy(false);
            Schedule("JumpOver", 2, [] {
                if (Manager()) Manager()->isJumpAttack = Manager()->isJumpPowerUp = false;
            });
        });
    });
}

void Hulk_rewarded_video::jump_effect() {
    // `jump_Press` is used up here, so one jump shows the effect once, though the killing below
    // runs at every message.
    if (std::exchange(jump_Press, false) && jumpEffectOn) {
        const Object& at = jumpEffectPosition ? *jumpEffectPosition : Owner();
        jumpEffectOn.Instantiate(at.Position()).Destroy(3);
    }
    // The list is filled before anything is killed, so it records what the landing reached and not
    // who survived it.
    coll.clear();
    for (Collider* collider : Physics::OverlapSphere(Owner().Position(), radius)) coll.emplace_back(collider);
    KillAllNear(Owner().Position(), radius, 0);
    if (auto* shake = Object::FindComponent<CameraShakeMonster>()) shake->shakeDuration = 0.6f;
}

void Hulk_rewarded_video::jump_panel_false() { Time::SetScale(1); }

void Hulk_rewarded_video::UnlockJumpButtonPressed() { Log::Info("UnlockJumpButtonPressed"); }

void Hulk_rewarded_video::OnMessage(const Message& message) {
    if (message.name == "jump_effect") jump_effect();
}

// The clap

void Shockwave::OnStart() {
    if (!HulkAnim) HulkAnim = Owner().Get<Animator>();
}

void Shockwave::ClapActionHulk() {
    PrisonGameManager* manager = Manager();
    if (isClapping || !manager) return;
    if (ShockwaveParticle) ShockwaveParticle.Instantiate(Owner().Position() + kUp).Destroy(3);
    isClapping = true;
    manager->isJumpAttack = manager->isClapAttacking = true;
    SetBusy(true);
    if (HulkAnim) HulkAnim->SetBool("isClapping", true);
    ReduceTimeScale = true;
    // The blow falls at 1.5 s, on its own schedule, in the middle of the clap. The animation flag
    // drops at 3 s, and the locks are lifted at 4 s.
    Schedule("ClapKill", 1.5f, [this] { Kill(); });
    Schedule("ClapDone", 3, [this] {
        if (HulkAnim) HulkAnim->SetBool("isClapping", false);
        Schedule("ClapOver", 1, [this] {
            isClapping = false;
            if (PrisonGameManager* manager = Manager()) manager->isClapAttacking = manager->isJumpAttack = false;
            SetBusy(false);
        });
    });
}

void Shockwave::Kill() {
    ReduceTimeScale = false;
    Time::SetScale(1);
    // The character's own collider is among those found, so a clap with nobody else near kills nothing.
    KillAllNear(Owner().Position(), 5, 2);
}

// The fireball

void Additional_monster_powers::OnCreate() {
    if (!GameManager) GameManager = Object::Find("GameManager", Search::IncludeInactive);
    if (!anim) anim = Owner().Get<Animator>();
    if (!weapon) weapon = Owner().GetInChildren<WeaponLauncher>(Search::IncludeInactive);
}

// Only starts the throw and holds the busy state for 1 s; the shot is fired by
// `firing_canon_ball`, when the message of that name arrives.
void Additional_monster_powers::Monster_panel_open_level1_2() {
    PrisonGameManager* manager = Manager();
    if (!manager) return;
    manager->isJumpAttack = manager->isFiring = true;
    SetBusy(true);
    if (anim) anim->SetBool("fireball_throw", true);
    Schedule("FireballOver", 1, [this] {
        if (PrisonGameManager* manager = Manager()) manager->isJumpAttack = manager->isFiring = false;
        SetBusy(false);
        if (anim) anim->SetBool("fireball_throw", false);
    });
}

void Additional_monster_powers::firing_canon_ball() {
    if (weapon) weapon->Shoot(0);
}

void Additional_monster_powers::Monster_panel_open_level1_2_back() {
    Time::SetScale(1);
    Switch(AdditionalMonsterPowerPanel, false);
}

void Additional_monster_powers::OnMessage(const Message& message) {
    if (message.name == "firing_canon_ball") firing_canon_ball();
}

// The gun

void GunHanddle::OnStart() {
    if (!weapon) weapon = Owner().GetInChildren<WeaponLauncher>(Search::IncludeInactive);
}

void GunHanddle::Shoot_true() {
    if (weapon) weapon->Shoot(0);
    SetAnimatorBool(prisoner, "is_shooting", true);
    Schedule("StopShooting", 2, [this] { SetAnimatorBool(prisoner, "is_shooting", false); });
}

void BulletScript::OnStart() {
    palyerDamage = Prefs::GetInt("CityLevel") == 1 ? 30.f : 10.f;
    // A bullet that meets nothing is removed after 3 s.
    Owner().Destroy(3);
}

void BulletScript::OnPhysicsStep() {
    if (fireHit) return;
    // Triggers are left to `OnTriggerEnter`, and the bullet's own object is skipped. Anything else
    // on these layers ends the bullet, a wall as well as an enemy.
    const QueryFilter filter{layers::kRaycastDefault, Triggers::Ignore, &Owner()};
    if (const auto hit = Physics::Raycast({Owner().Position(), Owner().Forward()}, rayLength, filter)) {
        fireHit = true;
        Struck(hit->collider->Owner());
    }
}

void BulletScript::OnTriggerEnter(Collider& other) {
    if (IsEnemy(other.Owner())) Struck(other.Owner());
}

void BulletScript::Struck(Object& what) {
    if (IsEnemy(what)) {
        Log::Error("{}", what.name);
        // Both callers pass the owner of a collider, so the lookup finds one; a new caller has to
        // keep to that, as the result is not tested.
        if (auto* ai = EnemyOf(*what.Get<Collider>()).Get<EnemyAI>()) ai->KillEnemy();
    }
    if (hitParticles) hitParticles.Instantiate(Owner().Position()).Destroy(2);
    Owner().Destroy();
}

// The camera and the animation events

void CameraShakeMonster::OnEnable() {
    if (!camTransform) camTransform = &Owner();
    // The resting place is taken again at each enabling. `ShakeStep` writes it back every frame,
    // even when no shake is running, so anything else that moves this object is overruled until
    // then.
    originalPos = camTransform->LocalPosition();
}

void CameraShakeMonster::OnUpdate() {
    ShakeStep();
    // A second step in the same frame also takes the frame's time off again, so a shake of 0.6 s
    // lasts about 0.3 s while this is set.
    if (ShakeContinue) ShakeStep();
}

void CameraShakeMonster::ShakeStep() {
    if (!camTransform) return;
    if (shakeDuration > 0) {
        // Each offset is measured from the resting place, not from the last position, so the
        // shaking never drifts away.
        camTransform->SetLocalPosition(originalPos + Random().InsideUnitSphere() * shakeAmount);
        shakeDuration -= Time::Delta() * decreaseFactor;
        return;
    }
    shakeDuration = 0;
    camTransform->SetLocalPosition(originalPos);
}

void AnimationEvents::OnMessage(const Message& message) {
    if (message.name == "EnableDamage") EnableDamage(message.text);
    if (message.name == "EnableHit") EnableHit(message.text);
    if (message.name == "EnableShooting") EnableShooting(message.text);
}

} // namespace magpie
