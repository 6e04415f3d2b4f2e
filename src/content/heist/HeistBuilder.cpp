// Turns a level file into the objects of a heist scene.

#include "content/heist/HeistBuilder.h"

#include "content/art/MeshBuilder.h"
#include "content/art/people/Person.h"
#include "content/economy/EconomyObjects.h"
#include "content/heist/HeistLocks.h"
#include "content/heist/HeistWatchers.h"
#include "content/heist/MissionProps.h"
#include "content/heist/StreetJobs.h"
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
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/PanelHooks.h"
#include "heist/goals/FinishPointActivator.h"
#include "heist/goals/GoalTriggers.h"
#include "heist/goals/PathArrowsAnimator.h"
#include "heist/missions/Doors.h"
#include "heist/watchers/EnemyController.h"
#include "heist/watchers/ViewCone.h"
#include "kits/tween/Tweens.h"
#include "kits/waypoints/WaypointWalker.h"
#include "menus/effects/TextEffects.h"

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

/// The way out of a story level: the player's arrival in `volume` puts out the level's end, which completes it. The
/// end stands apart, so that nothing but the arrival switches it off.
void EndLevelOnArrival(Object& volume, std::string name) {
    const Ref<Object> end = Object::Create(std::move(name));
    end->Add<LevelEnd>();
    auto& arrival = volume.Add<OnTriggerAction>();
    arrival.Tag = DevGameConstants::PLAYER_TAG;
    arrival.Action.Add([&arrival, end] {
        arrival.triggerOnce = true;
        Switch(end, false);
    });
}

/// A finish that is `driven` to ends the level for the stolen car as well, which it brings to a halt.
Object& BuildTarget(const world::Place& place, const LevelTarget& target, int index, bool driven = false) {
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
    if (target.finish && driven)
        volume.Add<OnTriggerEnterAction>();
    else if (target.finish)
        EndLevelOnArrival(volume, fmt::format("Target {}: way out", index + 1));
    spot.Add<GoalRing>().size = target.size;
    spot.SetActive(false);
    return spot;
}

/// A faint red trail on the floor along a guard's beat, so that a thief can plan around it.
void DrawBeat(const std::vector<Waypoint>& route, bool loop, int index) {
    constexpr float kAboveFloor = 0.04f;
    if (route.size() < 2) return;
    Object& beat = Object::Create(fmt::format("Guard {}: beat", index + 1), route.front().position);
    auto& line = beat.Add<LineRenderer>();
    line.flat = true;
    line.loop = loop;
    line.width = 0.09f;
    line.startColor = line.endColor = theme::kDanger.WithAlpha(0.35f);
    auto& drawn = beat.Add<DrawLineRenderer>();
    drawn.lineRenderer = line;
    for (std::size_t point = 0; point < route.size(); ++point)
        drawn.waypoints.emplace_back(beat.AddChild(fmt::format("Point {}", point + 1),
                                                   route[point].position - route.front().position + kUp * kAboveFloor));
}

EnemyController& BuildGuard(const world::Place& place, const LevelGuard& plan, int index) {
    std::vector<Waypoint> route;
    for (const Json& point : plan.route) route.push_back({Flat(place.Point(point)), plan.wait});
    DrawBeat(route, plan.loop, index);
    Object& guard = Object::Create(fmt::format("Guard {}", index + 1), route.front().position);
    guard.SetLayer(layers::kCharacter);
    const Vec3 ahead = route.size() > 1 ? route[1].position - route[0].position : Euler(0, plan.facing, 0) * kForward;
    guard.SetEulerAngles({0, YawOf(ahead), 0});
    return MakeGuard(guard, index,
                     {.route = std::move(route),
                      .mode = plan.loop ? WaypointWalker::Mode::Loop : WaypointWalker::Mode::PingPong,
                      .speed = plan.speed,
                      .range = plan.range,
                      .angle = plan.angle,
                      .alert = plan.alert});
}

/// Furniture with a lock wants its own floor and the floor in front of it kept free.
void KeepLockClear(world::Place& place, const LevelLock& lock) {
    if (lock.thing == LevelLock::Thing::Door || lock.thing == LevelLock::Thing::Vault) return;
    const Vec3 at = place.Point(lock.at);
    place.KeepClear(at, 0.8f);
    place.KeepClear(at + Euler(0, lock.yaw, 0) * kForward * 1.2f, 0.9f);
}

