/*
 * Runs a guard's alarm cycle. A player entering the detection area stops the walk, raises the
 * indicator and starts a repeating aim ray; leaving it schedules a stand-down that a return
 * cancels. Ray hits on the player add up in currentHits, and one more than allowedHits sets
 * PlayerCaught. CatchingPlayer is a separate route that reports the arrest to GamePlayManager and
 * hides objects which PlayerDetectionReward shows again. Once Die has set isDead, these reactions
 * are closed off.
 */
#include "heist/watchers/EnemyController.h"

#include "economy/experience/XPManager.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "framework/events/EventHandler.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/SelectedMode.h"
#include "heist/watchers/ViewCone.h"
#include "kits/waypoints/WaypointWalker.h"

namespace magpie {
namespace {

// These names tie each timer to its cancellation, so scheduling and cancelling must go through the
// same constant.
constexpr const char* kAimRay = "CastAimRay";
constexpr const char* kStandDown = "ChangeIndicatorState";

} // namespace

void EnemyController::OnEnable() {
    // The names stand in the order of EnemyState, whose value is the index: Walk is 1 and picks
    // "Walk". A new state needs its entry here too.
    if (animator) animator->SetBool(std::array{"Idle", "Walk", "Run"}[std::size_t(enemyState)], true);
    PlayerCaught = false;
    ComputeAllowedHits();
    EventHandler::OnPlayerDetectionReward.AddListener(*this, &EnemyController::PlayerDetectionReward);
}

void EnemyController::OnDisable() {
    EventHandler::OnPlayerDetectionReward.RemoveListener(*this, &EnemyController::PlayerDetectionReward);
}

void EnemyController::OnStart() {
    // The first two outdoor levels are for learning the controls.
    const bool offDuty = StoredMode() == SelectedMode::OutdoorTheft && DevGameConstants::levelNumber < 2;
    // Outside numbered levels the active state is left as the scene has it.
    if (PlayingNumberedLevel()) Owner().SetActive(!offDuty);
    if (GamePlayManager::instance)
        GamePlayManager::instance->onRevived.Add(*this, &EnemyController::PlayerDetectionReward);
}

void EnemyController::ComputeAllowedHits() {
    const int level = XPManager::instance ? XPManager::instance->GetPlayerLockPickLevel() : 0;
    // Each five levels of the skill allow one more hit, up to five: levels 1 to 5 give 1, level 6
    // gives 2, and 21 upwards gives 5. At level 0 the configured value stays.
    if (level > 0) allowedHits = std::min((level + 4) / 5, 5);
}

void EnemyController::OnUpdate() {
    if (isDead) return;
    // Looking at the player's ground position raised to the guard's own height turns the guard
    // without tilting it.
    if (onDetectionArea && !DisableLookAt && target)
        Owner().LookAt(Flat(target->Position()) + kUp * Owner().Position().y);
    if (GamePlayManager::instance && std::exchange(GamePlayManager::instance->resetEnemy, false))
        PlayerDetectionReward();
}

void EnemyController::OnDetectionAreaEnter(Object& player) {
    const GameStatus status = DevGameConstants::missionStatus;
    if (isDead || status == GameStatus::Completed || status == GameStatus::Failed) return;
    // A player back within three seconds would otherwise lose the alert to the stand-down still
    // pending from the last exit.
    CancelScheduled(kStandDown);
    Switch(detectionIndicator, true);
    SetAiming(true);
    onDetectionArea = true;
    target = player;
    // After an exit the ray timer runs on until the stand-down, so a quick return would start a
    // second one beside it.
    CancelScheduled(kAimRay);
    ScheduleRepeating(kAimRay, 0, rayCastTime, [this] { CastAimRay(); });
}

void EnemyController::OnDetectionAreaExit() {
    onDetectionArea = false;
    target = nullptr;
    // The sign and the aiming pose linger for three seconds; meanwhile the rays do nothing, since
    // CastAimRay checks onDetectionArea first.
    Schedule(kStandDown, 3, [this] { ChangeIndicatorState(); });
}

void EnemyController::ChangeIndicatorState() {
    Switch(detectionIndicator, false);
    // A stand-down still pending when the guard dies must not set the body walking again.
    if (!isDead) SetAiming(false);
    CancelScheduled(kAimRay);
}

void EnemyController::SetWalking(bool walking) {
    // A watcher without a walker has neither a route nor a walking pose to change.
    if (!splineMove) return;
    walking ? splineMove->Resume() : splineMove->Pause();
    if (animator) animator->SetBool("Walk", walking);
}

void EnemyController::SetAiming(bool aiming) {
    SetWalking(!aiming);
    if (!splineMove || !animator) return;
    animator->SetBool("taser", aiming);
    animator->SetBool("idleaim", aiming);
}

void EnemyController::IdelState(float delay) {
    SetWalking(false);
    Schedule("WalkState", delay, [this] { WalkState(); });
}

void EnemyController::CastAimRay() {
    if (DevGameConstants::missionStatus == GameStatus::Completed || !onDetectionArea || !rayCastPoint) return;
    hit = Physics::Raycast({rayCastPoint->Position(), rayCastPoint->Forward()}, float(rayCastRange), {hitLayer});
    // The order matters: a hit is counted only once the ray has struck the player. With two
    // allowed and a ray every 2 seconds, a player who stays in line is caught by the third, about
    // 4 seconds after the first.
    if (!hit || !IsPlayer(*hit->collider) || ++currentHits <= allowedHits) return;
    Log::Info("Level Fail");
    PlayerCaught = true;
    CancelScheduled(kAimRay);
}

// Both the reward event and the manager's revive lead here, so it has to bear being run twice.
void EnemyController::PlayerDetectionReward() {
    if (isDead) return;
    ComputeAllowedHits();
    onDetectionArea = false;
    target = nullptr;
    ChangeIndicatorState();
    // Emptying the list while showing its objects leaves a repeated call nothing to switch.
    Switch(std::exchange(hiddenForArrest_, {}), true);
    if (GamePlayManager::instance) Switch(GamePlayManager::instance->revivePanel, false);
}

void EnemyController::CatchingPlayer() {
    // Once the level is decided, a further catch is ignored, so two guards cannot both make the
    // arrest.
    if (isDead || !GamePlayManager::instance || GamePlayManager::instance->Decided()) return;
    Log::Info("Captured By Guard {}", Owner().name);
    // Whatever is hidden for the arrest has to go into this list, as only its entries are shown
    // again after a revive.
    if (const auto* fan = Owner().GetInChildren<ViewFan>()) hiddenForArrest_.emplace_back(fan->Owner());
    if (audioSource) hiddenForArrest_.emplace_back(audioSource->Owner());
    GamePlayManager::instance->OnPalyerGetCaught();
    Switch(hiddenForArrest_, false);
}

void EnemyController::RevivePanel() { GamePlayManager::instance->RevivePanel(); }

void EnemyController::Die() {
    // The exchange lets the death run once, however often it is called.
    if (std::exchange(isDead, true)) return;
    Switch({detectionTriangle, detectionIndicator}, false);
    Switch(Ref{Owner().GetInChildren<ViewCone>()}, false);
    if (animator) animator->SetBool("fall", true);
    if (splineMove) splineMove->Pause();
    Owner().tag = "Untagged";
    if (auto* world = Object::FindComponent<IOpenWorld>()) world->PlayEnemyDeathSound();
    Schedule("Vanish", 3, [this] {
        // The world is looked up afresh because it may have gone in the three seconds since the
        // death sound.
        if (auto* world = Object::FindComponent<IOpenWorld>()) world->DeathParticles(Owner());
        Owner().SetActive(false);
    });
}

} // namespace magpie
