/*
 * Turns the engine's contact hooks into calls to stored actions. Registering through `ZNTrigger`
 * or `ZNCollision` finds or adds a relay component on the collider's owner and sets one of its
 * actions; a later contact reaches that component, which passes it on through `Relay`.
 */
#include "framework/scenes/Relays.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace magpie::ZNGS {
namespace {

/// Takes a copy, since an action may replace itself.
template <class Contact>
void Relay(std::function<void(Contact&)> action, Contact& contact) {
    // A phase without an action is skipped, as calling an empty `std::function` would throw.
    if (action) action(contact);
}

// The relay belongs to the object and not to the collider: two colliders with one owner share it,
// so the second registration for a phase replaces the first.
QVTrigger& TriggerRelay(Collider& collider) { return collider.Owner().GetOrAdd<QVTrigger>(); }
QVCollision& CollisionRelay(Collider& collider) { return collider.Owner().GetOrAdd<QVCollision>(); }

} // namespace

void QVTrigger::OnTriggerEnter(Collider& other) { Relay(enter, other); }
void QVTrigger::OnTriggerStay(Collider& other) { Relay(stay, other); }
void QVTrigger::OnTriggerExit(Collider& other) { Relay(exit, other); }

// `Contact` is deduced as `const Collision` here, which lets one template serve both kinds of
// action.
void QVCollision::OnCollisionEnter(const Collision& collision) { Relay(enter, collision); }
void QVCollision::OnCollisionStay(const Collision& collision) { Relay(stay, collision); }
void QVCollision::OnCollisionExit(const Collision& collision) { Relay(exit_, collision); }

void ZNTrigger::OnEnter(Collider& collider, TriggerAction action) { TriggerRelay(collider).enter = std::move(action); }
void ZNTrigger::OnStay(Collider& collider, TriggerAction action) { TriggerRelay(collider).stay = std::move(action); }
void ZNTrigger::OnExit(Collider& collider, TriggerAction action) { TriggerRelay(collider).exit = std::move(action); }

void ZNCollision::OnEnter(Collider& collider, CollisionAction action) {
    CollisionRelay(collider).enter = std::move(action);
}
void ZNCollision::OnStay(Collider& collider, CollisionAction action) {
    CollisionRelay(collider).stay = std::move(action);
}
void ZNCollision::OnExit(Collider& collider, CollisionAction action) {
    CollisionRelay(collider).exit_ = std::move(action);
}

} // namespace magpie::ZNGS
