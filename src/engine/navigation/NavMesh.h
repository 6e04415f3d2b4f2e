#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Shapes.h"

#include <memory>
#include <optional>
#include <vector>

namespace magpie {

namespace navigation {
class Surface;
}

/// The part of a scene in which routes can be found. Its mesh is made from how things stand at the first query: the
/// solid colliders that are neither characters nor part of a `RigidBody`, a `NavMeshAgent` or a `NavGate`.
class NavMeshRegion : public Component {
public:
    explicit NavMeshRegion(Bounds worldBounds = {}) : bounds(worldBounds) {}

    Bounds bounds;      ///< In world space.
    float cellSize = 0; ///< 0 picks one from the size of the region: 0.1 for a house, 0.15 for a town.
    float agentRadius = 0.3f;
    float agentHeight = 1.7f;
    float stepHeight = 0.35f;
    float slopeLimit = 48;
    LayerMask mask = ~layers::Mask(layers::kPlayer, layers::kCharacter, layers::kCloseUp);

    /// The next query builds the mesh anew: for when walls have come or gone.
    void Invalidate() { surface_.reset(); }
    navigation::Surface& BuiltSurface();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<navigation::Surface> surface_;
};

/// A door, breakable wall or hazard. The colliders on and below its object, triggers too, are no walls to the mesh;
/// the ground where they stood when it was built is an area of its own, which routes may be told to avoid.
class NavGate : public Component {
public:
    explicit NavGate(bool startsBlocked = false) : blocked(startsBlocked) {}

    /// May change at any time. A gate that is switched off or destroyed is open.
    bool blocked;
};

/// Kinds of ground, as bits of an area mask.
namespace navAreas {
inline constexpr int kGround = 1;
inline constexpr int kOpenGate = 2;
inline constexpr int kBlockedGate = 4;
inline constexpr int kPassable = kGround | kOpenGate;
inline constexpr int kAll = -1;
} // namespace navAreas

/// A route over the mesh, as straight legs between corners.
struct NavPath {
    enum class Status {
        Complete,
        Partial, ///< It ends as near to the goal as can be reached.
        Invalid  ///< One of its ends is nowhere near the mesh; there are no corners.
    };
    struct GateCrossing {
        Ref<NavGate> gate;
        Vec3 entry; ///< Where the route first comes within an agent's radius of the gate.
    };

    Status status = Status::Invalid;
    std::vector<Vec3> corners;       ///< Both ends included.
    std::vector<GateCrossing> gates; ///< In the order in which they are met.

    bool Complete() const { return status == Status::Complete; }
    float Length() const;
};

/// Queries of the region that holds the starting point, or else lies nearest to it.
namespace NavMesh {
/// Each end is first moved to the nearest point of the mesh within `reach`.
NavPath FindPath(Vec3 from, Vec3 to, int areaMask = navAreas::kPassable, float reach = 4);
/// The nearest point of the mesh within `reach`.
std::optional<Vec3> Sample(Vec3 point, float reach = 2, int areaMask = navAreas::kPassable);
/// Whether an agent can walk the straight line between two points of the mesh.
bool StraightWalk(Vec3 from, Vec3 to, int areaMask = navAreas::kPassable);
} // namespace NavMesh

} // namespace magpie
