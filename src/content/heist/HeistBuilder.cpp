// Turns a level file into the objects of a heist scene.

#include "content/heist/HeistBuilder.h"

#include "content/art/people/Person.h"
#include "content/economy/EconomyObjects.h"
#include "content/heist/HeistWatchers.h"
#include "content/sound/Sounds.h"
#include "content/ui/Theme.h"
#include "content/world/Place.h"
#include "economy/contracts/ContractHandler.h"
#include "economy/contracts/ContractManager.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Effect.h"
#include "engine/ui/Text.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/PanelHooks.h"
#include "heist/goals/FinishPointActivator.h"
#include "heist/goals/GoalTriggers.h"
#include "heist/watchers/EnemyController.h"
#include "heist/watchers/ViewCone.h"
#include "kits/tween/Tweens.h"
#include "kits/waypoints/WaypointWalker.h"

namespace magpie::content {
namespace {

constexpr float kTriggerHeight = 2.5f;

/// A soft ring on the ground around a place to reach, so that it can be found without the marker.
class GoalRing final : public Effect {
public:
    Vec2 size{3, 3};
    Color color = theme::kSuccess.WithAlpha(0.55f);

    void AddQuads(QuadList& quads) const override {
        constexpr int kSegments = 32;
        constexpr float kWidth = 0.18f, kLift = 0.04f;
        const Vec3 center = Owner().Position() + kUp * kLift;
        const auto point = [&](int segment, float inset) {
            const float angle = float(segment) / kSegments * 2 * kPi;
            return center + Vec3{std::cos(angle) * (size.x / 2 - inset), 0, std::sin(angle) * (size.y / 2 - inset)};
        };
        const auto add = [&](Vec3 at, float strength) {
            quads.corners.push_back({at, Vec2{0.5f}, Pixel::From(color.WithAlpha(Clamp01(color.a * strength)))});
        };
        for (int segment = 0; segment < kSegments; ++segment) {
            add(point(segment, 0), 1), add(point(segment + 1, 0), 1);
            add(point(segment + 1, kWidth), 0.2f), add(point(segment, kWidth), 0.2f);
        }
    }
};

Object& BuildTarget(const world::Place& place, const LevelTarget& target, int index) {
    const Vec3 at = place.Point(target.at);
    if (target.item != 0) {
        Object& item = Object::Create(fmt::format("Target {}: {}", index + 1, CatalogueItem(target.item).Name), at);
        item.SetEulerAngles({0, target.yaw, 0});
        MakeStealable(item, target.item);
        item.SetActive(false);
        return item;
    }
    Object& spot = Object::Create(fmt::format("Target {}: place", index + 1), Flat(at));
    spot.SetLayer(layers::kIgnoreRaycast);
    // A finish keeps its trigger on a child, where the objective chain does not look for one.
    Object& volume = target.finish ? spot.AddChild("Finish trigger") : spot;
    volume.SetLayer(layers::kIgnoreRaycast);
    auto& trigger =
        volume.Add<BoxCollider>(Vec3{target.size.x, kTriggerHeight, target.size.y}, Vec3{0, kTriggerHeight / 2, 0});
    trigger.isTrigger = true;
    if (target.finish) volume.Add<OnTriggerEnterAction>();
    spot.Add<GoalRing>().size = target.size;
    spot.SetActive(false);
    return spot;
}

EnemyController& BuildGuard(const world::Place& place, const LevelGuard& plan, int index) {
    std::vector<Waypoint> route;
    for (const Json& point : plan.route) route.push_back({Flat(place.Point(point)), plan.wait});
    Object& guard = Object::Create(fmt::format("Guard {}", index + 1), route.front().position);
    guard.SetLayer(layers::kCharacter);
    const Vec3 ahead = route.size() > 1 ? route[1].position - route[0].position : Euler(0, plan.facing, 0) * kForward;
    guard.SetEulerAngles({0, YawOf(ahead), 0});
    const people::Person person = people::BuildPerson(guard, people::Guard(index));
    guard.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});

    auto& enemy = guard.Add<EnemyController>();
    enemy.animator = person.animator;
    if (route.size() > 1) {
        auto& walker = guard.Add<WaypointWalker>();
        walker.route = std::move(route);
        walker.mode = plan.loop ? WaypointWalker::Mode::Loop : WaypointWalker::Mode::PingPong;
        walker.speed = plan.speed;
        walker.next = 1;
        enemy.splineMove = walker;
        enemy.enemyState = EnemyController::EnemyState::Walk;
    }
    Object& view = guard.AddChild("Cone");
    view.tag = "Detection";
    auto& cone = view.Add<ViewCone>();
    cone.range = plan.range;
    cone.angle = plan.angle;
    Object& fan = view.AddChild("Fan");
    fan.Add<ViewFan>();
    enemy.detectionTriangle = fan;
    return enemy;
}

/// Furniture with a lock wants its own floor and the floor in front of it kept free.
void KeepLockClear(world::Place& place, const LevelLock& lock) {
    if (lock.thing == LevelLock::Thing::Door) return;
    const Vec3 at = place.Point(lock.at);
    place.KeepClear(at, 0.8f);
    place.KeepClear(at + Euler(0, lock.yaw, 0) * kForward * 1.2f, 0.9f);
}