/// A switch plate on the wall, and the zone in front that puts out the rooms' lights: one trigger in each room's lamps,
/// which the player's detection meter switches off with the torch on.
void BuildLightSwitch(const world::Place& place, const LevelSwitch& plan, int index) {
    static const MeshPtr plate = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0xEDE6D6).Box({0, 0, 0.01f}, {0.09f, 0.13f, 0.02f}, 0.005f);
        b.Paint(0x3A3A3A).Box({0, 0.012f, 0.025f}, {0.025f, 0.04f, 0.015f}, 0.004f);
        b.Glow(0xFFB627, 0.8f).Box({0, -0.045f, 0.021f}, {0.02f, 0.008f, 0.004f});
    });
    const Vec3 at = Flat(place.Point(plan.at));
    Object& light = place.Root().AddChild(fmt::format("Light switch {}", index + 1), at + kUp * 1.3f);
    light.SetLocalEuler({0, plan.yaw, 0});
    ShowMesh(light, plate);
    const Vec3 front = at + Euler(0, plan.yaw, 0) * kForward * (plan.size.y / 2);
    for (const Json& id : plan.rooms) {
        const world::Room& room = place.RoomNamed(id);
        if (!room.lights) continue;
        Object& zone = room.lights->AddChild(fmt::format("Switch {}", index + 1));
        zone.SetPosition(front);
        zone.SetRotation(Euler(0, plan.yaw, 0));
        zone.tag = "LightOff";
        zone.SetLayer(layers::kIgnoreRaycast);
        zone.Add<BoxCollider>(Vec3{plan.size.x, kTriggerHeight, plan.size.y}, Vec3{0, kTriggerHeight / 2, 0})
            .isTrigger = true;
    }
}

/// A lamp over a wall that a motion sensor puts on while the player is in front of it, and out again once he has gone:
/// a thief sees where he stands in plain view.
void BuildFloodlight(const world::Place& place, const LevelFloodlight& plan, int index) {
    static const MeshPtr lamp = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x2E3338, Finish::Metal).Box({0, 0, 0.05f}, {0.2f, 0.14f, 0.1f}, 0.01f);
        b.Paint(0x2E3338, Finish::Metal).Box({0, -0.03f, 0.18f}, {0.42f, 0.24f, 0.16f}, 0.02f);
        b.Paint(0xE5484D).Box({0.14f, 0.1f, 0.05f}, {0.04f, 0.04f, 0.04f});
    });
    static const MeshPtr lens = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Glow(0xFFF1C9, 1).Box({0, -0.03f, 0.265f}, {0.36f, 0.18f, 0.01f});
    });
    constexpr float kHeight = 2.6f;
    const Vec3 at = Flat(place.Point(plan.at));
    Object& root = place.Root().AddChild(fmt::format("Floodlight {}", index + 1), at + kUp * kHeight);
    root.SetLocalEuler({0, plan.yaw, 0});
    ShowMesh(root, lamp);
    Object& lit = root.AddChild("Lit");
    ShowMesh(lit, lens);
    Object& beam = lit.AddChild("Beam", {0, 0, 0.3f});
    beam.SetLocalEuler({55, 0, 0});
    auto& light = beam.Add<Light>(Color::Hex(0xFFF1C9), plan.range * 2.5f, 2.5f);
    light.type = LightType::Spot;
    light.spotAngle = 95;
    light.baked = false;
    light.halo = 0.5f;
    lit.SetActive(false);

    Object& sensor = root.AddChild("Sensor");
    sensor.SetLayer(layers::kIgnoreRaycast);
    sensor
        .Add<BoxCollider>(Vec3{plan.range * 2, kTriggerHeight, plan.range},
                          Vec3{0, kTriggerHeight / 2 - kHeight, plan.range / 2})
        .isTrigger = true;
    auto& sees = sensor.Add<OnTriggerAction>();
    sees.Tag = DevGameConstants::PLAYER_TAG;
    const Ref<Object> shown = lit;
    sees.Action.Add([shown] { Switch(shown, true); });
    sees.OnTriggerExitEvent.Add([shown] { Switch(shown, false); });
    auto& click = sensor.Add<AudioSource>();
    click.clip = ClipOf(Sound::LockClick);
    click.positional = true;
    click.playOnEnable = false;
    const Ref<AudioSource> heard = click;
    sees.Action.Add([heard] { heard->Play(); });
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

