#pragma once

#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

#include <optional>
#include <vector>

namespace magpie {

/// Where a cast met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point = {};
    Vec3 normal = kUp;
    float distance = 0; ///< How far the ray or the sphere's centre travelled.
};

enum class Triggers { Hit, Ignore };

/// Which colliders a cast or overlap may find.
struct QueryFilter {
    LayerMask mask = layers::kRaycastDefault;
    Triggers triggers = Triggers::Hit;
    const Object* ignore = nullptr; ///< Colliders on and below this object are passed over.
};

/// Questions about the colliders as they stand at this moment, moves of this frame included.
///
/// A cast does not find a collider that it starts inside. Directions need not be of unit length.
namespace Physics {
inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kFar = 10000;
/// Walls, floors and furniture: neither triggers nor people nor vehicles.
inline constexpr QueryFilter kScenery{~layers::Mask(layers::kPlayer, layers::kCharacter, layers::kVehicle),
                                      Triggers::Ignore};

std::optional<RaycastHit> Raycast(const Ray& ray, float distance = kFar, const QueryFilter& filter = {});
/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance = kFar, const QueryFilter& filter = {});
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {});
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float distance = kFar,
                                     const QueryFilter& filter = {});
/// Nearest first.
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float distance = kFar,
                                      const QueryFilter& filter = {});

// Overlaps list colliders in the order in which they were enabled. The pointers are good for this frame.

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {layers::kAll});
std::vector<Collider*> OverlapCapsule(Vec3 from, Vec3 to, float radius, const QueryFilter& filter = {layers::kAll});
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation = kNoRotation,
                                  const QueryFilter& filter = {layers::kAll});

/// The two neither collide nor trigger each other, until one of them is destroyed.
void IgnoreCollision(Collider& a, Collider& b);
} // namespace Physics

} // namespace magpie
