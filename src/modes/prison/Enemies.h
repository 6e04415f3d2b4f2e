#pragma once

// The guards of the prison levels and the other hazards that cost the player health.

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace magpie {

class Animator;
class Collider;
class MeshRenderer;
class NavMeshAgent;
class RigidBody;

/// An enemy's gun: it makes a shot at its muzzle.
class CannonBehavior : public Component {
public:
    Ref<Object> m_cannonRot;
    Ref<Object> m_muzzle;
    Template m_shotPrefab;
    Ref<Object> m_guiTexture;

    void ShotLaser();
};

/// A guard that notices the player within a distance, chases it over the navigation mesh and strikes when near.
class EnemyAI : public Component {
public:
    Ref<Object> Player;
    Ref<NavMeshAgent> Agent;
    int ChasingDistance = 12;
    int AttackDistance = 2;
    bool isAlert = false;
    Ref<Animator> _anim;
    MaterialPtr DestroyedMaterial;
    Ref<Object> ExplosionAudio;
    bool Cardestroyed = false;
    std::vector<Ref<MeshRenderer>> Meshes;
    Ref<Object> Rig;
    int Factor = 4;
    std::vector<Ref<CannonBehavior>> Guns;
    /// While set (and the weapon is there) the guns fire. Closing in clears it; the attack sets it again for an
    /// enemy that has guns, so that gunners fire while they stand and fight.
    bool shooting = false;
    int Health = 10;
    float initialHealth = 10;
    Ref<Object> HealthBar; ///< Scaled by the health left; its parent is its frame.
    Ref<Object> FlameThrower;
    Ref<Object> IceCrystal;
    Template HealthReward, CashReward;
    /// The preference that marks this guard's coins as taken. Each guard pays them once for good, so that playing a
    /// level again, or leaving it halfway, is no endless source of coins; it drops health instead from then on.
    std::string rewardKey;
    int PointsReward = 0, DestoryDistance = 0;
    bool isBoss = false;
    bool isHit = false;

    /// Dies at once, whatever its health: the jump, the clap, bullets and launched shots. A guard leaves its reward
    /// where it lay.
    void KillEnemy();
    /// Costs health; at none it breaks apart.
    void Destroy(int damage);
    /// The brawl's animation event: the player flinches.
    void inflictDamage();

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnMessage(const Message& message) override;

private:
    Sequence GunLoop();
    void Recover();
    void BreakApart();
    void DropReward();
    void Chase(Vec3 goal);
    /// Stands still where it is, as long as a lesson holds the player.
    void Halt();

    Vec3 chasingTo_{1e9f};
    bool dying_ = false;
};

/// A boss's hit counter for the fist, foot and axe.
class EnemyHealth : public Component {
public:
    int health = 3;
};

/// A laser beam: touching it costs health.
class LaserDamagePrison : public Component {
public:
    float damagee = 0.02f;

    void OnTriggerEnter(Collider& other) override;
};

/// A shot that homes in on the player and costs health when it reaches it.
class AddForce : public Component {
public:
    Ref<RigidBody> rb;
    Ref<Object> player;
    Vec3 offset{0, 1, 0};

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool spent_ = false;
};

/// What a broken enemy leaves behind: health or coins, for the player to walk over.
class EnemyReward : public Component {
public:
    float health = 0; ///< Given back to the health bar.
    int coins = 0;
    /// The dropping guard's `rewardKey`: the coins are paid only while it is not yet set.
    std::string paidKey;

    void OnTriggerEnter(Collider& other) override;
    void OnUpdate() override;

private:
    bool taken_ = false;
};

} // namespace magpie
