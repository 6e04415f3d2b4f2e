#pragma once

#include "engine/physics/Space.h"

namespace magpie::physics {

/// Turns the touches of each physics step into enter, stay and exit callbacks, in the order of the colliders' ids.
class Contacts {
public:
    /// Notes that two solids touch. `normal` points from `b` to `a`; the velocity is `b`'s relative to `a`.
    void AddCollision(const Proxy& a, const Proxy& b, Vec3 point, Vec3 normal, Vec3 relativeVelocity);
    void FindTriggerOverlaps(Space& space);
    /// Ends the step: compares what was noted with the step before, and calls the game.
    void Deliver();

private:
    enum class Stage { Enter, Stay, Exit };
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct Contact {
        Ref<Collider> first, second;
        bool trigger = false;
        Vec3 point = {}, normal = {}, relativeVelocity = {};
    };

    static void Announce(Key key, const Contact& contact, Stage stage);
    static void Tell(Collider& receiver, const Collision& collision, bool trigger, Stage stage);

    std::map<Key, Contact> previous_, current_;
};

} // namespace magpie::physics
