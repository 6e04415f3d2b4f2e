/*
 * Handles three kinds of destruction: a vault blown open on a timer, a bomb that pushes the bodies
 * around it, and a prop that shatters. The vault lists its pieces at the start and frees them when
 * the blast comes. The prop can be set off by a collision or by a trigger, and both ways meet in
 * `BreakIt`, which starts one sequence that hides the prop, spawns its fragments and scatters
 * them.
 */
#include "heist/missions/Explosives.h"

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "framework/scenes/Relays.h"
#include "heist/Switching.h"

namespace magpie {
namespace {

template <class... T>
void RemoveComponents(const Object& object) {
    // Looks up one component for each type named, in the order given, and passes over those the
    // object lacks.
    for (Component* component : {static_cast<Component*>(object.Get<T>())...})
        if (component) component->DestroyComponent();
}

} // namespace

void VaultDoorHandler::OnStart() {
    // Taken once, so bodies added below the door later are not part of the blast.
    const std::vector<RigidBody*> bodies = Owner().GetAllInChildren<RigidBody>();
    vaultRigidbodyList.assign(bodies.begin(), bodies.end());
}

void VaultDoorHandler::InvokeBlastVault() {
    Log::Info("Blast Vault");
    Schedule("ActiveBomb", 3, [this] { ActiveBomb(); });
    // Both delays count from this call. With `timeToBlast` at 8, the bomb appears at 3 and the
    // vault blows 5 seconds later.
    Schedule("BlastVault", timeToBlast, [this] { BlastVault(); });
}

void VaultDoorHandler::ActiveBomb() { Switch(explosionBombObject, true); }
void VaultDoorHandler::ActiveExplosion() { Switch(explosionObject, true); }

void VaultDoorHandler::BlastVault() {
    ActiveExplosion();
    BlastVaultLevelSix();
    if (InnerDoor) RemoveComponents<MeshRenderer, Collider, RigidBody>(*InnerDoor);
}

void VaultDoorHandler::BlastVaultLevelSix() {
    for (const Ref<RigidBody>& piece : vaultRigidbodyList) {
        if (!piece) continue;
        // A kinematic body ignores forces, so each piece has to be released before it is pushed.
        piece->isKinematic = false;
        piece->AddExplosionForce(force, kBlastOrigin, radious);
    }
}

void Bomb::Explode() {
    const Vec3 here = Owner().Position();
    const auto reach = float(radious);
    if (explodEffect) explodEffect.Instantiate(here, Owner().Rotation()).Destroy(3);
    const std::vector<Collider*> reached = Physics::OverlapSphere(here, reach);
    colider.assign(reached.begin(), reached.end());
    for (const Collider* collider : reached) {
        RigidBody* body = collider->Owner().Get<RigidBody>();
        const Vec3 direction = Normalized(here - collider->Owner().Position());
        if (body && Physics::Raycast({here, direction}, reach, {layers::kAll}))
            body->AddExplosionForce(force, here, reach);
    }
}

void Bomb::OnUpdate() {
    // Does nothing while the list is empty. `Explode` refills that list, so the repeats stop once
    // a blast reaches no collider.
    if (Time::Now() <= nextFire || colider.empty()) return;
    if (!blast) Explode();
    nextFire = Time::Now() + fireRate;
}

void BreakableObject::OnCreate() {
    // The prop takes its knocks through the collision relay, as the level's other objects take their contacts.
    ZNGS::ZNCollision::OnEnter(Owner().Require<Collider>(), [this](const Collision& collision) { Hit(collision); });
}

void BreakableObject::Hit(const Collision& collision) {
    // The speed has to exceed `durability`: at 5, a knock of exactly 5 is survived. The player's
    // touch breaks the prop at whatever speed.
    if (Length(collision.relativeVelocity) > durability || IsPlayer(collision.collider)) BreakIt();
}

void BreakableObject::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) BreakIt();
}

void BreakableObject::BreakIt() {
    // The flag is raised before the sequence starts, so a collision and a trigger entry together
    // still give one set of fragments.
    if (!std::exchange(isbroken, true)) StartSequence(Break());
}

Sequence BreakableObject::Break() {
    // The prop is hidden and not destroyed, because the sequence still needs its position and
    // plays the sound from it.
    if (auto* look = Owner().GetInChildren<MeshRenderer>()) look->SetEnabled(false);
    Owner().Require<Collider>().SetEnabled(false);
    const Ref<Object> pieces = fragments.Instantiate(Owner().Position(), Owner().Rotation());
    pieces->SetLocalScale(Owner().LocalScale() * 0.65f);
    co_await Seconds(0.1f);
    Scatter(*pieces);
    co_await Seconds(2);
    Log::Info("Level Fail");
}

void BreakableObject::Scatter(Object& pieces) {
    // Placed once more, as the pieces or the prop may have moved during the 0.1 second wait.
    pieces.SetPosition(Owner().Position());
    pieces.SetRotation(Owner().Rotation());
    // Rolled afresh for each axis: with a force of 100, a piece may get (-40, 75, 10), so the
    // pieces fly apart in different directions.
    const auto roll = [this] { return Random().Range(-explosiveForce, explosiveForce); };
    for (RigidBody* piece : pieces.GetAllInChildren<RigidBody>()) {
        piece->AddForce({roll(), roll(), roll()});
        piece->AddTorque({roll(), roll(), roll()});
    }
    // Played on the prop, so the sound does not depend on the pieces, which are removed after
    // `waitForDestroy`.
    Owner().GetOrAdd<AudioSource>().PlayOneShot(breakSound);
    if (breakEffect) {
        Object& effect = breakEffect.Instantiate(Owner().Position());
        // The effect lives for as long as its own emitter is set to run.
        effect.Destroy(effect.Require<ParticleEmitter>().settings.duration);
    }
    pieces.Destroy(waitForDestroy);
}

} // namespace magpie
