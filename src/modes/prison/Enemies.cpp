/*
 * Drives the prison guards and hazards and settles the damage that passes between them and the
 * player. The player's health is a slider on PrisonGameManager: CostHealth lowers it, and callers
 * report the failed level when it runs out, after checking that no outcome is decided yet. Each
 * frame a guard either chases or attacks, and its separate gun sequence merely polls the
 * `shooting` flag that this sets. A guard ends by falling or by breaking apart, both in delayed
 * steps, and may leave a pickup that carries its reward key.
 */
#include "modes/prison/Enemies.h"

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/animation/Animator.h"
#include "engine/device/Device.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/state/DevGameConstants.h"
#include "heist/Switching.h"
#include "modes/prison/LevelController.h"
#include "modes/prison/PrisonGameManager.h"

namespace magpie {
namespace {

PrisonGameManager* Manager() { return PrisonGameManager::ins.Get(); }

/// How wide a homing shot is when it meets a wall.
constexpr float kShotRadius = 0.12f;

bool IsPlayerObject(const Object& object) { return object.tag == DevGameConstants::PLAYER_TAG; }

/// Takes health from the player; true when none is left.
bool CostHealth(float amount, PrisonGameManager::Hurt by) {
    PrisonGameManager* manager = Manager();
    if (!manager || !manager->playerHealth) return false;
    // The cause is noted before the health drops, so it is already in place when a caller goes on
    // to LevelFailed.
    manager->lastHurt = by;
    Slider& health = *manager->playerHealth;
    health.SetValue(health.Value() - amount);
    return health.Value() <= 0;
}

} // namespace

void CannonBehavior::ShotLaser() {
    if (!m_shotPrefab) return;
    const Object& muzzle = m_muzzle ? *m_muzzle : Owner();
    m_shotPrefab.Instantiate(muzzle.Position(), muzzle.Rotation());
}

// The enemy

void EnemyAI::OnStart() {
    if (Manager()) Manager()->enemies.emplace_back(&Owner());
    // The full health is the divisor for the bar's scale in Destroy.
    initialHealth = float(Health);
    Agent = Owner().Get<NavMeshAgent>();
    _anim = Owner().Get<Animator>();
    Meshes.clear();
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) Meshes.emplace_back(renderer);
    Player = Object::FindWithTag(DevGameConstants::PLAYER_TAG);
    StartSequence(GunLoop());
}

// After five seconds of grace, all guns fire together about once a second for as long as the
// conditions hold. Destroy removes the flame thrower, which silences the guns as well.
Sequence EnemyAI::GunLoop() {
    co_await Seconds(5);
    while (true) {
        const bool firing =
            !Cardestroyed && shooting && FlameThrower && !(Manager() && Manager()->LessonHoldsControls());
        if (firing) {
            for (const Ref<CannonBehavior>& gun : Guns)
                if (gun) gun->ShotLaser();
            co_await Seconds(0.5f);
            co_await Seconds(0.5f);
        }
        // Without this wait a guard that is not firing would spin here and never give control
        // back.
        co_await EndOfFrame();
    }
}

void EnemyAI::OnUpdate() {
    PrisonGameManager* manager = Manager();
    if (!manager || manager->isLevelEnd || Cardestroyed || dying_) return;
    if (manager->LessonHoldsControls()) return Halt();
    if (!Player || !Player->ActiveInHierarchy()) return;

    const Vec3 here = Owner().Position(), there = Player->Position();
    const float distance = Distance(here, there);
    // Nothing in this class clears the alert. With the default distances a player 15 away is
    // ignored, one at 11 is chased, and one who then runs to 20 is still chased.
    if (distance < float(ChasingDistance)) isAlert = true;
    if (!isAlert) return;

    if (distance < float(AttackDistance)) {
        if (_anim) {
            _anim->SetBool("isRunning", false);
            _anim->SetBool("isFiring", true);
        }
        if (!Guns.empty()) shooting = true;
        // `isHit` stays set until Recover clears it, which limits a guard in reach to one point of
        // damage about every four seconds.
        if (!isHit && !manager->OutcomeDecided()) {
            Switch(manager->hitEffect, true);
            if (CostHealth(1, PrisonGameManager::Hurt::Guard)) manager->LevelFailed();
            isHit = true;
            Recover();
        }
        if (Agent) Agent->isStopped = true;
    } else {
        if (Agent) {
            Agent->isStopped = false;
            Chase(there);
        }
        if (_anim) {
            _anim->SetBool("isRunning", true);
            _anim->SetBool("isFiring", false);
            _anim->SetBool("punchidle", false);
        }
        shooting = false;
    }
    // The target is taken at the guard's own height, so it turns without tilting up or down.
    Owner().LookAt({there.x, here.y, there.z});
}