/// A shop front on its own, to stand against a wall: lit window, door, awning and a glowing sign. Its back is at its
/// origin and it faces +Z.
MeshPtr ShopFrontMesh(std::uint32_t wall, std::uint32_t awning, std::string sign) {
    return MeshBuilder::Deferred([wall, awning, sign = std::move(sign)](MeshBuilder& b) {
        constexpr float kWidth = 7, kHeight = 3.6f, kDepth = 0.6f;
        b.Paint(wall, Finish::Brick).Block({0, 0, kDepth / 2}, {kWidth, kHeight, kDepth});
        b.Paint(0x2A2F3A).Box({0, kHeight, kDepth / 2 + 0.05f}, {kWidth + 0.2f, 0.16f, kDepth + 0.1f}, 0.02f);
        b.Paint(0x2A2F3A).Box({-1.3f, 1.35f, kDepth + 0.01f}, {3.8f, 2, 0.05f});
        b.Glow(0xFFD59A, 0.85f).Panel({-1.3f, 1.35f, kDepth + 0.04f}, {3.5f, 1.7f});
        // Goods on two shelves behind the glass, so that the window reads as a shop's.
        static constexpr std::array<std::uint32_t, 4> kGoods{0xB23A48, 0x2D4E8A, 0x3DA35D, 0xE0A030};
        for (int shelf = 0; shelf < 2; ++shelf) {
            const float y = 0.75f + 0.7f * float(shelf);
            b.Paint(0x4A3A2E).Box({-1.3f, y, kDepth + 0.06f}, {3.4f, 0.05f, 0.04f});
            for (int item = 0; item < 6; ++item)
                b.Paint(kGoods.at(std::size_t(item + shelf) % kGoods.size()))
                    .Box({-2.75f + 0.58f * float(item), y + 0.16f, kDepth + 0.06f}, {0.3f, 0.28f, 0.03f});
        }
        b.Paint(0x3B2A22).Box({2.2f, 1.05f, kDepth + 0.02f}, {1.1f, 2.1f, 0.05f});
        b.Paint(0xD9A13B, Finish::Metal).Box({2.55f, 1, kDepth + 0.06f}, {0.06f, 0.2f, 0.04f});
        b.Paint(awning).Taper({-1.3f, 2.45f, kDepth + 0.35f}, {4.2f, 0.7f}, {4.2f, 0.1f}, 0.35f, {0, -0.3f});
        b.Paint(0x141A2E).Box({0, 3.05f, kDepth + 0.03f}, {5.4f, 0.62f, 0.06f}, 0.02f);
        b.Glow(0xFFB627).Lettering({0, 3.05f, kDepth + 0.07f}, sign, 0.36f, 5);
    });
}

/// The shop fronts across the street from a city shop, which its shop dealer moves to their plots as the level starts:
/// the street is not laid out the same way twice.
void BuildShopRow(const world::Place& place, const LevelContract& plan) {
    if (plan.shopSigns.empty()) return;
    static constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 3> kColours{
        {{0x7A4B3A, 0x2F6F5E}, {0x5B6478, 0xB23A48}, {0x8C7A5B, 0x2D4E8A}}};
    Object& street = Object::Create("Shop fronts");
    auto& dealer = street.Add<ContractShopsManager>();
    for (std::size_t index = 0; index < plan.shopSigns.size(); ++index) {
        const auto [wall, awning] = kColours.at(index % kColours.size());
        // Each waits where it is drawn from until the dealer hands it a plot.
        Object& shop = street.AddChild(plan.shopSigns[index], {0, 0, -100 - 10 * float(index)});
        ShowMesh(shop, ShopFrontMesh(wall, awning, plan.shopSigns[index]));
        shop.Add<BoxCollider>(Vec3{7, 3.6f, 0.6f}, Vec3{0, 1.8f, 0.3f});
        dealer.shops.emplace_back(shop);
        Object& plot = street.AddChild(fmt::format("Plot {}", index + 1), Flat(place.Point(plan.shopPlots[index])));
        dealer.shopPositions.emplace_back(plot);
    }
}

