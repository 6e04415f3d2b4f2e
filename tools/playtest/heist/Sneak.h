#pragma once

#include "Pilot.h"
#include "heist/RoutePlanner.h"

namespace magpie::playtest {

/// Walks a pilot through a guarded level unseen. Keep one for the whole level: it learns the hazards' rhythms.
class Sneak {
public:
    enum class Result {
        Arrived,
        NoWay,   ///< Walls or shut doors are in the way.
        Watched, ///< Every way stayed dangerous for as long as it was willing to wait.
        Stuck,   ///< The player does not move as told.
        Interrupted
    };
    enum class Nerve { StayUnseen, RiskIt };

    explicit Sneak(Pilot& pilot);
    ~Sneak() { pilot_.afterStep = {}; }

    Result To(const Destination& destination, Nerve nerve = Nerve::RiskIt);
    /// Does something that runs frames without the pilot's steps, such as beating a lock, and keeps watching the
    /// hazards meanwhile: a rhythm with a gap in it would be learnt wrong.
    void WatchWhile(const Action& busy);

private:
    enum class Leg { Done, Replan, Blocked };

    std::optional<std::vector<RouteStep>> SafeRoute(RoutePlanner& planner, float stay, bool impatient);
    Leg Follow(const std::vector<RouteStep>& route, float seconds);

    Pilot& pilot_;
    Hazards hazards_;
};

} // namespace magpie::playtest