// Leaves `shooting` as it was; GunLoop checks for the lesson itself.
void EnemyAI::Halt() {
    if (Agent) Agent->isStopped = true;
    if (_anim) {
        _anim->SetBool("isRunning", false);
        _anim->SetBool("isFiring", false);
    }
}

// Needs an agent, which OnUpdate has checked. The lead is measured from the last planned goal, so
// small moves add up: two steps of 0.4 the same way make 0.8 and bring a new path. The far
// starting value of `chasingTo_` makes the first call plan.
void EnemyAI::Chase(Vec3 goal) {
    // Planning again is dear; the player seldom gets far in the time that a small lead takes to build up.
    if (Distance(goal, chasingTo_) < 0.6f && Agent->HasPath()) return;
    chasingTo_ = goal;
    Agent->SetDestination(goal);
}

// The hit effect goes off after one second and the next strike is allowed three seconds later.
void EnemyAI::Recover() {
    Schedule("HitRecovery", 1, [this] {
        if (Manager()) Switch(Manager()->hitEffect, false);
        if (_anim) _anim->SetBool("punchidle", true);
        Schedule("HitReady", 3, [this] {
            isHit = false;
            if (_anim) _anim->SetBool("punchidle", false);
        });
    });
}

void EnemyAI::OnDisable() {
    // A guard disabled within a second of its strike might not get to Recover's switch-off, so the
    // shared effect is cleared here too.
    if (Manager()) Switch(Manager()->hitEffect, false);
}

void EnemyAI::inflictDamage() {
    if (Player)
        if (auto* animator = Player->Get<Animator>()) animator->SetTrigger("GetHit");
}

void EnemyAI::OnMessage(const Message& message) {
    if (message.name == "inflictDamage") inflictDamage();
    if (message.name == "ApplyDamage") KillEnemy();
}

void EnemyAI::KillEnemy() {
    // The body lies for three seconds before it goes, and a second hit in that time must not
    // schedule the ending again.
    if (std::exchange(dying_, true)) return;
    if (_anim) _anim->SetBool("isDead", true);
    if (auto* capsule = Owner().Get<CapsuleCollider>()) capsule->DestroyComponent();
    if (Agent) Agent->isStopped = true;
    // The component goes with its object, so the object's own schedule carries the boss's news.
    const bool boss = isBoss;
    Schedule("Killed", 3, [this, boss] {
        if (boss && Manager()) Manager()->LevelComplete();
        // A boss's fall ends the level, which leaves no time to pick anything up.
        if (!boss) DropReward();
        Owner().Destroy();
    });
}

// Wears the guard down, unlike `Owner().Destroy()`, which removes the object. From a health of 10,
// a damage of 4 leaves 6 and a bar at 0.6; a further 8 stops at 0. A hit also alerts a guard that
// had not noticed the player.
void EnemyAI::Destroy(int damage) {
    if (Cardestroyed || dying_) return;
    isAlert = true;
    Health = std::max(0, Health - damage);
    if (HealthBar) HealthBar->SetLocalScale({1, 1, initialHealth > 0 ? float(Health) / initialHealth : 0});
    if (Health > 0) return;

    if (_anim) {
        _anim->SetBool("isRunning", false);
        _anim->SetBool("isFiring", false);
        _anim->SetBool("isDead", true);
    }
    if (HealthBar && HealthBar->Parent()) HealthBar->Parent()->SetActive(false);
    if (FlameThrower) FlameThrower->Destroy();
    // From here OnUpdate, GunLoop and further damage all pass this guard by while the delayed
    // steps play out.
    Cardestroyed = true;
    for (Collider* collider : Owner().GetAllInChildren<Collider>(Search::IncludeInactive)) collider->DestroyComponent();
    Switch(IceCrystal, true);
    if (Agent) Agent->speed = 0;
    Schedule("BreakApart", 0.8f, [this] { BreakApart(); });
}

// The reward follows half a second after this and the object goes five seconds later, so a guard
// is gone 0.8 + 0.5 + 5 = 6.3 seconds after the last hit.
void EnemyAI::BreakApart() {
    if (Agent) Agent->DestroyComponent();
    for (const Ref<MeshRenderer>& renderer : Meshes) {
        if (!renderer) continue;
        Object& piece = renderer->Owner();
        auto& body = piece.GetOrAdd<RigidBody>();
        piece.Add<BoxCollider>(Vec3{0.5f, 1.7f, 0.4f}, Vec3{0, 0.85f, 0});
        // Pieces fly sideways in any direction but never downwards; with a factor of 4 the upward
        // part lies between 0 and 4.
        body.AddForce(Vec3{Random().Range(-1.f, 1.f), Random().Range(0.f, 1.f), Random().Range(-1.f, 1.f)} *
                          float(Factor),
                      ForceMode::Impulse);
        if (DestroyedMaterial) renderer->SetMaterial(DestroyedMaterial);
        Log::Info("Force Added : {}", piece.name);
    }
    Schedule("DropReward", 0.5f, [this] {
        Switch(IceCrystal, false);
        DropReward();
        // A boss that breaks apart has been beaten as surely as one that falls.
        if (isBoss && Manager()) Manager()->LevelComplete();
        Owner().Destroy(5);
    });
}

