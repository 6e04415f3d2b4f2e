/*
 * Keeps one proxy for each enabled collider and finds proxies by their bounds in a Bullet tree.
 * Changes only put a proxy on the stale list; the next query or call to Movers places the whole
 * list before it reads anything. Searches return candidates whose tree bounds fit, which callers
 * must still test exactly. Proxies are shared by raw pointer among the collider, the tree, the
 * movers and the stale list, so Remove has to clear them all.
 */
#include "engine/physics/Space.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace magpie::physics {
namespace {

/// A moving collider keeps its place in the tree until it has strayed this far.
constexpr float kSlack = 0.25f;

btDbvtVolume TreeVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

template <class Test>
void Gather(const btDbvtNode* node, const Test& reaches, std::vector<const Proxy*>& found) {
    // A node's volume encloses its children, so one miss rules out the whole branch.
    if (!node || !reaches(node->volume)) return;
    if (node->isleaf()) return found.push_back(static_cast<const Proxy*>(node->data));
    Gather(node->childs[0], reaches, found);
    Gather(node->childs[1], reaches, found);
}

template <class Test>
std::vector<const Proxy*> Search(const btDbvt& tree, const Test& reaches) {
    std::vector<const Proxy*> found;
    found.reserve(16);
    Gather(tree.m_root, reaches, found);
    // The tree's order depends on its shape, which changes as it is updated; sorting by id makes
    // results repeatable.
    std::ranges::sort(found, {}, &Proxy::id);
    return found;
}

} // namespace

Space::Space() : tree_(std::make_unique<btDbvt>()) {}
Space::~Space() = default;

void Space::Add(Collider& collider) {
    const std::uint64_t id = nextId_++;
    const bool character = dynamic_cast<CharacterController*>(&collider);
    // Map nodes never move, so this pointer stays good until the id is erased.
    collider.proxy_ = &proxies_.emplace(id, Proxy{collider, id, character}).first->second;
    MarkStale(collider);
}

void Space::Remove(Collider& collider) {
    Proxy* proxy = std::exchange(collider.proxy_, nullptr);
    if (!proxy) return;
    // Must come before the proxy is erased, or CatchUp would follow a dangling pointer.
    if (proxy->stale) std::erase(stale_, proxy);
    if (proxy->leaf) tree_->remove(proxy->leaf);
    const std::uint64_t id = proxy->id;
    movers_.erase(id);
    proxies_.erase(id);
}

void Space::MarkStale(Collider& collider) {
    // The flag keeps a proxy from being listed twice, however often its collider reports a change.
    if (collider.proxy_ && !std::exchange(collider.proxy_->stale, true)) stale_.push_back(collider.proxy_);
}

void Space::CatchUp() {
    if (stale_.empty()) return;
    // Moves leave the number of leaves alone, so the growth counts newly inserted colliders.
    const int before = tree_->m_leaves;
    for (Proxy* proxy : stale_) Place(*proxy);
    stale_.clear();
    // A scene arrives row by row, which grows a lopsided tree.
    if (tree_->m_leaves > before + 100) tree_->optimizeTopDown(4);
}

void Space::Place(Proxy& proxy) {
    const Collider& collider = proxy.collider;
    proxy.stale = false;
    proxy.volume = collider.WorldVolume();
    proxy.layer = collider.Owner().Layer();
    proxy.trigger = collider.isTrigger;
    proxy.body = proxy.character ? nullptr : collider.Body();
    if (proxy.body || proxy.character)
        movers_.try_emplace(proxy.id, &proxy);
    else
        movers_.erase(proxy.id);

    // Bullet leaves a leaf alone while its old bounds still contain the new ones, and otherwise
    // stores the new ones widened by the slack.
    btDbvtVolume volume = TreeVolume(proxy.volume.WorldBounds());
    if (proxy.leaf)
        tree_->update(proxy.leaf, volume, kSlack);
    else
        proxy.leaf = tree_->insert(volume, &proxy);
}

const std::map<std::uint64_t, Proxy*>& Space::Movers() {
    CatchUp();
    return movers_;
}

std::vector<const Proxy*> Space::Near(const Bounds& bounds) {
    CatchUp();
    const btDbvtVolume wanted = TreeVolume(bounds);
    return Search(*tree_, [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); });
}

std::vector<const Proxy*> Space::Along(const Ray& ray, float radius, float distance) {
    CatchUp();
    // Zero components become 1e-20 so that the inverse stays finite; an infinite one times a zero
    // offset would give NaN and spoil the comparison.
    const Vec3 inverse = 1.f / glm::mix(ray.direction, Vec3{1e-20f}, glm::equal(ray.direction, Vec3{0}));
    const float margin = radius + 1e-3f;
    return Search(*tree_, [&](const btDbvtVolume& volume) {
        const Vec3 a = (FromBullet(volume.Mins()) - margin - ray.origin) * inverse;
        const Vec3 b = (FromBullet(volume.Maxs()) + margin - ray.origin) * inverse;
        const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
        // The ray is inside the box from the last entry to the first exit, both limited to the
        // stretch from 0 to `distance`.
        return std::max({enter.x, enter.y, enter.z, 0.f}) <= std::min({leave.x, leave.y, leave.z, distance});
    });
}

bool Space::Interact(const Proxy& a, const Proxy& b) const {
    // The null check matters: two pieces of scenery both have no body, which must not count as
    // sharing one.
    if (&a.collider.Owner() == &b.collider.Owner() || (a.body && a.body == b.body)) return false;
    return std::ranges::none_of(ignoredPairs_, [&](const auto& pair) {
        const Collider *first = pair.first.Get(), *second = pair.second.Get();
        return (first == &a.collider && second == &b.collider) || (first == &b.collider && second == &a.collider);
    });
}

void Space::Ignore(Collider& a, Collider& b) {
    // Pairs with a destroyed member are cleared out here, so the list does not grow with dead
    // entries.
    std::erase_if(ignoredPairs_, [](const auto& pair) { return !pair.first || !pair.second; });
    ignoredPairs_.emplace_back(a, b);
}

} // namespace magpie::physics
