#pragma once

#include "heist/Hazards.h"

#include <functional>
#include <optional>
#include <queue>
#include <unordered_map>

namespace magpie::playtest {

/// Where a route has to lead.
struct Destination {
    Vec3 point;
    float reach = 0.5f; ///< Over the ground.
    /// A further test of a place to stand, such as a clear view of the point.
    std::function<bool(Vec3 feet)> suits = {};
    float stay = 0; ///< Seconds for which the place should remain safe.
};

/// One step of a route: do not set out for `point` before `leave`, in seconds from the planning.
struct RouteStep {
    Vec3 point;
    float leave = 0;
    float arrive = 0;
};

/// Finds ways through place and time on a grid over the navigation mesh, waiting where it is safe for a danger to
/// pass. It remembers the ground, so make a new one when a door has opened.
class RoutePlanner {
public:
    RoutePlanner(Destination destination, float speed);

    /// Whether there is a way at all, dangers aside.
    bool Connected(Vec3 from) { return DistanceToGo(CellAt(from)) < kNoWay; }
    /// A route that meets no danger. When it cannot arrive within the foretold time, it ends on the way.
    std::optional<std::vector<RouteStep>> Safe(Vec3 from, const Hazards& hazards, float caution, float stay);
    /// The quickest way out of danger.
    std::vector<RouteStep> Escape(Vec3 from, const Hazards& hazards);
    /// The shortest route, but for detours that spare some of the danger.
    std::vector<RouteStep> Bold(Vec3 from, const Hazards& hazards);

private:
    static constexpr float kNoWay = 1e9f;

    struct Cell {
        IVec2 key;
        Vec3 point;
        bool ground = false;
        bool isGoal = false;
        bool settled = false;
        float toGo = kNoWay;
        std::optional<std::vector<Cell*>> neighbours;
        SlotSet danger;
        int dangerOf = 0; ///< The search that `danger` was worked out for.
    };

    struct Node;
    class Search;

    Cell& CellAt(IVec2 key);
    /// The nearest cell that can be walked to from the point.
    Cell& CellAt(Vec3 point);
    const std::vector<Cell*>& Neighbours(Cell& cell);
    float DistanceToGo(Cell& cell);

    Destination destination_;
    float speed_;
    std::unordered_map<std::int64_t, Cell> cells_;
    /// The edge of the flood that spreads from the destination, as far as distances have been asked for.
    std::priority_queue<std::tuple<float, int, int>, std::vector<std::tuple<float, int, int>>, std::greater<>> flood_;
    int searches_ = 0;
};

} // namespace magpie::playtest
