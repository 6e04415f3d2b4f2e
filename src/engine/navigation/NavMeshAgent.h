#pragma once

#include "engine/navigation/NavMesh.h"

namespace magpie {

/// Walks its object over the navigation mesh to a destination, keeping clear of other agents. The object's position
/// is at its feet; setting it carries the agent there. Without a destination the agent leaves its object alone.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 12;
    float angularSpeed = 360; ///< Degrees a second.
    float stoppingDistance = 0;
    float radius = 0.4f; ///< The room that it keeps from other agents.
    int areaMask = navAreas::kPassable;
    bool isStopped = false; ///< Halts, and keeps the route for later.
    bool updateRotation = true;

    /// False when no route starts here. Cheap enough to call every frame with a moving target.
    bool SetDestination(Vec3 destination);
    void ResetPath();

    Vec3 Destination() const { return destination_; }
    /// True from `SetDestination` until the end of the route is reached.
    bool HasPath() const { return nextCorner_ < path_.corners.size(); }
    const NavPath& Path() const { return path_; }
    /// Along the route; 0 without one.
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AgentSystem;

    void Plan();
    void Advance(float delta, Vec3 crowding);

    NavPath path_;
    std::size_t nextCorner_ = 0;
    Vec3 destination_;
    Vec3 plannedFor_;
    Vec3 velocity_;
    Vec3 lastPosition_;
    float sincePlanned_ = 0;
};

} // namespace magpie
