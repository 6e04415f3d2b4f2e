#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/Volume.h"

#include <array>
#include <map>
#include <memory>

struct btDbvt;
struct btDbvtNode;

namespace magpie::physics {

/// What the space knows of one enabled collider.
struct Proxy {
    Collider& collider;
    std::uint64_t id; ///< Rises with each enabling, which gives results and callbacks a repeatable order.
    bool character;
    Volume volume = {};
    int layer = 0;
    bool trigger = false;
    bool stale = false;
    Ref<RigidBody> body = {};
    btDbvtNode* leaf = nullptr;
};

/// All enabled colliders, in a bounding-volume tree. Colliders report their own changes, and each query first
/// catches up with those, so scenery that stands still costs nothing.
class Space {
public:
    Space();
    ~Space();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);
    /// Null while the collider is not enabled.
    static const Proxy* ProxyOf(const Collider& collider) { return collider.proxy_; }

    /// The characters and the colliders of bodies, by id.
    const std::map<std::uint64_t, Proxy*>& Movers();
    /// Those whose bounds may overlap `bounds`, by id.
    std::vector<const Proxy*> Near(const Bounds& bounds);
    /// Those whose bounds may be met by a sphere that travels along `ray`, by id.
    std::vector<const Proxy*> Along(const Ray& ray, float radius, float distance);

    /// False for parts of one body, and for pairs that were told to ignore each other.
    bool Interact(const Proxy& a, const Proxy& b) const;
    void Ignore(Collider& a, Collider& b);

private:
    void CatchUp();
    void Place(Proxy& proxy);

    std::unique_ptr<btDbvt> tree_;
    std::map<std::uint64_t, Proxy> proxies_;
    std::map<std::uint64_t, Proxy*> movers_;
    std::vector<Proxy*> stale_;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ignoredPairs_;
    std::uint64_t nextId_ = 1;
};

} // namespace magpie::physics