void BuildLock(const world::Place& place, const LevelLock& plan) {
    using Thing = LevelLock::Thing;
    Object& root = place.Root();
    if (plan.thing == Thing::Door) {
        const world::Door door = world::BuildDoor(root, place.DoorwayNamed(plan.at));
        // Routes lead through it once it has opened. The gate is on the hinge, so that the lock's trigger, which
        // reaches out to both sides, stays walkable ground.
        auto& gate = door.hinge.Add<NavGate>(true);
        const lockables::Lockable lock = lockables::LockDoor(door, plan.lock);
        Ref<Object> hinge = door.hinge;
        Ref<NavGate> way = gate;
        lock.onOpened.Add(door.root, [hinge, way] {
            if (hinge) Tweens::LocalRotate(*hinge, {0, world::Door::kOpenYaw, 0}, 0.9f);
            if (way) way->blocked = false;
        });
        return;
    }
    const Vec3 at = Flat(place.Point(plan.at));
    const lockables::Lockable lock = [&] {
        switch (plan.thing) {
        case Thing::Safe: return lockables::BuildSafe(root, at, plan.yaw, plan.lock);
        case Thing::Drawers: return lockables::BuildDrawerChest(root, at, plan.yaw, plan.lock);
        case Thing::Panel: return lockables::BuildElectricalPanel(root, at, plan.yaw, plan.lock);
        case Thing::Door:
        case Thing::Bomb: break;
        }
        return lockables::BuildBomb(root, at, plan.yaw, plan.lock);
    }();
    if (!lock.inside) return;
    for (std::size_t index = 0; index < plan.loot.size(); ++index) {
        // Side by side on the shelf, facing the door.
        const float across = (float(index) - float(plan.loot.size() - 1) / 2) * 0.3f;
        Object& item = lock.inside->AddChild(CatalogueItem(plan.loot[index]).Name, {across, 0, 0});
        MakeStealable(item, plan.loot[index]);
    }
}

/// Tells the way out, in the level's alert and its objective line, as soon as the finish shows.
class EscapeAlert final : public Component {
public:
    std::string text;

    void OnEnable() override {
        const Ref<GamePlayManager> level = GamePlayManager::instance;
        if (!level) return;
        if (level->alertMessage) level->alertMessage->text = text;
        if (auto* objective = level->objectivePanel ? level->objectivePanel->Get<Objective>() : nullptr)
            objective->text->text = text;
    }
};

AudioSource& BuildSleeper(const world::Place& place, const LevelSleeper& plan, int index) {
    Object& sleeper = Object::Create(fmt::format("Sleeping guard {}", index + 1), Flat(place.Point(plan.at)));
    // Lying on his back, his feet point the way that he would face standing.
    sleeper.SetEulerAngles({0, plan.yaw + 180, 0});
    sleeper.SetLayer(layers::kCharacter);
    people::BuildPerson(sleeper, people::Guard(index + 1)).Always("Sleep");
    sleeper.Add<BoxCollider>(Vec3{0.6f, 0.35f, 1.8f}, Vec3{0, 0.18f, -0.1f});
    auto& snore = sleeper.Add<AudioSource>();
    snore.clip = ClipOf(Sound::Snore);
    snore.loop = true;
    snore.positional = true;
    snore.maxDistance = 8;
    return snore;
}

Ref<Object> BuildContractGoals(const world::Place& place, const LevelContract& plan) {
    auto& handler = Object::Create("Contract").Add<ContractHandler>();
    const int wanted = ContractManager::instance ? ContractManager::instance->contract->itemToStole : 0;
    for (const LevelLoot& target : plan.targets) {
        Object& item = Object::Create(CatalogueItem(target.item).Name, place.Point(target.at));
        item.SetEulerAngles({0, target.yaw, 0});
        MakeStealable(item, target.item);
        item.SetActive(false);
        handler.contractItems.push_back({plan.location, target.item, item});
        // The marker leads to the target itself, whatever kind of place holds it.
        if (target.item == wanted) {
            handler.bankDoorLocation = handler.jewelShopDoorLocation = handler.watchShopDoorLocation = item;
            handler.CarLocations.assign(std::size_t(ContractLocation::kLast - ContractLocation::kFirstCar + 1), item);
        }
    }

    Object& finish = BuildTarget(place, plan.finish, 0);
    finish.name = "Getaway";
    finish.Add<OnTriggerEnterAction>();
    finish.Add<EscapeAlert>().text = plan.escape;
    Object::Create("Goals").Add<StolableItemsList>().items = {finish};
    Object::Create("Finish points").Add<FinishPointActivator>();
    return finish;
}

} // namespace

