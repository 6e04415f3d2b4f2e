/*
 * Plays a top-down level as a polling loop that reads the manager's panels and current goal, does
 * one thing and steps the pilot. Panels and offers come before shooting, and shooting before
 * walking, so the bot moves on only when no enemy can be hit. Walking follows the navigation mesh
 * corner by corner and pauses at laser beams. TopDownMode pairs the loop with the setup that
 * stores the level, and a separate function builds a backdrop for viewing the level selection
 * screen.
 */
#include "topdown/TopDownBot.h"

#include "Pilot.h"
#include "content/framework/FrameworkObjects.h"
#include "content/topdown/TopDownLevelSelection.h"
#include "content/ui/Widgets.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandler.h"
#include "heist/flow/SelectedMode.h"
#include "kits/topdown/Health.h"
#include "kits/topdown/SimpleEnemy.h"
#include "modes/topdown/TopDownGameManager.h"
#include "modes/topdown/TopDownParts.h"

namespace magpie::playtest {
namespace {

constexpr float kShootingRange = 11;
constexpr float kLaserWait = 1.3f;   ///< How near a live beam the bot stops.
constexpr float kLaserInside = 0.6f; ///< How near it goes on regardless.
// A dark beam that changes sooner than this is treated as live.
constexpr float kCrossingSeconds = 0.8f;
constexpr int kFramesUntilStuck = 40 * Session::kFramesPerSecond;

bool Shows(const Ref<Object>& panel) { return panel && panel->ActiveInHierarchy(); }

/// A point where a touch would strike the enemy, if there is one on the screen.
std::optional<Vec2> TouchPointOf(const Object& enemy) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    // Tries several heights, as low cover may hide one part of the body and leave another open.
    // Points behind the camera or under the UI are passed over.
    for (const float height : {1.2f, 0.9f, 1.5f}) {
        const Vec3 screen = camera->WorldToScreen(enemy.Position() + kUp * height);
        const Vec2 point{screen.x, screen.y};
        if (screen.z <= 0 || Pointers::OverUi(point)) continue;
        const auto hit = Physics::Raycast(camera->ScreenRay(point), 80, {.triggers = Triggers::Ignore});
        // The first solid thing along the ray must belong to the enemy itself; a wall or another
        // enemy in front rules the point out.
        if (hit && hit->collider && &hit->collider->Owner() == &enemy) return point;
    }
    return {};
}

/// The nearest enemy in reach that a touch would shoot.
std::optional<Vec2> Target() {
    std::optional<Vec2> best;
    float nearest = kShootingRange;
    for (SimpleEnemy* enemy : Object::FindComponents<SimpleEnemy>()) {
        const Health* health = enemy->Owner().Get<Health>();
        if (!health || health->IsDead()) continue;
        const float distance = Distance(enemy->Owner().Position(), Pilot::Position());
        if (distance >= nearest) continue;
        // The limit shrinks only when a touch would land, so a hidden enemy at 4 does not mask a
        // clear one at 7.
        if (const auto point = TouchPointOf(enemy->Owner())) {
            nearest = distance;
            best = point;
        }
    }
    return best;
}

// The cross product of the line and the offset to the point; its sign tells the side. For a line
// from (0,0) to (2,0), the point (1,3) gives 6 and (1,-3) gives -6.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from, off = point - from;
    return along.x * off.y - along.y * off.x;
}

/// Whether a live beam lies just ahead on the way to `goal`.
bool LaserAhead(Vec3 goal) {
    const Vec2 player{Pilot::Position().x, Pilot::Position().z}, target{goal.x, goal.z};
    for (LaserCycle* laser : Object::FindComponents<LaserCycle>()) {
        if (!laser->beam) continue;
        const Object& beam = *laser->beam;
        const Vec3 start = beam.Position(), end = beam.ToWorld({0, 0, 1});
        const Vec2 a{start.x, start.z}, b{end.x, end.z};
        const Vec2 along = b - a;
        // Finds the nearest point of the beam, clamped to its ends. For a beam from (0,0) to (4,0)
        // and a player at (5,1), t drops from 1.25 to 1 and the distance is about 1.41, beyond
        // kLaserWait, so the beam is ignored.
        const float t = std::clamp(glm::dot(player - a, along) / glm::dot(along, along), 0.f, 1.f);
        const float distance = Length(player - (a + along * t));
        // Closer than kLaserInside the bot is already crossing, and stopping would hold it in the
        // beam.
        if (distance > kLaserWait || distance < kLaserInside) continue;
        // With player and target on the same side of the beam's line, the way does not cross it.
        if ((Side(a, b, player) > 0) == (Side(a, b, target) > 0)) continue;
        if (!laser->On() && laser->UntilChange() > kCrossingSeconds) continue;
        return true;
    }
    return false;
}