/// Builds the contract's targets and finish. `reach` gets, for each target, what must be walked to for it: the
/// target, or the door of the car that holds it.
Ref<Object> BuildContractGoals(const world::Place& place, const LevelContract& plan, std::vector<Ref<Object>>& reach) {
    auto& handler = Object::Create("Contract").Add<ContractHandler>();
    const int wanted = ContractManager::instance ? ContractManager::instance->contract->itemToStole : 0;
    for (std::size_t index = 0; index < plan.targets.size(); ++index) {
        const LevelLoot& target = plan.targets[index];
        const std::string& car = plan.cars.at(index);
        // Only the car that holds the wanted target opens: the marker leads to it first.
        Object* seat =
            car.empty() ? nullptr : &BuildParkedCarWithSeat(place, target.at, target.yaw, car, target.item == wanted);
        Object& item = seat ? seat->AddChild(CatalogueItem(target.item).Name)
                            : Object::Create(CatalogueItem(target.item).Name, place.Point(target.at));
        if (!seat) item.SetEulerAngles({0, target.yaw, 0});
        MakeStealable(item, target.item);
        item.SetActive(false);
        handler.contractItems.push_back({plan.location, target.item, item});
        const Ref<Object> way = seat ? Ref<Object>{*seat->Parent()->FindChild("Door")} : Ref<Object>{item};
        reach.push_back(way);
        // The marker leads to the target itself, or to the car that holds it.
        if (target.item == wanted) {
            handler.bankDoorLocation = handler.jewelShopDoorLocation = handler.watchShopDoorLocation = item;
            handler.CarLocations.assign(std::size_t(ContractLocation::kLast - ContractLocation::kFirstCar + 1), way);
        }
    }

    Object& finish = BuildTarget(place, plan.finish, 0);
    finish.name = "Getaway";
    finish.Add<OnTriggerEnterAction>();
    finish.Add<FinishPoint>().gameLevel = {0};
    finish.Add<EscapeAlert>().text = plan.escape;
    Object::Create("Goals").Add<StolableItemsList>().items = {finish};
    Object::Create("Finish points").Add<FinishPointActivator>();
    return finish;
}

/// A chevron pointing up the picture, white so that the arrows' pulse can tint it.
const TexturePtr& ArrowTexture() {
    static const TexturePtr arrow = Texture::FromFunction(
        {64, 64},
        [](Vec2 uv) {
            const auto along = [uv](Vec2 from, Vec2 to) {
                const Vec2 line = to - from;
                const float t = Clamp01(glm::dot(uv - from, line) / glm::dot(line, line));
                return Distance(uv, from + line * t);
            };
            const float distance = std::min(along({0.18f, 0.3f}, {0.5f, 0.72f}), along({0.5f, 0.72f}, {0.82f, 0.3f}));
            return Color{1, 1, 1, Clamp01((0.11f - distance) / 0.03f)};
        },
        kFlatSampling);
    return arrow;
}

/// Checks that every target of the level can be walked to, and lays the hint arrows under each along the way from the
/// one before (the spawn point for the first). It does so when the level starts, once every wall of it stands; a
/// level with a target out of reach is refused then.
class TargetRoutes final : public Component {
public:
    static constexpr float kSpacing = 1.6f;

    std::string source;
    struct Goal {
        std::string entry; ///< Where it is written in the file.
        Ref<Object> target;
        bool followsLast; ///< Its arrows lead from the target before it, not from the spawn point.
        bool arrows = true;
    };
    std::vector<Goal> goals;

    void OnStart() override {
        const Vec3 start = Owner().Position();
        Vec3 from = start;
        for (const Goal& goal : goals) {
            if (!goal.target) continue;
            // From the ground under it: a target on a car's bonnet would otherwise be looked for on the car.
            const Vec3 at = Flat(goal.target->Position());
            const NavPath path = NavMesh::FindPath(start, at, navAreas::kAll);
            if (!path.Complete() || Distance(Flat(path.corners.back()), at) > 1.5f)
                throw DataError{fmt::format("{}: {}: cannot be walked to from the spawn point", source, goal.entry)};
            if (goal.arrows)
                LayArrows(*goal.target, NavMesh::FindPath(goal.followsLast ? from : start, at, navAreas::kAll));
            from = at;
        }
        // The level may have armed its first target already, before there were arrows to find under it.
        if (GamePlayManager* level = GamePlayManager::instance.Get(); level && level->CurrentTarget())
            if (auto* arrows = level->CurrentTarget()->GetInChildren<PathArrowsAnimator>(Search::IncludeInactive))
                level->hintArrows = arrows->Owner();
    }

private:
    static void LayArrows(Object& target, const NavPath& path) {
        if (!path.Complete() || path.corners.size() < 2) return;
        Object& arrows = target.AddChild("Hint arrows");
        auto& pulse = arrows.Add<PathArrowsAnimator>();
        pulse.endColor = theme::kAction;
        pulse.totalDelay = 0.08f;
        float ahead = 1.2f; // Along the path to the next arrow.
        const float stop = path.Length() - 1.2f;
        float walked = 0;
        for (std::size_t leg = 1; leg < path.corners.size(); ++leg) {
            const Vec3 a = path.corners[leg - 1], b = path.corners[leg];
            const float length = Distance(Flat(a), Flat(b));
            for (; ahead <= walked + length && ahead <= stop; ahead += kSpacing) {
                const Vec3 at = glm::mix(a, b, (ahead - walked) / std::max(length, 0.001f));
                Object& arrow = arrows.AddChild(fmt::format("Arrow {}", arrows.ChildCount() + 1));
                arrow.SetPosition(at + kUp * 0.04f);
                // Lying on the floor, its tip along the way.
                arrow.SetRotation(LookRotation(-kUp, Flat(b - a)));
                auto& sprite = arrow.Add<SpriteRenderer>(ArrowTexture(), Vec2{0.7f});
                sprite.billboard = false;
            }
            walked += length;
        }
        arrows.SetActive(false);
    }
};

} // namespace

