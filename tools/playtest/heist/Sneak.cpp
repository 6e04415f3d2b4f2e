/*
 * Walks the pilot to a destination by planning and following one short leg after another. To
 * foretells the hazards and picks a safe route, an escape or, after too long a wait, a bold route;
 * Follow walks it until it is done, blocked or due for a new plan. The hazards must be observed as
 * frames pass, so the constructor hooks that into the pilot's steps, and WatchWhile into the
 * session's frames.
 */
#include "heist/Sneak.h"

#include "Modes.h"
#include "engine/Core.h"
#include "heist/watchers/PlayerDetectionCheck.h"
#include "kits/characters/WalkingCharacter.h"
#include "kits/shooter/Movement.h"

#include <memory>

namespace magpie::playtest {
namespace {

// Seconds without a safe route. A rhythm takes two rounds to learn, and a patrol may need one to come by.
constexpr float kPatience = 4;
constexpr float kLongestWait = 26;

/// A little under the real speed, for getting going and for corners.
float PlanningSpeed() {
    const Object* player = FindPlayer();
    if (const auto* walker = player ? player->Get<WalkingCharacter>() : nullptr) return walker->walkSpeed * 0.93f;
    const auto* shooter = player ? player->Get<Movement>() : nullptr;
    return shooter ? shooter->speedWalking * 0.93f : 3;
}

bool Seen() { return PlayerDetectionCheck::ins && PlayerDetectionCheck::ins->IsEnter; }

} // namespace

Sneak::Sneak(Pilot& pilot) : pilot_(pilot) {
    pilot_.afterStep = [this] { hazards_.Observe(); };
}

// Gives up caution before time at the destination, and shortens the stay only when impatient: a
// stay of 8 is tried as 8, 4 and 1.2, each with both cautions.
std::optional<std::vector<RouteStep>> Sneak::SafeRoute(RoutePlanner& planner, float stay, bool impatient) {
    for (const float share : {1.f, 0.5f, 0.15f}) {
        for (const float caution : {1.f, 0.4f})
            if (auto route = planner.Safe(Pilot::Position(), hazards_, caution, stay * share)) return route;
        if (!impatient || stay == 0) break;
    }
    return std::nullopt;
}

Sneak::Result Sneak::To(const Destination& destination, Nerve nerve) {
    RoutePlanner planner{destination, PlanningSpeed()};
    if (!planner.Connected(Pilot::Position())) return Result::NoWay;
    float waitingSince = Time::Now();
    for (int blocked = 0; !pilot_.interrupted();) {
        hazards_.Foretell();
        const float waited = Time::Now() - waitingSince;
        std::vector<RouteStep> route;
        float trusted = 1;
        bool leadsThere = true;
        if (auto safe = Seen() ? std::nullopt : SafeRoute(planner, destination.stay, waited > kPatience)) {
            route = std::move(*safe);
            trusted = 6;
        } else if (waited > kLongestWait) {
            if (nerve == Nerve::StayUnseen) return Result::Watched;
            route = planner.Bold(Pilot::Position(), hazards_);
        } else {
            route = planner.Escape(Pilot::Position(), hazards_);
            leadsThere = false;
        }
        if (route.empty()) return Result::NoWay;

        const Leg leg = Follow(route, trusted);
        // A leg on a safe route restarts the wait, even when cut short. Escapes and bold legs do
        // not, so the bold way stays open until a safe route turns up.
        if (trusted > 1) waitingSince = Time::Now();
        // A safe route may end on the way, so finishing it is not yet an arrival.
        if (leg == Leg::Done && leadsThere &&
            Length(Flat(route.back().point - destination.point)) <= destination.reach) {
            pilot_.Push({});
            return Result::Arrived;
        }
        // A route of one step means that the player already stands in a quiet place, so the next
        // look can wait longer.
        if (leg == Leg::Done && !leadsThere) pilot_.Push({}), pilot_.Wait(route.size() > 1 ? 0.1f : 0.75f);
        blocked = leg == Leg::Blocked ? blocked + 1 : 0;
        if (blocked > 8) return Result::Stuck;
        // The first block just leads to a new plan. From the second in a row the angle grows by
        // 100 each time, so each push goes another way.
        if (blocked > 1) {
            // Something that the mesh does not know of, such as a passer-by or a door that has swung open.
            const Vec3 aside = Euler(0, float(blocked) * 100, 0) * kForward;
            for (int frame = 0; frame < 25; ++frame) pilot_.Push(aside), pilot_.Step();
        }
    }
    pilot_.Push({});
    return Result::Interrupted;
}

void Sneak::WatchWhile(const Action& busy) {
    Session& session = pilot_.Game();
    const std::function<void(double)> before = session.afterFrame;
    session.afterFrame = [this, before](double milliseconds) {
        if (before) before(milliseconds);
        hazards_.Observe();
    };
    // A shared_ptr runs its deleter even for a null pointer, so the old callback is put back when
    // the scope ends, also if busy throws.
    const std::shared_ptr<void> restore{nullptr, [&](void*) { session.afterFrame = before; }};
    busy();
}

Sneak::Leg Sneak::Follow(const std::vector<RouteStep>& route, float seconds) {
    constexpr float kLateness = 0.45f;
    const float began = Time::Now();
    const bool wasSeen = Seen();
    Vec3 lastSpot = Pilot::Position();
    int framesStill = 0;
    for (std::size_t index = route.size() > 1 ? 1 : 0; index < route.size();) {
        const RouteStep& step = route[index];
        const float now = Time::Now() - began;
        const bool stopsThere = index + 1 == route.size() || route[index + 1].leave > now + 0.3f;
        if (Length(Flat(step.point - Pilot::Position())) < (stopsThere ? 0.14f : 0.3f)) {
            ++index;
            continue;
        }
        const bool late = now > step.arrive + kLateness && hazards_.Near(step.point, 6);
        // Lateness and surprises are ignored for the first 0.3 seconds, so that a new plan gets
        // the player moving. Being seen ends the leg only if it was not so at the start. Over 20
        // still frames already count as blocked here, as a leg of 1 second may end before the 40
        // below.
        if (pilot_.interrupted() || now > seconds || (now > 0.3f && (late || hazards_.Surprised())) || Seen() > wasSeen)
            return framesStill > 20 ? Leg::Blocked : Leg::Replan;

        // With a leave of 5, the player stands until 4.75, goes at 0.6 until 4.9 and then at full
        // pace.
        const bool waits = now < step.leave - 0.1f;
        // Ahead of time it only slows down; the plan allowed for corners that a real walk cuts.
        if (waits && now < step.leave - 0.25f)
            pilot_.Push({});
        else
            pilot_.HeadFor(step.point, route[std::min(index + 5, route.size() - 1)].point, waits ? 0.6f : 1);
        pilot_.Step();

        const bool moved = Distance(std::exchange(lastSpot, Pilot::Position()), Pilot::Position()) > 0.005f;
        framesStill = moved || waits || Time::Delta() == 0 ? 0 : framesStill + 1;
        if (framesStill > 40) return Leg::Blocked;
    }
    return Leg::Done;
}

} // namespace magpie::playtest
