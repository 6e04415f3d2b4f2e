/*
 * Drives a guard that chases by sight and hits at close range. Creation gathers the components and
 * hooks the fall to the health's death event. Each update then looks for a living player, decides
 * on the chase, and turns, steps and strikes. Sight matters only for starting a chase: once begun,
 * it lasts until the player is dead, inactive or gone, or the enemy itself falls.
 */
#include "kits/topdown/SimpleEnemy.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "kits/topdown/Health.h"
#include "kits/topdown/TopDownCharacter.h"

namespace magpie {
namespace {

// Both ends are raised 1.2 above the origins, so scenery that stays below that line does not hide
// the player.
bool InSight(const Object& from, const Object& target) {
    const Vec3 eye = from.Position() + kUp * 1.2f, aim = target.Position() + kUp * 1.2f;
    return !Physics::Linecast(eye, aim, Physics::kScenery).has_value();
}

} // namespace

void SimpleEnemy::OnCreate() {
    controller_ = Owner().Get<CharacterController>();
    health_ = Owner().Require<Health>();
    if (!animator) animator = Owner().GetInChildren<Animator>();
    home_ = Owner().Position();
    health_->onDeath.Add([this] { Fall(); });
}

void SimpleEnemy::OnUpdate() {
    if (fallen_) return;
    cooldown_ = std::max(0.f, cooldown_ - Time::Delta());
    TopDownCharacter* player = TopDownCharacter::ins.Get();
    Health* target = player && player->ActiveAndEnabled() ? player->Owner().Get<Health>() : nullptr;
    if (!target || target->IsDead()) {
        chasing_ = false;
        return;
    }
    const Vec3 way = Flat(player->Owner().Position() - Owner().Position());
    const float distance = Length(way);
    // The cheap distance test comes first, so the line is cast only for a player in range.
    if (!chasing_) chasing_ = distance < sightRange && InSight(Owner(), player->Owner());
    if (!chasing_) return;

    if (distance > 0.01f) Owner().SetEulerAngles({0, YawOf(way), 0});
    // Stops a little inside striking range: with a reach of 1.1 it can strike from 1.1 but keeps
    // closing in until 0.88, so a small step back does not put the player out of reach.
    const Vec3 step = distance > reach * 0.8f ? Normalized(way) * speed : Vec3{};
    if (controller_) controller_->SimpleMove(step);
    if (distance <= reach && cooldown_ <= 0) Strike(*target);
}

void SimpleEnemy::Strike(Health& target) {
    cooldown_ = attackInterval;
    if (animator) {
        animator->SetBool("isPunching", true);
        Schedule("EndBlow", 0.3f, [this] {
            // Checked again, because the animator may be gone by the time this runs.
            if (animator) animator->SetBool("isPunching", false);
        });
    }
    if (blowSound) AudioSource::PlayAt(blowSound, Owner().Position());
    target.currentHealth -= damage;
    // Must follow the subtraction, since it clamps the new value and raises the events; the bar
    // comes last to show the clamped result.
    target.ReduceHealth();
    target.UpdateHealthBar();
}

void SimpleEnemy::Fall() {
    fallen_ = true;
    chasing_ = false;
    Owner().tag = "Untagged";
    if (fallSound) AudioSource::PlayAt(fallSound, Owner().Position());
    if (controller_) controller_->SetEnabled(false);
    if (animator) {
        animator->SetBool("isPunching", false);
        animator->SetBool("isDead", true);
    }
}

} // namespace magpie