world::Place PlanHeistPlace(const HeistLevel& level) {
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
    for (const LevelSwitch& light : level.switches) place.KeepClear(light.at, 0.8f);
    for (const LevelGate& gate : level.gates) place.KeepClear(gate.at, gate.width / 2);
    for (const LevelBreakable& prop : level.breakables) place.KeepClear(prop.at, 0.8f);
    for (const LevelMissionProp& prop : level.missions) place.KeepClear(prop.at, 1.2f);
    if (level.contract) {
        const LevelTarget& finish = level.contract->finish;
        place.KeepClear(finish.at, std::max(finish.size.x, finish.size.y) / 2);
        for (std::size_t target = 0; target < level.contract->targets.size(); ++target)
            if (!level.contract->cars[target].empty()) place.KeepClear(level.contract->targets[target].at, 3.2f);
    }
    return place;
}

namespace {

/// A level's locks by their id.
class LockList {
public:
    LockList(const world::Place& place, const HeistLevel& level) : level_(level) {
        for (const LevelLock& lock : level.locks) locks_.push_back(BuildLevelLock(place, lock));
    }
    const BuiltLock& Named(const std::string& id) const {
        return locks_[std::size_t(std::ranges::find(level_.locks, id, &LevelLock::id) - level_.locks.begin())];
    }
    BuiltLock& operator[](std::size_t index) { return locks_[index]; }

private:
    const HeistLevel& level_;
    std::vector<BuiltLock> locks_;
};

/// An item target: in the open, or on the shelf of a safe or drawers, out of sight until they are open, or the lock
/// itself when the task is to open it.
Object& BuildItemTarget(world::Place& place, const LevelTarget& target, const LockList& locks, int& index) {
    if (target.open) return BuildOpenTarget(locks.Named(target.lock), index++);
    if (target.lock.empty()) return BuildTarget(place, target, index++);
    Object& item = *locks.Named(target.lock).inside;
    Object& held = item.AddChild(fmt::format("Target {}: {}", ++index, CatalogueItem(target.item).Name));
    held.SetLocalEuler({0, target.yaw, 0});
    MakeStealable(held, target.item);
    held.SetActive(false);
    return held;
}

/// Fills the objective sets with their targets, in the order the level lists them.
void BuildObjectives(world::Place& place, const HeistLevel& level, const LockList& locks, std::vector<Objectives>& sets,
                     int firstSet, BuiltLevel& built) {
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
                objectives.targets.emplace_back(BuildItemTarget(place, target, locks, index));
                continue;
            }
            Object& root = BuildStreetTarget(place, target, index, firstSet + int(set), count(target.action) > 1);
            StreetJob& job = root.Require<StreetJob>();
            if (target.EndsLevel()) {
                job.parks = !objectives.isLastItem;
                LevelTarget getaway{.at = target.getaway, .size = target.size, .finish = !job.parks};
                job.getaway = BuildTarget(place, getaway, index, true);
                job.getaway->name = fmt::format("{} {}", job.parks ? "Parking" : "Getaway", index + 1);
            }
            objectives.targets.emplace_back(root);
            built.jobs.emplace_back(job);
            ++index;
        }
    }
}

