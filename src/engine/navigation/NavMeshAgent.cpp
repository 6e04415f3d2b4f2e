/*
 * Steers agents along routes found on the navigation mesh. Once a frame the system works out how
 * neighbours push an agent, then `Advance` plans again if due, drops corners already reached, sets
 * a pace and moves the owner, first along the mesh and then to the height of the floor below. A
 * route counts as present while `nextCorner_` is below the number of corners, so arrival is marked
 * by moving that index to the end.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/RunState.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/navigation/Surface.h"
#include "engine/physics/Physics.h"

namespace magpie {
namespace {

constexpr float kCornerReach = 0.15f;
constexpr float kArrival = 0.03f;
constexpr float kReplanInterval = 1;
/// A destination that has moved less than this waits for the next routine planning.
constexpr float kSameDestination = 0.5f;
constexpr float kClimbSpeed = 4;

} // namespace

/// Moves all agents once a frame.
class AgentSystem : public System {
public:
    AgentSystem() : System(Phase::Navigation) {}

    std::vector<NavMeshAgent*> agents;

    void Tick() override {
        if (Time::Delta() <= 0) return;
        for (NavMeshAgent* agent : agents)
            Guarded("NavMeshAgent",
                    [&] { agent->Advance(Time::Delta(), agent->HasPath() ? Crowding(*agent) : Vec3{}); });
    }

private:
    /// Away from the agents that are too near, and a little sideways so that two who meet head-on get past.
    Vec3 Crowding(const NavMeshAgent& agent) const {
        Vec3 push;
        for (const NavMeshAgent* other : agents) {
            const Vec3 apart = agent.Owner().Position() - other->Owner().Position();
            // Falls from 1 at the same spot to 0 at one and a half times the summed radii: two
            // agents of radius 0.4 begin to push at 1.2 m, and at 0.6 m the overlap is 0.5.
            const float overlap = 1 - Length(apart) / (1.5f * (agent.radius + other->radius));
            if (other == &agent || !(overlap > 0)) continue;
            const Vec3 away = Normalized(Flat(apart));
            push += (away + glm::cross(away, kUp) * 0.5f) * overlap * 2.f;
        }
        return push;
    }
};

bool NavMeshAgent::SetDestination(Vec3 destination) {
    destination_ = destination;
    // Compared with the goal of the last planning, not of the last call, so a target that creeps
    // away in small steps still sets off a new route.
    if (!HasPath() || Distance(destination, plannedFor_) > kSameDestination) Plan();
    return !path_.corners.empty();
}

// Without corners `HasPath` is false whatever `nextCorner_` holds.
void NavMeshAgent::ResetPath() { path_ = {}; }

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Owner().Position();
    for (std::size_t i = nextCorner_; i < path_.corners.size(); ++i)
        distance += Length(Flat(path_.corners[i] - std::exchange(from, path_.corners[i])));
    return distance;
}

void NavMeshAgent::OnEnable() { PerRun<AgentSystem>().agents.push_back(this); }

void NavMeshAgent::OnDisable() {
    std::erase(PerRun<AgentSystem>().agents, this);
    ResetPath();
    velocity_ = {};
}

void NavMeshAgent::Plan() {
    lastPosition_ = Owner().Position();
    plannedFor_ = destination_;
    path_ = NavMesh::FindPath(lastPosition_, destination_, areaMask);
    nextCorner_ = 0;
    sincePlanned_ = 0;
}

void NavMeshAgent::Advance(float delta, Vec3 crowding) {
    const Vec3 position = Owner().Position();
    sincePlanned_ += delta;
    const bool walking = HasPath() && !isStopped;
    // A position far from the one this agent last set means that something else moved it, and the
    // old route may no longer fit.
    if (walking && (sincePlanned_ > kReplanInterval || Distance(position, lastPosition_) > kSameDestination)) Plan();
    // The last corner is not skipped here; arrival there is decided by the distance left.
    while (nextCorner_ + 1 < path_.corners.size() && Length(Flat(path_.corners[nextCorner_] - position)) < kCornerReach)
        ++nextCorner_;

    const float left = RemainingDistance() - stoppingDistance;
    if (left < kArrival) nextCorner_ = path_.corners.size();
    if (!HasPath() || isStopped) {
        velocity_ = {};
        return;
    }

    // Only the pace has inertia: a heading that lagged would carry the agent wide of its corners.
    const Vec3 heading = Normalized(Normalized(Flat(path_.corners[nextCorner_] - position)) + crowding);
    // The speed from which `acceleration` can still brake within `left`: at 12, an agent with
    // 0.125 m to go is held to about 1.7 m/s.
    const float wanted = std::min(speed, std::sqrt(2 * acceleration * left));
    const float pace = std::min(wanted, Length(velocity_) + acceleration * delta);
    velocity_ = heading * pace;

    // Capped by the distance left, so that a long frame does not carry the agent past its stopping
    // point.
    Vec3 next = position + heading * std::min(pace * delta, left);
    if (navigation::Surface* surface = navigation::Surface::At(position))
        next = surface->Slide(position, next, areaMask);
    // The ray starts 0.8 m above the feet and so reaches 1.2 m below them. The owner is left out,
    // or it could hit itself.
    const QueryFilter floors{Physics::kScenery.mask, Triggers::Ignore, &Owner()};
    if (const auto ground = Physics::Raycast({next + kUp * 0.8f, -kUp}, 2, floors))
        next.y = MoveTowards(next.y, ground->point.y, kClimbSpeed * delta);
    Owner().SetPosition(next);
    lastPosition_ = next;
    if (updateRotation && heading != Vec3{})
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(heading), angularSpeed * delta));
}

} // namespace magpie
