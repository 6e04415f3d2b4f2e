#include "kits/shooter/Movement.h"

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "kits/shooter/Gun.h"
#include "kits/shooter/ShooterCharacter.h"
#include "kits/touch/TouchInput.h"

namespace magpie {

void Movement::OnCreate() {
    ShooterCharacter* own = Owner().Get<ShooterCharacter>();
    playerCharacter_ = own ? own : ShooterCharacter::ins;
}

void Movement::OnStart() {
    rigidBody_ = Owner().Require<RigidBody>();
    rigidBody_->FreezeRotation();
    // With friction it would cling to walls and kerbs instead of sliding along and over them.
    rigidBody_->friction = 0;
    capsule_ = Owner().Require<CapsuleCollider>();
    audioSource_ = Owner().GetOrAdd<AudioSource>();
    audioSource_->clip = audioClipWalking;
    audioSource_->loop = true;
}

bool Movement::Running() const { return playerCharacter_ && playerCharacter_->running; }

void Movement::OnPhysicsStep() {
    const Vec2 input = TouchInput::Move() * speedWalking;
    const Vec3 move = Owner().Rotation() * (Running() ? Vec3{0, 0, speedRunning} : Vec3{input.x, 0, input.y});
    rigidBody_->velocity = {move.x, velocityYTest, move.z};
    grounded_ = false;
}

void Movement::OnCollisionStay(const Collision&) {
    if (!capsule_ || grounded_) return;
    const Bounds bounds = capsule_->WorldBounds();
    const float radius = bounds.Extents().x - 0.01f;
    const auto hits = Physics::SphereCastAll({bounds.Center(), -kUp}, radius, bounds.Extents().y - radius * 0.5f,
                                             {layers::kAll, Triggers::Ignore});
    std::copy_n(hits.begin(), std::min(hits.size(), groundHits_.size()), groundHits_.begin());
    grounded_ = std::ranges::any_of(
        groundHits_, [&](const RaycastHit& hit) { return hit.collider && hit.collider.Get() != capsule_.Get(); });
    groundHits_ = {};
}

void Movement::OnUpdate() {
    if (playerCharacter_) equippedWeapon_ = playerCharacter_->equippedWeapon;

    const Vec3 velocity = rigidBody_->velocity;
    // A paused game keeps the last velocity, and must not keep the footsteps.
    if (grounded_ && glm::dot(velocity, velocity) > 0.1f && Time::Delta() > 0) {
        const AudioClipPtr& steps = Running() ? audioClipRunning : audioClipWalking;
        if (std::exchange(audioSource_->clip, steps) != steps) audioSource_->Stop();
        if (!audioSource_->IsPlaying()) audioSource_->Play();
    } else if (audioSource_->IsPlaying()) {
        audioSource_->Pause();
    }
}

} // namespace magpie