/// Gates, breakables, mission props, loose loot and spare picks.
void BuildProps(world::Place& place, const HeistLevel& level, BuiltLevel& built) {
    for (std::size_t gate = 0; gate < level.gates.size(); ++gate) BuildGate(place, level.gates[gate], int(gate));
    for (std::size_t prop = 0; prop < level.breakables.size(); ++prop)
        BuildBreakable(place, level.breakables[prop], int(prop));
    BuildMissionProps(place, level.missions);
    ChainMissionPoints(built.jobs);
    for (const LevelLoot& loot : level.loot) {
        Object& item = Object::Create(CatalogueItem(loot.item).Name, place.Point(loot.at));
        item.SetEulerAngles({0, loot.yaw, 0});
        MakeStealable(item, loot.item);
    }
    for (const LevelPicks& picks : level.picks)
        lockables::BuildSparePicks(place.Root(), place.Point(picks.at), picks.count);
}

/// Guards, sleepers, cameras (which a panel lock may put out), dogs, lasers, light switches and floodlights.
void BuildWatchers(world::Place& place, const HeistLevel& level, LockList& locks, BuiltLevel& built) {
    for (std::size_t guard = 0; guard < level.guards.size(); ++guard)
        built.guards.emplace_back(BuildGuard(place, level.guards[guard], int(guard)));
    for (std::size_t sleeper = 0; sleeper < level.sleepers.size(); ++sleeper) {
        AudioSource& snore = BuildSleeper(place, level.sleepers[sleeper], int(sleeper));
        if (!built.snore) built.snore = snore;
    }
    std::vector<Ref<SecurityCamerasHandler>> cameras;
    for (std::size_t camera = 0; camera < level.cameras.size(); ++camera)
        cameras.emplace_back(MakeCameraBreakable(BuildSecurityCamera(place, level.cameras[camera], int(camera))));
    for (std::size_t lock = 0; lock < level.locks.size(); ++lock)
        if (level.locks[lock].cameras)
            locks[lock].onOpened.Add(locks[lock].root, [cameras] {
                for (const Ref<SecurityCamerasHandler>& camera : cameras)
                    if (camera) camera->DamageCamera();
            });
    for (std::size_t dog = 0; dog < level.dogs.size(); ++dog) BuildGuardDog(place, level.dogs[dog], int(dog));
    for (std::size_t laser = 0; laser < level.lasers.size(); ++laser)
        BuildLaser(place, level.lasers[laser], int(laser));
    for (std::size_t index = 0; index < level.switches.size(); ++index)
        BuildLightSwitch(place, level.switches[index], int(index));
    for (std::size_t index = 0; index < level.floodlights.size(); ++index)
        BuildFloodlight(place, level.floodlights[index], int(index));
}

/// Checks when the level starts that every target can be walked to, and lays the hint arrows towards each.
void PlanRoutes(const HeistLevel& level, const std::vector<Objectives>& sets, int firstSet,
                const std::vector<Ref<Object>>& contractReach, BuiltLevel& built) {
    auto& routes = built.spawn->Add<TargetRoutes>();
    routes.source = level.source;
    for (std::size_t set = 0; set < level.objectives.size(); ++set)
        for (std::size_t target = 0; target < level.objectives[set].targets.size(); ++target)
            routes.goals.push_back({fmt::format("objectives[{}].targets[{}]", set, target),
                                    sets[std::size_t(firstSet) + set].targets[target], set + target > 0});
    if (level.contract) {
        for (std::size_t target = 0; target < level.contract->targets.size(); ++target)
            routes.goals.push_back({fmt::format("contract.targets[{}]", target), contractReach[target], false, false});
        routes.goals.push_back({"contract.finish", built.finish, false, false});
    }
}

} // namespace

BuiltLevel BuildHeistLevel(const HeistLevel& level, std::vector<Objectives>& sets, int firstSet) {
    world::Place place = PlanHeistPlace(level);
    place.Build();

    BuiltLevel built;
    built.spawn = Object::Create("Spawn point", Flat(place.Point(level.spawn)));
    built.spawn->SetEulerAngles({0, level.spawnYaw, 0});

    LockList locks{place, level};
    BuildObjectives(place, level, locks, sets, firstSet, built);
    BuildProps(place, level, built);
    BuildWatchers(place, level, locks, built);
    std::vector<Ref<Object>> contractReach;
    if (level.contract) {
        built.finish = BuildContractGoals(place, *level.contract, contractReach);
        BuildShopRow(place, *level.contract);
    }
    PlanRoutes(level, sets, firstSet, contractReach, built);
    return built;
}

} // namespace magpie::content
