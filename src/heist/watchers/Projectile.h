#pragma once

#include "engine/core/Template.h"

namespace magpie {

/// A bullet of the player's gun. What it does depends on the tag of what it hits.
class Projectile : public Component {
public:
    float destroyAfter = 3;
    bool destroyOnImpact = true;
    float minDestroyTime = 0, maxDestroyTime = 0; ///< How long it lies around otherwise.
    std::vector<Template> bloodImpactPrefabs, metalImpactPrefabs, dirtImpactPrefabs, concreteImpactPrefabs;
    Ref<Object> enemy; ///< The last guard or pedestrian hit.

    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    /// Whether the tag is one that stops a bullet.
    bool Strike(Object& struck, Vec3 normal);
};

} // namespace magpie
