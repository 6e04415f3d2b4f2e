#pragma once

// The components on a prison character that deal the damage of its powers.

#include "engine/core/Object.h"
#include "engine/core/Template.h"

#include <vector>

namespace magpie {

class Animator;
class Collider;
class ParticleEmitter;
class WeaponLauncher;

namespace prison {
/// Kills an enemy struck by a fist, foot or axe. A boss only loses one from its `EnemyHealth` until that is used
/// up. Returns whether it died; its object goes 3 s later, and a boss's death completes the level then.
bool MeleeKill(Component& striker, Object& enemy);
} // namespace prison

/// The fist or the foot: a trigger that hits enemies while its power's window is open.
class MeleeController : public Component {
public:
    Ref<Object> enemy; ///< The last one hit.
    Ref<Object> origin;
    bool isBoss = false;
    /// After a blow at a boss that stays in contact, no further blow lands through that contact until a boss dies.
    bool isHitting = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

protected:
    virtual bool WindowOpen() const = 0;
    /// Whether a kill through a staying contact pays the marker reward.
    virtual bool PaysForKills() const { return false; }

private:
    bool Strike(Collider& other);
};

/// The punch's fist.
class PunchController final : public MeleeController {
protected:
    bool WindowOpen() const override;
    bool PaysForKills() const override { return true; }
};

/// The kick's foot.
class KickController final : public MeleeController {
protected:
    bool WindowOpen() const override;
};

/// The axe's blade. Its collider is on only while the swing's animation says so, so every contact is a hit.
class AxeAttack : public Component {
public:
    Template DeathEffect;
    Ref<Object> enemy;
    bool isBoss = false;

    void OnTriggerEnter(Collider& other) override;
};

/// Switches the axe's trail and collider together, at the swing's animation events.
class AxeEnabler : public Component {
public:
    Ref<Object> _TrailFx;
    Ref<Collider> _axe; ///< Its object is the axe model.

    void EnableCollider();
    void DisableCollider();
    void OnCreate() override { DisableCollider(); }
    void OnMessage(const Message& message) override;
};

/// The jump attack: a leap whose landing kills every enemy near it.
class Hulk_rewarded_video : public Component {
public:
    inline static bool hulkrewardedbool = false;

    Ref<Animator> anim;
    std::vector<Ref<Collider>> coll; ///< What the last landing reached.
    Ref<Object> GameManager;
    std::vector<Ref<Object>> police_enemy;
    bool jump_once = false;
    float radius = 5;
    Ref<Object> MonsterJump;
    Ref<Object> jumpEffectPosition;
    Template jumpEffectOn;
    bool jump_Press = false;

    void jump_and_destroy();
    void jump_effect();
    /// Kept without a caller: the jump power's panel, which no screen of this game carries.
    void jump_panel_true() { jump_and_destroy(); }
    /// Kept without a caller: the jump power's panel, which no screen of this game carries.
    void jump_panel_false();
    /// Kept without a caller: the jump power's panel, which no screen of this game carries.
    void ShowJumpRewardedVideo() {}
    /// Kept without a caller: the jump power's panel, which no screen of this game carries.
    void UnlockJumpButtonPressed();

    void OnCreate() override;
    void OnStart() override;
    void OnMessage(const Message& message) override;
};

/// Only its radius, for scenes that mark the reach of a jump.
class JumpAttack : public Component {
public:
    int radius = 5;
};

/// The clap: a shockwave that kills the enemies around the character.
class Shockwave : public Component {
public:
    Template ShockwaveParticle;
    Ref<Animator> HulkAnim;
    bool isClapping = false;
    bool ReduceTimeScale = false;

    void ClapActionHulk();

    void OnStart() override;

private:
    void Kill();
};

/// The fireball: a throw whose animation fires the launcher's first weapon.
class Additional_monster_powers : public Component {
public:
    Ref<Object> AdditionalMonsterPowerPanel;
    Ref<Object> GameManager;
    Ref<Animator> anim;
    Ref<WeaponLauncher> weapon;

    void Monster_panel_open_level1_2();
    void firing_canon_ball();
    /// Kept without a caller: no screen of this game goes back from the monster's panel.
    void Monster_panel_open_level1_2_back();

    void OnCreate() override;
    void OnMessage(const Message& message) override;
};

/// Lets a shooter fire its launcher's first weapon with its shooting animation.
class GunHanddle : public Component {
public:
    Ref<Animator> playerAnim;
    Ref<WeaponLauncher> weapon;
    Ref<Object> prisoner;
    Ref<Object> gun, knife, knife_attack_btn, knifeEnable_btn;

    void Shoot_true();

    void OnStart() override;
};

/// The player's bullet: it looks ahead each step and kills the first enemy in its way.
class BulletScript : public Component {
public:
    bool selfDestruct = true;
    Template hitParticles;
    bool fireHit = false;
    float palyerDamage = 10;
    float enemyDamage = 10;
    Ref<Object> fireSource;
    float rayLength = 1;
    bool PlayerBullet = true;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Struck(Object& what);
};

/// Shakes its object about where it rests, for as long as `shakeDuration` lasts.
class CameraShakeMonster : public Component {
public:
    Ref<Object> camTransform;
    float shakeDuration = 1;
    float shakeAmount = 0.2f;
    float decreaseFactor = 1;
    Vec3 originalPos;
    bool ShakeContinue = false;

    void OnEnable() override;
    void OnUpdate() override;

private:
    void ShakeStep();
};

/// The flags that a character's animation events set, from the texts "true" and "false".
class AnimationEvents : public Component {
public:
    bool canSendDamage = false;
    bool gotHit = false;
    bool canShoot = false;

    void EnableDamage(std::string_view value) { canSendDamage = value == "true"; }
    void EnableHit(std::string_view value) { gotHit = value == "true"; }
    void EnableShooting(std::string_view value) { canShoot = value == "true"; }

    void OnMessage(const Message& message) override;
};

} // namespace magpie
