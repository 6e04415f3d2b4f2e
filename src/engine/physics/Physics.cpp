/*
 * Answers casts and overlaps in two stages: the run's Space offers candidates by their bounds,
 * then the filter and an exact volume test decide. The casts all end in SphereCastAll, where a ray
 * is a sphere of radius 0, and the overlaps all end in Overlapping. The space catches up with
 * reported collider changes before it searches, so the proxy fields read here are current.
 */
#include "engine/physics/Physics.h"

#include "engine/core/RunState.h"
#include "engine/physics/Space.h"

namespace magpie::Physics {
namespace {

using physics::Proxy;
using physics::Space;
using physics::Volume;

bool Passes(const Proxy& proxy, const QueryFilter& filter) {
    return (filter.mask & layers::Mask(proxy.layer)) && !(proxy.trigger && filter.triggers == Triggers::Ignore) &&
           !(filter.ignore && proxy.collider.Owner().IsUnder(*filter.ignore));
}

std::vector<Collider*> Overlapping(const Volume& volume, const QueryFilter& filter) {
    std::vector<Collider*> found;
    for (const Proxy* proxy : PerRun<Space>().Near(volume.WorldBounds()))
        if (Passes(*proxy, filter) && Overlap(volume, proxy->volume)) found.push_back(&proxy->collider);
    return found;
}

} // namespace

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float distance, const QueryFilter& filter) {
    std::vector<RaycastHit> hits;
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // A direction of zero length finds nothing, so a Linecast between two equal points comes back
    // empty.
    if (unit.direction == Vec3{}) return hits;
    for (const Proxy* proxy : PerRun<Space>().Along(unit, radius, distance)) {
        if (!Passes(*proxy, filter)) continue;
        if (const auto touch = Cast(unit, radius, distance, proxy->volume))
            hits.push_back({proxy->collider, touch->point, touch->normal, touch->distance});
    }
    // Stable, so that hits at equal distance keep the id order in which Along returns them, and
    // SphereCast picks the same one each time.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float distance, const QueryFilter& filter) {
    const std::vector<RaycastHit> hits = SphereCastAll(ray, radius, distance, filter);
    if (hits.empty()) return {};
    return hits.front();
}

std::optional<RaycastHit> Raycast(const Ray& ray, float distance, const QueryFilter& filter) {
    return SphereCast(ray, 0, distance, filter);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance, const QueryFilter& filter) {
    return SphereCastAll(ray, 0, distance, filter);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter) {
    // SphereCastAll makes the direction a unit vector, so the length of the segment has to be
    // passed as the limit.
    return Raycast({from, to - from}, Distance(from, to), filter);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    return Overlapping(Volume::Sphere(center, radius), filter);
}

std::vector<Collider*> OverlapCapsule(Vec3 from, Vec3 to, float radius, const QueryFilter& filter) {
    return Overlapping(Volume::Capsule(from, to, radius), filter);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation, const QueryFilter& filter) {
    // A volume holds half extents: a size of 2 reaches 1 to each side of the centre.
    return Overlapping({center, glm::mat3_cast(rotation), size / 2.f}, filter);
}

void IgnoreCollision(Collider& a, Collider& b) { PerRun<Space>().Ignore(a, b); }

} // namespace magpie::Physics
