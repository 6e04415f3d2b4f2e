/*
 * Moves an object along its route by working on a copy of its state. `OnUpdate` takes a `Progress`
 * from `Now`, lets `Advance` turn, move or arrive on it, and then writes the result to the object
 * and the fields. `Advance` keeps the height as it is; `GroundHeight` supplies it afterwards.
 */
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

WaypointWalker::Progress WaypointWalker::Now() const {
    return {Owner().Position(), YawOf(Owner().Forward()), next, waitLeft_, returning_};
}

void WaypointWalker::OnUpdate() {
    if (paused_ || Time::Delta() <= 0) return;
    const Progress before = Now();
    Progress after = before;
    Advance(after, Time::Delta());
    // Reads the wait from before this frame, matching the test in `Advance`: a wait that runs out
    // now already counts as walking.
    if (animator) animator->SetBool(movingParameter, !Finished() && waitLeft_ <= Time::Delta());

    if (after.yaw != before.yaw) Owner().SetEulerAngles({0, after.yaw, 0});
    // A stride above 0 means `Advance` found a waypoint, so `route[next]` exists. `next` must
    // still be the old one here.
    if (const float stride = Distance(before.position, after.position); stride > 0)
        Owner().SetPosition(Flat(after.position) + kUp * GroundHeight(after.position, stride, route[next]));
    // Stored before the events, so a handler finds the coming waypoint in `next` and the reached
    // one in its argument.
    next = after.next;
    waitLeft_ = after.waitLeft;
    returning_ = after.returning;
    if (next == before.next) return;
    onWaypoint.Invoke(int(before.next));
    if (Finished()) onFinished.Invoke();
}

// One call either arrives or moves, and never goes past a waypoint. To look far ahead, call it in
// small steps.
void WaypointWalker::Advance(Progress& progress, float seconds) const {
    progress.waitLeft -= seconds;
    if (progress.next >= route.size() || progress.waitLeft > 0) return;
    const Waypoint& waypoint = route[progress.next];
    const Vec3 way = Flat(waypoint.position - progress.position);
    const float distance = Length(way);
    const bool isEnd = mode != Mode::Loop && (progress.next == 0 || progress.next + 1 == route.size());
    // With a corner radius of 0.5, a waypoint 0.4 away counts as reached, but one with a wait must
    // come within 0.03. Beyond this line `distance` is above 0 and can be divided by.
    if (distance <= (waypoint.wait > 0 || isEnd ? kArrival : std::max(cornerRadius, kArrival))) return Arrive(progress);

    progress.yaw = MoveTowardsAngle(progress.yaw, YawOf(way), turnSpeed * seconds);
    const Vec3 forward{std::sin(Radians(progress.yaw)), 0, std::cos(Radians(progress.yaw))};
    // It slows for a bend and turns on the spot for a sharp one, so it never strays far from the route.
    const float alignment = Clamp01(glm::dot(forward, way / distance));
    // At 60 degrees off, alignment is 0.5 and the speed a quarter; from 90 degrees on it only
    // turns.
    progress.position += forward * std::min(speed * alignment * alignment * seconds, distance);
}

void WaypointWalker::Arrive(Progress& progress) const {
    const std::size_t reached = progress.next, last = route.size() - 1;
    progress.waitLeft = route[reached].wait;
    // A single waypoint ends the walk in any mode; ping-pong would otherwise step below index 0.
    if (mode == Mode::Once || last == 0) {
        ++progress.next;
    } else if (mode == Mode::Loop) {
        progress.next = reached == last ? 0 : reached + 1;
    } else {
        // With three waypoints the order is 0, 1, 2, 1, 0, 1.
        progress.returning = reached == last || (progress.returning && reached != 0);
        progress.next = progress.returning ? reached - 1 : reached + 1;
    }
}

float WaypointWalker::GroundHeight(Vec3 position, float stride, const Waypoint& heading) const {
    const auto ground = Physics::Raycast({position + kUp * kStepReach, -kUp}, 2 * kStepReach,
                                         {Physics::kScenery.mask, Triggers::Ignore, &Owner()});
    if (ground) return MoveTowards(position.y, ground->point.y, std::max(kClimbSpeed, speed) * Time::Delta());
    // With no ground in reach, the height closes in on the waypoint's in proportion to the way
    // covered: a stride of 0.1 with 0.9 left takes a tenth of the difference.
    return Lerp(position.y, heading.position.y, stride / (Length(Flat(heading.position - position)) + stride));
}

} // namespace magpie