BuiltLevel BuildHeistLevel(const HeistLevel& level, std::vector<Objectives>& sets, int firstSet, bool hints) {
    world::Place place{level.place};
    place.KeepClear(level.spawn, 1.2f);
    for (const LevelGuard& guard : level.guards)
        for (const Json& point : guard.route) place.KeepClear(point, 0.8f);
    for (const LevelDog& dog : level.dogs) place.KeepClear(dog.at, 0.8f);
    for (const LevelSleeper& sleeper : level.sleepers) place.KeepClear(sleeper.at, 1.2f);
    for (const LevelObjective& objective : level.objectives)
        for (const LevelTarget& target : objective.targets)
            if (target.action == StreetAction::Car || target.action == StreetAction::Truck) {
                place.KeepClear(target.at, target.action == StreetAction::Truck ? 4.5f : 3.2f);
                place.KeepClear(target.getaway, std::max(target.size.x, target.size.y) / 2);
            } else if (target.action != StreetAction::None) {
                place.KeepClear(target.at, 2);
            } else if (target.item == 0) {
                place.KeepClear(target.at, std::max(target.size.x, target.size.y) / 2);
            }
    for (const LevelLock& lock : level.locks) KeepLockClear(place, lock);
    for (const LevelPicks& picks : level.picks) place.KeepClear(picks.at, 0.6f);
    for (const LevelGate& gate : level.gates) place.KeepClear(gate.at, gate.width / 2);
    for (const LevelBreakable& prop : level.breakables) place.KeepClear(prop.at, 0.8f);
    if (level.contract) {
        const LevelTarget& finish = level.contract->finish;
        place.KeepClear(finish.at, std::max(finish.size.x, finish.size.y) / 2);
    }
    place.Build();

    BuiltLevel built;
    built.spawn = Object::Create("Spawn point", Flat(place.Point(level.spawn)));
    built.spawn->SetEulerAngles({0, level.spawnYaw, 0});

    // A kind of street job that comes more than once uses the reticle's targets for several.
    const auto count = [&](StreetAction kind) {
        int found = 0;
        for (const LevelObjective& objective : level.objectives)
            found += int(std::ranges::count(objective.targets, kind, &LevelTarget::action));
        return found;
    };
    int index = 0;
    for (std::size_t set = 0; set < level.objectives.size(); ++set) {
        Objectives& objectives = sets.at(std::size_t(firstSet) + set);
        objectives.objectiveStatment = level.objectives[set].text;
        objectives.isLastItem = set + 1 == level.objectives.size();
        for (const LevelTarget& target : level.objectives[set].targets) {
            if (target.action == StreetAction::None) {
                objectives.targets.emplace_back(BuildTarget(place, target, index++));
                continue;
            }
            Object& root = BuildStreetTarget(place, target, index, firstSet + int(set), count(target.action) > 1);
            StreetJob& job = root.Require<StreetJob>();
            if (target.EndsLevel()) {
                LevelTarget getaway{.at = target.getaway, .size = target.size, .finish = true};
                job.getaway = BuildTarget(place, getaway, index);
                job.getaway->name = fmt::format("Getaway {}", index + 1);
            }
            objectives.targets.emplace_back(root);
            built.jobs.emplace_back(job);
            ++index;
        }
    }
    if (hints) {
        Vec3 from = built.spawn->Position();
        for (std::size_t set = 0; set < level.objectives.size(); ++set)
            for (const Ref<Object>& target : sets.at(std::size_t(firstSet) + set).targets) {
                AddHintArrows(*target, from);
                from = target->Position();
            }
    }
    for (std::size_t gate = 0; gate < level.gates.size(); ++gate) BuildGate(place, level.gates[gate], int(gate));
    for (std::size_t prop = 0; prop < level.breakables.size(); ++prop)
        BuildBreakable(place, level.breakables[prop], int(prop));
    for (const LevelLoot& loot : level.loot) {
        Object& item = Object::Create(CatalogueItem(loot.item).Name, place.Point(loot.at));
        item.SetEulerAngles({0, loot.yaw, 0});
        MakeStealable(item, loot.item);
    }
    for (const LevelLock& lock : level.locks) BuildLock(place, lock);
    for (const LevelPicks& picks : level.picks)
        lockables::BuildSparePicks(place.Root(), place.Point(picks.at), picks.count);
    for (std::size_t guard = 0; guard < level.guards.size(); ++guard)
        built.guards.emplace_back(BuildGuard(place, level.guards[guard], int(guard)));
    for (std::size_t sleeper = 0; sleeper < level.sleepers.size(); ++sleeper) {
        AudioSource& snore = BuildSleeper(place, level.sleepers[sleeper], int(sleeper));
        if (!built.snore) built.snore = snore;
    }
    for (std::size_t camera = 0; camera < level.cameras.size(); ++camera)
        BuildSecurityCamera(place, level.cameras[camera], int(camera));
    for (std::size_t dog = 0; dog < level.dogs.size(); ++dog) BuildGuardDog(place, level.dogs[dog], int(dog));
    for (std::size_t laser = 0; laser < level.lasers.size(); ++laser)
        BuildLaser(place, level.lasers[laser], int(laser));
    if (level.contract) built.finish = BuildContractGoals(place, *level.contract);
    return built;
}

} // namespace magpie::content
