#pragma once

#include "engine/core/EventList.h"
#include "engine/math/Math.h"

namespace magpie {

class Animator;

struct Waypoint {
    Vec3 position;  ///< In world space.
    float wait = 0; ///< Seconds that the walker stands here.
};

/// Walks its object from wherever it stands along a route, rounding the corners and keeping its feet on the ground.
/// It walks whenever it is enabled, and looks out for no obstacle: the legs of the route must be clear.
class WaypointWalker : public Component {
public:
    enum class Mode {
        Once,
        Loop,    ///< From the last waypoint on to the first.
        PingPong ///< There and back.
    };

    /// How far a walk has come: all that its future depends on.
    struct Progress {
        Vec3 position;
        float yaw = 0;
        std::size_t next = 0;
        float waitLeft = 0;
        bool returning = false;
    };

    std::vector<Waypoint> route;
    Mode mode = Mode::Loop;
    float speed = 1.4f;
    float turnSpeed = 240;     ///< Degrees a second.
    float cornerRadius = 0.5f; ///< It turns for the next waypoint this far before one at which it does not stop.
    std::size_t next = 0;      ///< The waypoint that it is heading for.

    /// Optional. Unless the walker is paused, the bool `movingParameter` tells it whether the object is on the move.
    Ref<Animator> animator;
    std::string movingParameter = "Walk";

    EventList<int> onWaypoint; ///< With the index of the waypoint reached.
    EventList<> onFinished;    ///< At the end of a route that is walked once.

    /// While paused, others may move and turn the object; it finds its way back.
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool IsPaused() const { return paused_; }
    bool Finished() const { return next >= route.size(); }

    Progress Now() const;
    /// Walks on over level ground. It changes nothing but `progress`, so it also tells where the walker will be.
    void Advance(Progress& progress, float seconds) const;

    void OnUpdate() override;

private:
    void Arrive(Progress& progress) const;
    float GroundHeight(Vec3 position, float stride, const Waypoint& heading) const;

    float waitLeft_ = 0;
    bool paused_ = false;
    bool returning_ = false;
};

} // namespace magpie
