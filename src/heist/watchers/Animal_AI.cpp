/*
 * Drives a guard animal that, in each frame with a target, either chases the player or heads home,
 * and sets its turn, step, bark and animation to match. StartWait supplies the target, and until
 * then OnUpdate does nothing. Contacts with fire add up in enemypower until they set kill, which
 * ends the chasing. A revive puts the animal back home and holds off the chase through calmUntil_.
 */
#include "heist/watchers/Animal_AI.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "heist/flow/GamePlayManager.h"

namespace magpie {
namespace {

constexpr int kHitsToKill = 10;
constexpr float kCalmAfterRevive = 6; ///< Seconds.

} // namespace

void Animal_AI::OnStart() {
    initialPos = Owner().Position();
    // Left at the player's heels, it would catch them again at once; so it goes home, and lies low for a while.
    if (GamePlayManager::instance)
        GamePlayManager::instance->onRevived.Add(*this, [this] {
            Owner().SetPosition(initialPos);
            calmUntil_ = Time::Now() + kCalmAfterRevive;
        });
    StartSequence(StartWait());
}

Sequence Animal_AI::StartWait() {
    // The player is read from the manager once, after this wait, so a player object replaced later
    // would not be picked up here.
    co_await Seconds(0.2f);
    // Outside a level there is nobody to chase.
    if (GamePlayManager::instance) target = GamePlayManager::instance->player;
    co_await Seconds(1);
    startwaitbool = true;
}

void Animal_AI::OnUpdate() {
    if (!target) return;
    const bool smellsPlayer =
        target->ActiveInHierarchy() && Distance(target->Position(), Owner().Position()) < float(range);
    smellsPlayer && !kill && Time::Now() >= calmUntil_ ? Chase() : GoHome();
    if (enemypower < kHitsToKill) return;
    // This branch runs in every frame until the object goes, and the exchange makes sure its
    // removal is requested only once.
    if (!std::exchange(kill, true)) Owner().Destroy(5);
    anim->SetBool("isDead", true);
    // Must follow the chase or the walk home, whose animation flags from this same frame it
    // overrides.
    Animate(false, false, false);
}

void Animal_AI::Chase() {
    // Relies on a manager being there: StartWait sets a target only when one exists.
    const GamePlayManager& level = *GamePlayManager::instance;
    Bark(!level.pause && !level.complete && !level.fail && !level.revive && !level.Decided());
    Face(target->Position());
    // Height is left out here, though it counts towards range in OnUpdate. A player 3 metres up
    // and 1 metre aside is about 3.2 away, thus in range, and already close enough to attack.
    const bool closeEnough = Length(Flat(target->Position() - Owner().Position())) <= near;
    if (!closeEnough) Step();
    Animate(false, !closeEnough, closeEnough);
}

void Animal_AI::GoHome() {
    Bark(false);
    // The metre of slack lets it settle near home instead of stepping back and forth over the
    // exact spot.
    const bool away = Distance(Owner().Position(), initialPos) > 1;
    if (away) {
        Face(initialPos);
        Step();
    }
    Animate(!away, away, false);
}

// Both count frames, not time, so they must hold still themselves while the game is paused.

void Animal_AI::Face(Vec3 point) {
    // Turning by a share slows as it closes in: at 0.1, a turn of 90 degrees makes 9 in the first
    // frame and 8.1 in the next.
    if (Time::Delta() > 0)
        Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(Flat(point - Owner().Position())), rootationspeed));
}

void Animal_AI::Step() {
    if (Time::Delta() <= 0) return;
    // A controller is also pushed down by as much as it moves forward, which keeps it on ground
    // that slopes away.
    if (auto* body = Owner().Get<CharacterController>())
        body->Move((Owner().Forward() - kUp) * walkspeed);
    else
        Owner().Translate(kForward * walkspeed);
}

void Animal_AI::Animate(bool idle, bool walk, bool swing) {
    anim->SetBool("isIdle", idle);
    anim->SetBool("isWalk", walk);
    anim->SetBool("isSwing", swing);
}

void Animal_AI::Bark(bool barking) {
    if (audio) audio->SetEnabled(barking);
}

void Animal_AI::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == "fire") ++enemypower;
}

void Animal_AI::CatchingPlayer() {
    if (kill) return;
    Log::Info("Captured By dog {}", Owner().name);
    GamePlayManager::instance->OfferRevive(eRewardType::OnPlayerDetection);
    Bark(false);
}

} // namespace magpie
