/*
 * Gathers the touches of a step in a map keyed by the two proxy ids, then compares it with the map
 * of the step before to tell enter, stay and exit apart. Solid touches are handed in, while
 * trigger overlaps are searched for around the movers; both must be noted before Deliver to count
 * for that step.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/RigidBody.h"

namespace magpie::physics {
namespace {

/// Whether the collider has stayed enabled since it had this id.
bool Unbroken(const Ref<Collider>& collider, std::uint64_t id) {
    const Proxy* proxy = collider ? Space::ProxyOf(*collider) : nullptr;
    return proxy && proxy->id == id;
}

} // namespace

void Contacts::AddCollision(const Proxy& a, const Proxy& b, Vec3 point, Vec3 normal, Vec3 relativeVelocity) {
    // The smaller id goes first, so a pair has one key whichever side reports it. Normal and
    // velocity are relative to the sides, so they turn round with them.
    if (a.id > b.id) return AddCollision(b, a, point, -normal, -relativeVelocity);
    // The first point noted for a pair stands, and later ones in the same step are dropped.
    current_.try_emplace({a.id, b.id}, Contact{a.collider, b.collider, false, point, normal, relativeVelocity});
}

void Contacts::FindTriggerOverlaps(Space& space) {
    for (const auto& [id, mover] : space.Movers()) {
        for (const Proxy* other : space.Near(mover->volume.WorldBounds())) {
            if (!mover->trigger && !other->trigger) continue;
            if (!space.Interact(*mover, *other) || !Overlap(mover->volume, other->volume)) continue;
            const Proxy& first = id < other->id ? *mover : *other;
            const Proxy& second = id < other->id ? *other : *mover;
            current_.try_emplace({first.id, second.id}, Contact{first.collider, second.collider, true});
        }
    }
}

void Contacts::Deliver() {
    // Callbacks may move characters, whose touches then belong to the next step.
    const auto before = std::exchange(previous_, std::exchange(current_, {}));
    // previous_ already holds the step just ended, so a pair missing from it has parted. Exits go
    // out before enters and stays.
    for (const auto& [key, contact] : before)
        if (!previous_.contains(key)) Announce(key, contact, Stage::Exit);
    for (const auto& [key, contact] : previous_)
        Announce(key, contact, before.contains(key) ? Stage::Stay : Stage::Enter);
}

void Contacts::Announce(Key key, const Contact& contact, Stage stage) {
    // Checked for each pair in turn, because an earlier callback of this same delivery may have
    // switched a collider off.
    if (!Unbroken(contact.first, key.first) || !Unbroken(contact.second, key.second)) return;
    // Both sides hear of it even when the first to hear switches a collider off, as a pick-up does.
    Collider &first = *contact.first, &second = *contact.second;
    Tell(first, {second, contact.point, contact.normal, contact.relativeVelocity}, contact.trigger, stage);
    Tell(second, {first, contact.point, -contact.normal, -contact.relativeVelocity}, contact.trigger, stage);
}

void Contacts::Tell(Collider& receiver, const Collision& collision, bool trigger, Stage stage) {
    // Indexed by Stage, so both tables must keep its order.
    static constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    static constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    const std::function<void(Component&)> call = [&](Component& component) {
        if (trigger)
            (component.*kTriggerHooks[int(stage)])(collision.collider);
        else
            (component.*kCollisionHooks[int(stage)])(collision);
    };
    // The body is looked up before the first Notify, since a callback may disable the receiver and
    // take its proxy away.
    const Proxy* proxy = Space::ProxyOf(receiver);
    const Ref<RigidBody> body = proxy ? proxy->body : nullptr;
    receiver.Owner().Notify(call);
    // A body on the receiver's own object has been reached by the call above.
    if (body && &body->Owner() != &receiver.Owner()) body->Owner().Notify(call);
}

} // namespace magpie::physics