Outcome Play(Session& session) {
    Pilot pilot{session};
    pilot.dismiss = {"DialogCancel", "DisablePanel"};
    float closest = std::numeric_limits<float>::max();
    Ref<Object> lastGoal;
    int idle = 0;
    while (true) {
        const TopDownGameManager* manager = TopDownGameManager::ins.Get();
        if (!manager) return Outcome::Stuck;
        if (Shows(manager->FailPanel)) return Outcome::Failed;
        // Completion alone is not enough: the loop keeps running until one of the closing panels
        // is on screen.
        if (manager->Completed() && (Shows(manager->CompletePanel) || Shows(manager->ModeCompletePanel)))
            return Outcome::Complete;
        if (Shows(manager->objPanel)) {
            pilot.LetGo();
            session.Tap("DisablePanel");
            pilot.Step();
            continue;
        }
        bool tapped = false;
        // Taps at most one offer per pass, in this order of preference.
        for (const char* offer : {"PickItem", "UnlockingDoor", "StartTime"})
            if (!tapped && session.TryTap(offer)) tapped = true;
        if (tapped) {
            pilot.Push({});
            pilot.Step();
            continue;
        }
        if (const auto target = Target()) {
            session.TapAt(*target);
            pilot.Step();
            continue;
        }

        // A new goal restarts the progress measure, since the distance to the old one says nothing
        // about it.
        Object* goal = manager->CurrentGoal();
        if (goal != lastGoal.Get()) {
            lastGoal = goal;
            closest = std::numeric_limits<float>::max();
            idle = 0;
        }
        if (!goal) {
            pilot.Push({});
            pilot.Step();
            if (++idle > kFramesUntilStuck) return Outcome::Stuck;
            continue;
        }
        const Vec3 spot = goal->Position();
        const float distance = Length(Flat(spot - Pilot::Position()));
        // Only a gain of more than 0.05 over the best distance so far counts as progress: from
        // 5.00, reaching 4.90 resets the count but 4.97 does not. Frames spent waiting at a laser
        // count as idle too.
        if (distance < closest - 0.05f) {
            closest = distance;
            idle = 0;
        } else if (++idle > kFramesUntilStuck) {
            return Outcome::Stuck;
        }

        const NavPath path = NavMesh::FindPath(Pilot::Position(), spot);
        Vec3 corner = spot;
        // Skips corners that the player is practically standing on, which would give no useful
        // direction. A path without corners leaves the goal itself as the target.
        for (const Vec3& each : path.corners)
            if (Length(Flat(each - Pilot::Position())) > 0.25f) {
                corner = each;
                break;
            }
        if (distance < 1.4f) corner = spot;
        // Checks the goal as well as the next corner, so a beam that lies between the player and
        // either of them stops the bot.
        if (LaserAhead(corner) || LaserAhead(spot))
            pilot.Push({});
        else
            pilot.HeadFor(corner);
        pilot.Step();
    }
}

} // namespace

GameMode TopDownMode() {
    return {"topdown", TopDownGameManager::kLevelCount,
            [](int level) {
                const int index = level - 1;
                StoreMode(SelectedMode::TopDown);
                Prefs::SetInt(TopDownGameManager::kLevelKey, index);
                // Raises the unlocked level when needed but never lowers it, so earlier progress
                // in the saved game survives.
                Prefs::SetInt(TopDownGameManager::kUnlockKey,
                              std::max(index, Prefs::GetInt(TopDownGameManager::kUnlockKey)));
                return std::string{TopDownGameManager::kScene};
            },
            [] { return Scenes::ActiveName() == TopDownGameManager::kScene && TopDownGameManager::ins; }, Play};
}

void BuildTopDownSelectionStage() {
    EnsureFramework();
    world::Place{"cottage"}.Build();
    Object& eye = Object::Create("Camera", {-12, 6, -14});
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    eye.LookAt({0, 2, 0});
    Object& canvas = ui::ScreenCanvas("Menu");
    content::BuildTopDownLevelSelection(canvas, {}).SetActive(true);
}

} // namespace magpie::playtest
