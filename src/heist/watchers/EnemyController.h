#pragma once

#include "engine/physics/Physics.h"
#include "heist/Switching.h"

namespace magpie {

class Animator;
class AudioSource;
class WaypointWalker;

/// A guard: walks its route, and stops to aim at a player who enters the cone among its children. With no animator
/// or walker it is the watcher behind a security camera.
class EnemyController : public Component {
public:
    enum class EnemyState { Idle, Walk, Run };

    bool DisableLookAt = false;
    float alertSpeed = 0.008f; ///< How much of the player's meter each physics step in the cone takes.
    Ref<AudioSource> audioSource;
    std::vector<int> gameLevel;
    EnemyState enemyState = EnemyState::Idle;
    Ref<Animator> animator;
    Ref<Object> detectionTriangle;  ///< The cone's picture, not its trigger.
    Ref<Object> detectionIndicator; ///< The alert sign.
    Ref<WaypointWalker> splineMove;

    // The aim ray
    LayerMask hitLayer = layers::kRaycastDefault;
    Ref<Object> rayCastPoint;
    float rayCastTime = 2;
    int rayCastRange = 5;
    int allowedHits = 2;
    int currentHits = 0;
    std::optional<RaycastHit> hit;
    bool PlayerCaught = false;

    Ref<Object> target;
    bool onDetectionArea = false;
    bool isDead = false;

    void OnDetectionAreaEnter(Object& player);
    void OnDetectionAreaExit();
    /// Stands down and walks on.
    void ChangeIndicatorState();
    /// Kept without a caller: a watcher state that no patrol of this game enters.
    void IdelState(float delay);
    void WalkState() { SetWalking(true); }
    void PlayerDetectionReward();
    /// The player's meter has run out in this guard's view.
    void CatchingPlayer();
    void RevivePanel();
    void Reward() {}
    void Die();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void SetWalking(bool walking);
    void SetAiming(bool aiming);
    void CastAimRay();
    void ComputeAllowedHits();

    ObjectList hiddenForArrest_;
};

} // namespace magpie
