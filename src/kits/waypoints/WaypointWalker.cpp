#include "kits/waypoints/WaypointWalker.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"

namespace magpie {
namespace {

constexpr float kArrival = 0.03f;
constexpr float kStepReach = 0.5f; ///< How far above and below its feet it looks for ground.
constexpr float kClimbSpeed = 2.5f;

} // namespace

void WaypointWalker::OnUpdate() {
    if (paused_ || Time::Delta() <= 0) return;
    waitLeft_ -= Time::Delta();
    const bool walking = !Finished() && waitLeft_ <= 0;
    const bool arrived = walking && Approach(route[next]);
    if (animator) animator->SetBool(movingParameter, walking);
    if (arrived) Arrive();
}

bool WaypointWalker::Approach(const Waypoint& waypoint) {
    const Vec3 position = Owner().Position();
    const Vec3 way = Flat(waypoint.position - position);
    const float distance = Length(way);
    const bool stopsThere = waypoint.wait > 0 || (mode != Mode::Loop && (next == 0 || next + 1 == route.size()));
    if (distance <= (stopsThere ? kArrival : std::max(cornerRadius, kArrival))) return true;

    const float yaw = MoveTowardsAngle(YawOf(Owner().Forward()), YawOf(way), turnSpeed * Time::Delta());
    Owner().SetEulerAngles({0, yaw, 0});
    // It slows for a bend and turns on the spot for a sharp one, so it never strays far from the route.
    const float alignment = Clamp01(glm::dot(Owner().Forward(), way / distance));
    const float stride = std::min(speed * alignment * alignment * Time::Delta(), distance);

    Vec3 moved = position + Owner().Forward() * stride;
    const auto ground = Physics::Raycast({moved + kUp * kStepReach, -kUp}, 2 * kStepReach,
                                         {Physics::kScenery.mask, Triggers::Ignore, &Owner()});
    moved.y = ground ? MoveTowards(moved.y, ground->point.y, std::max(kClimbSpeed, speed) * Time::Delta())
                     : Lerp(moved.y, waypoint.position.y, stride / distance);
    Owner().SetPosition(moved);
    return false;
}

void WaypointWalker::Arrive() {
    const std::size_t reached = next, last = route.size() - 1;
    waitLeft_ = route[reached].wait;
    if (mode == Mode::Once || last == 0) {
        ++next;
    } else if (mode == Mode::Loop) {
        next = reached == last ? 0 : reached + 1;
    } else {
        returning_ = reached == last || (returning_ && reached != 0);
        next = returning_ ? reached - 1 : reached + 1;
    }
    onWaypoint.Invoke(int(reached));
    if (Finished()) onFinished.Invoke();
}

} // namespace magpie