// About half the drops are health, and all of them once this guard's coins are taken. If the
// chosen template is unset nothing drops, with no fallback to the other.
void EnemyAI::DropReward() {
    const bool coinsTaken = !rewardKey.empty() && Prefs::GetInt(rewardKey) == 1;
    const bool health = Random().Range(0, 100) < 50 || coinsTaken;
    const Template& reward = health ? HealthReward : CashReward;
    if (!reward) return;
    Object& drop = reward.Instantiate(Flat(Owner().Position()) + Vec3{0, 0.05f, 0});
    // The key is marked on pickup and not here, so coins left lying can be dropped again another
    // time.
    if (auto* pickup = drop.Get<EnemyReward>()) pickup->paidKey = rewardKey;
}

// The hazards

void LaserDamagePrison::OnTriggerEnter(Collider& other) {
    // The cost falls on entering the beam, not for the time spent in it.
    if (!IsPlayerObject(other.Owner())) return;
    PrisonGameManager* manager = Manager();
    if (!manager || !manager->playerHealth || manager->OutcomeDecided()) return;
    Device::Current().Vibrate();
    if (manager->playerHealth->Value() == 0) return;
    const bool dead = CostHealth(damagee, PrisonGameManager::Hurt::Laser);
    SetAnimatorBool(Ref{other.Owner()}, "hit", true);
    // A death by laser is an outcome like any other, so nothing can complete the level after it.
    if (dead) manager->LevelFailed();
}

void AddForce::OnStart() {
    rb = Owner().Get<RigidBody>();
    player = Object::FindWithTag(DevGameConstants::PLAYER_TAG);
}

void AddForce::OnPhysicsStep() {
    if (spent_ || !player || !player->ActiveInHierarchy()) return;
    const Vec3 here = Owner().Position(), aim = player->Position() + offset;
    const Vec3 way = aim - here;
    // Moves one metre a step, or less when nearer: from 0.4 away it moves 0.4 and lands on the aim
    // instead of overshooting.
    const float stride = std::min(Length(way), 1.f);
    if (stride <= 0) return;
    // A metre a step is more than a wall is thick, so the overlap at the end of the step alone would let the shot
    // through: the stride is swept against the scenery first.
    static constexpr QueryFilter kWalls{layers::kRaycastDefault &
                                            ~layers::Mask(layers::kPlayer, layers::kCharacter, layers::kVehicle),
                                        Triggers::Ignore};
    QueryFilter filter = kWalls;
    filter.ignore = &Owner();
    const auto hit = Physics::SphereCast({here, way}, kShotRadius, stride, filter);
    if (hit && !IsPlayerObject(hit->collider->Owner())) {
        Owner().SetPosition(here + Normalized(way) * hit->distance);
        // The shot lingers for 0.15 seconds at the wall, and this keeps it from moving on or
        // hurting the player meanwhile.
        spent_ = true;
        Owner().Destroy(0.15f);
        return;
    }
    Owner().SetPosition(here + Normalized(way) * stride);
}

// Trigger volumes do not stop a shot, and `spent_` lets it cost health only once even if it
// touches several colliders.
void AddForce::OnTriggerEnter(Collider& other) {
    // Only the player is hurt; walls and guards merely stop the shot.
    if (spent_ || other.isTrigger) return;
    spent_ = true;
    Owner().Destroy(0.15f);
    if (!IsPlayerObject(other.Owner())) return;
    PrisonGameManager* manager = Manager();
    if (!manager || manager->OutcomeDecided()) return;
    SetAnimatorBool(Ref{other.Owner()}, "hit", true);
    if (CostHealth(1, PrisonGameManager::Hurt::Shot)) manager->LevelFailed();
}

void EnemyReward::OnUpdate() { Owner().Rotate({0, 120 * Time::Delta(), 0}); }

void EnemyReward::OnTriggerEnter(Collider& other) {
    // The player test comes first, so a guard that walks over the pickup does not use it up.
    if (!IsPlayerObject(other.Owner()) || std::exchange(taken_, true)) return;
    PrisonGameManager* manager = Manager();
    if (manager && manager->playerHealth && health > 0 && !manager->OutcomeDecided())
        manager->playerHealth->SetValue(manager->playerHealth->Value() + health);
    // An empty key never counts as paid, so such a pickup pays each time. Once the outcome is
    // decided health is no longer given, but coins still are.
    const bool paidBefore = !paidKey.empty() && Prefs::GetInt(paidKey) == 1;
    if (coins > 0 && !paidBefore) {
        if (!paidKey.empty()) Prefs::SetInt(paidKey, 1);
        prison::PayCoins(coins);
    }
    Owner().Destroy();
}

} // namespace magpie
