/*
 * Drives the body by velocity and plays looping footsteps. Each physics step sets the velocity and
 * clears `grounded`, which a contact may set again after a probe downwards. The frame update reads
 * both to choose, start or pause the loop.
 */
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
    // Without a character on its own object it follows the shared one.
    playerCharacter = own ? own : ShooterCharacter::ins;
}

void Movement::OnStart() {
    rigidBody = Owner().Require<RigidBody>();
    rigidBody->FreezeRotation();
    // With friction it would cling to walls and kerbs instead of sliding along and over them.
    rigidBody->friction = 0;
    capsule = Owner().Require<CapsuleCollider>();
    audioSource = Owner().GetOrAdd<AudioSource>();
    audioSource->clip = audioClipWalking;
    audioSource->loop = true;
}

bool Movement::Running() const { return playerCharacter && playerCharacter->running; }

void Movement::OnPhysicsStep() {
    const Vec2 input = TouchInput::Move() * speedWalking;
    const Vec3 move = Owner().Rotation() * (Running() ? Vec3{0, 0, speedRunning} : Vec3{input.x, 0, input.y});
    // Replaces the vertical part too, so nothing that gravity or a push added to it carries over.
    rigidBody->velocity = {move.x, velocityYTest, move.z};
    grounded = false;
}

void Movement::OnCollisionStay(const Collision&) {
    if (!capsule || grounded) return;
    const Bounds bounds = capsule->WorldBounds();
    const float radius = bounds.Extents().x - 0.01f;
    // With extents of 0.5 and 1, the radius is 0.49 and the cast 0.755 long, so the sphere reaches
    // about 0.25 below the feet.
    const auto hits = Physics::SphereCastAll({bounds.Center(), -kUp}, radius, bounds.Extents().y - radius * 0.5f,
                                             {layers::kAll, Triggers::Ignore});
    // Up to eight hits are kept. Unfilled entries have no collider, and the test below passes over
    // them.
    std::copy_n(hits.begin(), std::min(hits.size(), groundHits.size()), groundHits.begin());
    grounded = std::ranges::any_of(
        groundHits, [&](const RaycastHit& hit) { return hit.collider && hit.collider.Get() != capsule.Get(); });
    groundHits = {};
}

void Movement::OnUpdate() {
    if (playerCharacter) equippedWeapon = playerCharacter->equippedWeapon;

    const Vec3 velocity = rigidBody->velocity;
    // A paused game keeps the last velocity, and must not keep the footsteps.
    if (grounded && glm::dot(velocity, velocity) > 0.1f && Time::Delta() > 0) {
        const AudioClipPtr& steps = Running() ? audioClipRunning : audioClipWalking;
        // The exchange yields the previous clip. Stopping on a change lets the next line start the
        // new loop.
        if (std::exchange(audioSource->clip, steps) != steps) audioSource->Stop();
        if (!audioSource->IsPlaying()) audioSource->Play();
    } else if (audioSource->IsPlaying()) {
        audioSource->Pause();
    }
}

} // namespace magpie
