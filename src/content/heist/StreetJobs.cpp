#include "content/heist/StreetJobs.h"

#include "content/art/MeshBuilder.h"
#include "content/art/items/ItemModels.h"
#include "content/art/people/Person.h"
#include "content/economy/EconomyObjects.h"
#include "content/sound/Sounds.h"
#include "content/ui/HudControls.h"
#include "content/world/Cars.h"
#include "content/world/Place.h"
#include "content/world/Props.h"
#include "engine/Core.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Vehicle.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/goals/FinishPointActivator.h"
#include "heist/goals/GoalTriggers.h"
#include "heist/goals/PathArrowsAnimator.h"
#include "heist/missions/Doors.h"
#include "heist/missions/Explosives.h"
#include "heist/player/PlayerSpawner.h"
#include "heist/player/VehicleHandOver.h"
#include "heist/reticle/CrossHairController.h"
#include "heist/scenery/SceneAids.h"
#include "kits/car/CarCamera.h"
#include "kits/car/CarController.h"
#include "kits/car/CarControls.h"
#include "kits/characters/FollowCamera.h"
#include "kits/waypoints/WaypointWalker.h"

namespace magpie::content {

using namespace ui;

namespace {

constexpr int kCarItem = 110;
constexpr int kAtmCashItem = 111;
constexpr float kFleeDistance = 14;

/// Moves the objective chain on when `root` is still its target: the action, not the arrival, completes a job.
void CompleteJob(const Ref<Object>& root) {
    GamePlayManager* level = GamePlayManager::instance.Get();
    if (level && root && level->CurrentTarget() == root) level->GetNextTarget();
}

/// The cash of a burst machine, pocketed a moment after it shows.
class PocketCash final : public Component {
public:
    Ref<Object> job;

    void OnEnable() override {
        Schedule("Pocket", 1.2f, [this] {
            CompleteJob(job);
            Owner().SetActive(false);
        });
    }
};

/// Tags the car for the reticle's theft once its door has swung open, and not before.
class OpensCar final : public Component {
public:
    Ref<Object> car;
    Ref<Animator> door;

    void OnUpdate() override {
        if (!door || !door->Enabled()) return;
        car->tag = "car";
        SetEnabled(false);
    }
};

/// Swings a stolen car's door shut once the thief drives it, so that it does not hang open down the road.
class ShutsWhenDriven final : public Component {
public:
    Ref<Animator> door;
    Ref<CarController> car;

    void OnUpdate() override {
        if (!door || !car || CarController::activePlayerVehicle != car) return;
        door->SetEnabled(false);
        Object& hinge = door->Owner();
        constexpr float kSwing = 150; // degrees a second
        const float yaw = hinge.LocalEuler().y;
        const float step = kSwing * Time::Delta();
        const float next = std::abs(yaw) <= step ? 0 : yaw - std::copysign(step, yaw);
        hinge.SetLocalEuler({0, next, 0});
        if (next == 0) SetEnabled(false);
    }
};

/// Shows the seat behind a car's door once the door swings open.
class ShowsSeat final : public Component {
public:
    Ref<Object> seat;
    Ref<Animator> door;

    void OnUpdate() override {
        if (!door || !door->Enabled()) return;
        Switch(seat, true);
        SetEnabled(false);
    }
};

/// Beside the car-steal cut-scene: while the shot of the car is on, it is the view and the engine turns over; as the
/// cut-scene gives the thief back, the reticle puts him at the wheel, in the same frame, so that he never stands in
/// the road meanwhile.
class DrivesAfterShot final : public Component {
public:
    Ref<CrossHairController> reticle;
    Ref<Object> followCamera;
    Ref<AudioSource> engine;
    float time = 0; ///< As the cut-scene's.

    void OnEnable() override {
        Switch(reticle->stealCarButton, false);
        Switch(reticle->FpsControls, false);
        Switch(followCamera, false);
        if (engine) engine->Play();
    }
    void OnStart() override {
        Schedule("Drive", time, [this] {
            Owner().Require<Camera>().SetEnabled(false);
            reticle->StealCar();
        });
    }
};

Object& Civilian(Object& parent, std::string name, Vec3 at, float yaw, int variant) {
    Object& person = parent.AddChild(std::move(name), at);
    person.SetEulerAngles({0, yaw, 0});
    person.SetLayer(layers::kCharacter);
    people::BuildPerson(person, people::Civilian(variant));
    return person;
}

/// A civilian who runs off along `away` once a mugging begins: his walker waits, switched off, until then.
Object& Runner(Object& parent, std::string name, Vec3 local, float yaw, int variant) {
    Object& runner = Civilian(parent, std::move(name), local, yaw, variant);
    auto& walker = runner.Add<WaypointWalker>();
    const Vec3 start = parent.Position() + parent.Rotation() * local;
    const Vec3 away = Euler(0, parent.EulerAngles().y + yaw, 0) * kForward;
    walker.route = {{start, 0}, {start + away * kFleeDistance, 0}};
    walker.mode = WaypointWalker::Mode::Once;
    walker.speed = 4.2f;
    walker.next = 1;
    walker.SetEnabled(false);
    return runner;
}

/// A trigger that the reticle's ray meets, tagged for its action.
Object& AimBox(Object& parent, std::string name, std::string tag, Vec3 size, Vec3 at = {}) {
    Object& box = parent.AddChild(std::move(name), at);
    box.tag = std::move(tag);
    box.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0}).isTrigger = true;
    return box;
}

ParticleSettings Sparks() {
    ParticleSettings burst;
    burst.burst = 40;
    burst.rate = 0;
    burst.loop = false;
    burst.duration = 0.6f;
    burst.lifetime = 0.9f;
    burst.speed = 4;
    burst.spread = 70;
    burst.gravity = 6;
    burst.startSize = 0.12f;
    burst.endSize = 0.03f;
    burst.startColor = Color::Hex(0xFFD46A);
    burst.endColor = Color::Hex(0xFF6A2A).WithAlpha(0);
    return burst;
}

/// The burst of a cash machine: sparks, a flash and a bang, which play as it shows.
Object& Burst(Object& parent, Vec3 at) {
    Object& burst = parent.AddChild("Burst", at);
    burst.Add<ParticleEmitter>(Sparks());
    auto& bang = burst.Add<AudioSource>();
    bang.clip = ClipOf(Sound::Explosion);
    bang.playOnEnable = true;
    bang.positional = true;
    // A flash is brief: the lamp that makes it goes with the sparks, rather than lighting the street for good.
    Object& flash = burst.AddChild("Flash");
    flash.Add<Light>(Color::Hex(0xFFB040), 6, 1.6f).baked = false;
    flash.Add<SelfDestroy>().m_time = 0.6f;
    burst.SetActive(false);
    return burst;
}

Object& Cash(Object& parent, Vec3 at, const Ref<Object>& job) {
    Object& cash = parent.AddChild("Cash", at);
    cash.Add<MeshRenderer>(art::ItemMesh(kAtmCashItem), art::ItemMaterial());
    cash.Add<PocketCash>().job = job;
    cash.SetActive(false);
    return cash;
}

/// A machine in the wall of the street. The reticle of a level with several takes the machine, its burst and its
/// cash from the children of what it aims at; a level with one gives them to the reticle when the job comes up.
void BuildAtm(StreetJob& job, Object& stage, bool several) {
    constexpr Vec3 kBox{1.3f, 2.1f, 1.3f};
    Object& aim = AimBox(stage, "ATM", several ? "multiatm" : "atm", kBox);
    AddItemInfo(aim, kAtmCashItem);
    Object& parts = several ? aim : stage;
    if (several) parts.AddChild("Screen", {0, 1.4f, 0.4f}).Add<Light>(Color::Hex(0x6FD8FF), 2.5f, 0.8f).baked = false;
    world::AddProp(parts, world::PropNamed("atm"), {}, 0, world::Mobility::Movable).name = "Machine";
    Burst(parts, {0, 1.1f, 0.5f});
    Cash(parts, {0, 0.05f, 0.9f}, job.Owner());
    job.aim = aim;
}

/// A civilian to knock down, with friends who flee. With several in a level, the reticle takes the victim, two
/// runners and the guidance from the children of what it aims at.
void BuildMugging(StreetJob& job, Object& stage, bool several, int crowd, int index) {
    if (several) {
        Object& aim = AimBox(stage, "Mugging", "hitmulti", {1.2f, 1.9f, 1.2f});
        Civilian(aim, "Victim", {}, 180, index);
        Runner(aim, "Friend 1", {1.1f, 0, 0.4f}, 60, index + 1);
        Runner(aim, "Friend 2", {-1.1f, 0, 0.4f}, -60, index + 2);
        aim.AddChild("Spot");
        aim.AddChild("Arrows").SetActive(false);
        job.aim = aim;
        job.victims = {aim.Child(0), aim.Child(1), aim.Child(2)};
        return;
    }
    job.aim = AimBox(stage, "Mugging", "hit", {1.2f, 1.9f, 1.2f});
    job.victims = {Civilian(stage, "Victim", {}, 180, index)};
    for (int friendIndex = 0; friendIndex < crowd; ++friendIndex) {
        const float side = friendIndex % 2 == 0 ? 1.f : -1.f;
        const float row = float(friendIndex / 2);
        job.victims.emplace_back(Runner(stage, fmt::format("Friend {}", friendIndex + 1),
                                        {side * (1.1f + row * 0.7f), 0, 0.5f + row * 0.8f}, side * (40 + row * 25),
                                        index + friendIndex + 1));
    }
}

void BuildPickpocket(StreetJob& job, Object& stage, int index) {
    // He looks into a shop window, his back to the street.
    job.victims = {Civilian(stage, "Mark", {}, 0, index + 3)};
    job.aim = AimBox(stage, "Pocket", "robciv", {1, 1.8f, 1});
}

/// The door of a car swings open on its hinge once its animator is enabled.
Animator& SwingingDoor(Object& door) {
    AnimatorGraph graph;
    graph.Base().State("Open", AnimationClip("DoorOpen").Rotation("", {{0, {0, 0, 0}}, {0.7f, {0, 60, 0}}}).Share());
    auto& swing = door.Add<Animator>(graph.Share());
    swing.SetEnabled(false);
    return swing;
}

/// The trigger on the driver's side in which the door's button is offered.
void DoorReach(Object& door) {
    auto& reach = door.Add<BoxCollider>(Vec3{2.4f, 2, 3.2f}, Vec3{-1.2f, 1, -0.7f});
    reach.isTrigger = true;
}

/// A car that can be driven, parked with its driver's door shut.
Object& BuildVehicle(Object& stage, world::CarKind kind, std::string name) {
    const world::CarModel model = world::MakeCar(kind);
    Object& car = stage.AddChild(std::move(name));
    ShowMesh(car, model.body);
    const float clearance = model.wheelRadius * 0.9f;
    // The body on a child of its own, so that routes go round it and not round the door's reach.
    Object& body = car.AddChild("Body");
    body.Add<BoxCollider>(Vec3{model.size.x, model.size.y - clearance, model.size.z},
                          Vec3{0, clearance + (model.size.y - clearance) / 2, 0});
    body.Add<NavGate>(true);
    car.Add<RigidBody>().mass = kind == world::CarKind::Truck ? 5000 : 1300;
    auto& vehicle = car.Add<Vehicle>();
    for (std::size_t hub = 0; hub < model.hubs.size(); ++hub)
        vehicle.wheels.push_back({model.hubs[hub], model.wheelRadius, hub < 2, [&]() -> Ref<Object> {
                                      Object& wheel = car.AddChild("Wheel", model.hubs[hub]);
                                      ShowMesh(wheel, model.wheel);
                                      return wheel;
                                  }()});
    auto& controller = car.Add<CarController>();
    controller.engineSound = ClipOf(Sound::Engine);
    controller.startSound = ClipOf(Sound::EngineStart);
    controller.crashSound = ClipOf(Sound::Slam);

    Object& door = car.AddChild("Door", model.doorHinge);
    ShowMesh(door, model.door);
    return car;
}

/// A cut-scene's camera on the stage, switched off until it plays, so that none of its hooks runs before.
Object& CutSceneShot(Object& stage, std::string name, Vec3 at, Vec3 lookAt, float fieldOfView) {
    Object& shot = stage.AddChild(std::move(name), at);
    shot.SetActive(false);
    const Vec3 look = lookAt - at;
    shot.SetLocalRotation(Euler(Degrees(std::atan2(-look.y, Length(Flat(look)))), YawOf(look), 0));
    shot.tag = Camera::kMainTag;
    shot.Add<Camera>().fieldOfView = fieldOfView;
    return shot;
}

void BuildCarTheft(StreetJob& job, Object& stage, const LevelTarget& target) {
    Object& car = BuildVehicle(stage, world::ReadCarKind(Json{target.vehicle}), "Car");
    Object& door = *car.FindChild("Door");
    DoorReach(door);
    auto& swing = SwingingDoor(door);
    door.Add<CarDoorHandler>();
    auto& opens = car.Add<OpensCar>();
    opens.car = car.FindChild("Body");
    opens.door = swing;
    auto& shuts = car.Add<ShutsWhenDriven>();
    shuts.door = swing;
    shuts.car = car.Get<CarController>();
    AddItemInfo(*opens.car, kCarItem);
    job.aim = opens.car;
    job.door = door;
    job.vehicle = car;

    // The cut-scene of the theft: low in front of the car, looking back at the driver's door as the thief gets in.
    const Vec3 hinge = door.LocalPosition();
    const Vec3 shotAt{hinge.x - 3.2f, 1.4f, hinge.z + 5.5f}, cab{hinge.x, 0.9f, hinge.z - 0.6f};
    Object& shot = CutSceneShot(stage, "Car-steal shot", shotAt, cab, 50);
    auto& cutScene = shot.Add<CarSteel>();
    cutScene.pos = stage.AddChild("Driver's place", {hinge.x - 0.6f, 0, hinge.z - 0.6f});
    cutScene.time = 2.5f;
    auto& starts = shot.Add<AudioSource>();
    starts.clip = ClipOf(Sound::EngineStart);
    starts.playOnEnable = false;
    shot.Add<DrivesAfterShot>().time = cutScene.time;
    job.cutScene = shot;
}

void BuildTruck(StreetJob& job, Object& stage) {
    Object& truck = BuildVehicle(stage, world::CarKind::Truck, "Truck");
    truck.FindChild("Body")->tag = "car";
    truck.FindChild("Door")->name = "Cab door";
    job.aim = AimBox(truck, "Cab", "stealtruck", {1.4f, 2.2f, 1.6f}, {-1.6f, 0, 2.2f});
    job.vehicle = truck;

    // The driver who leaves it, watched from across the street.
    Object& cop = Civilian(stage, "Driver", {-2.2f, 0, 2.6f}, 200, 5);
    cop.SetActive(false);
    // Ahead of the truck and above the road, looking back at the cab.
    constexpr Vec3 kShotAt{-2.5f, 4.5f, 10}, kCab{-1, 1.2f, 2.2f};
    Object& shot = CutSceneShot(stage, "Truck camera", kShotAt, kCab, 55);
    // The thief keeps out of the shot; the hand-over gives him back, with the controls, when it ends.
    shot.Add<buttonsenable>();

    auto& handOver = stage.AddChild("Hand-over").Add<SwitchPlayer>();
    handOver.truckCam = shot;
    handOver.cop = cop;
}

/// Mesh of a gate of bars between two posts, `width` across, standing on the origin.
MeshPtr GateMesh(float width) {
    return MeshBuilder::Deferred([width](MeshBuilder& b) {
        constexpr float kHeight = 2.2f;
        b.Paint(0x2E3338, Finish::Metal);
        b.Beam({-width / 2, 0.15f, 0}, {width / 2, 0.15f, 0}, {0.08f, 0.08f});
        b.Beam({-width / 2, kHeight - 0.1f, 0}, {width / 2, kHeight - 0.1f, 0}, {0.08f, 0.08f});
        const int bars = int(width / 0.18f);
        for (int bar = 0; bar <= bars; ++bar) {
            const float x = -width / 2 + width * float(bar) / float(bars);
            b.Rod({x, 0, 0}, {x, kHeight, 0}, 0.025f);
        }
        b.Paint(0xD9A13B, Finish::Metal).Box({0, kHeight / 2, 0.05f}, {width * 0.9f, 0.18f, 0.04f});
    });
}

ObjectList Found(std::initializer_list<std::string_view> names) {
    ObjectList found;
    for (const std::string_view name : names)
        if (Object* object = Object::Find(name, Search::IncludeInactive)) found.emplace_back(*object);
    return found;
}

} // namespace

void StreetJob::OnEnable() {
    Switch(stage, true);
    // A parked car or truck is a way round for routes from now on.
    if (vehicle)
        for (auto* region : Object::FindComponents<NavMeshRegion>()) region->Invalidate();
    // A level with one of a kind hands that one's parts to the reticle as it comes up.
    CrossHairController* reticle = CrossHairController::instance.Get();
    if (!reticle || several) return;
    if (kind == StreetAction::Atm) {
        reticle->atmTrigger = aim;
        reticle->ATMMachine = stage->FindChild("Machine");
        reticle->explosion = stage->FindChild("Burst");
        reticle->cash = stage->FindChild("Cash");
    } else if (kind == StreetAction::Mug) {
        reticle->civilians = {EntryAt(victims, 0)};
        reticle->LevelFourCivilians.assign(victims.begin() + std::min<std::ptrdiff_t>(1, std::ssize(victims)),
                                           victims.end());
    } else if (kind == StreetAction::Rob) {
        reticle->RobTriggerLevelFour = aim;
    }
}

Object& BuildStreetTarget(const world::Place& place, const LevelTarget& target, int index, int set, bool several) {
    const Vec3 at = Flat(place.Point(target.at));
    Object& root = Object::Create(fmt::format("Target {}: {}", index + 1,
                                              [&] {
                                                  switch (target.action) {
                                                  case StreetAction::Atm: return "cash machine";
                                                  case StreetAction::Mug: return "mugging";
                                                  case StreetAction::Rob: return "pickpocket";
                                                  case StreetAction::Car: return "car";
                                                  case StreetAction::Truck: return "truck";
                                                  case StreetAction::None: break;
                                                  }
                                                  return "place";
                                              }()),
                                  at);
    root.SetLayer(layers::kIgnoreRaycast);
    // Its parts stand on a stage of their own, which stays once the job is done: a burst machine, a mugged man.
    Object& stage = Object::Create(root.name + " stage", at);
    stage.SetEulerAngles({0, target.yaw, 0});
    auto& job = root.Add<StreetJob>();
    job.kind = target.action;
    job.set = set;
    job.several = several;
    job.stage = stage;
    switch (target.action) {
    case StreetAction::Atm: BuildAtm(job, stage, several); break;
    case StreetAction::Mug: BuildMugging(job, stage, several, target.crowd, index); break;
    case StreetAction::Rob: BuildPickpocket(job, stage, index); break;
    case StreetAction::Car: BuildCarTheft(job, stage, target); break;
    case StreetAction::Truck: BuildTruck(job, stage); break;
    case StreetAction::None: break;
    }
    stage.SetActive(false);
    root.SetActive(false);
    return root;
}

Object& BuildParkedCarWithSeat(const world::Place& place, const Json& at, float yaw, const std::string& vehicle,
                               bool opens) {
    const world::CarModel model = world::MakeCar(world::ReadCarKind(Json{vehicle}));
    Object& car = Object::Create(fmt::format("Parked {}", vehicle), Flat(place.Point(at)));
    car.SetEulerAngles({0, yaw, 0});
    ShowMesh(car, model.body);
    for (const Vec3 hub : model.hubs) ShowMesh(car.AddChild("Wheel", hub), model.wheel);
    // Solid like any parked car, hiding guards and thief alike. The target lies in the doorway on the outer edge of
    // the seat, since the cabin behind it is dark, and the reticle meets it before the body.
    Object& body = car.AddChild("Body");
    const float clearance = model.wheelRadius * 0.9f, sill = model.wheelRadius * 0.75f + 0.1f;
    body.Add<BoxCollider>(Vec3{model.size.x, model.size.y - clearance, model.size.z},
                          Vec3{0, clearance + (model.size.y - clearance) / 2, 0});
    body.Add<NavGate>(true);
    Object& door = car.AddChild("Door", model.doorHinge);
    ShowMesh(door, model.door);
    Object& seat = car.AddChild("Seat", {model.doorHinge.x - 0.12f, sill, model.doorHinge.z - 0.55f});
    seat.SetActive(false);
    if (opens) {
        DoorReach(door);
        auto& shows = car.Add<ShowsSeat>();
        shows.door = SwingingDoor(door);
        shows.seat = seat;
        door.Add<CarDoorHandler>();
    }
    return seat;
}

void OfferCarDoor(GamePlayManager& level) {
    TouchButton& door = OfferButton(*level.controlCanvas, "OpenDoor", icons::kUnlock, "Open");
    door.Owner().SetActive(false);
    level.carDoorButton = door;
}

void BuildGate(const world::Place& place, const LevelGate& plan, int index) {
    Object& gate = Object::Create(fmt::format("Gate {}", index + 1), Flat(place.Point(plan.at)));
    gate.SetEulerAngles({0, plan.yaw, 0});
    gate.SetLayer(layers::kIgnoreRaycast);
    // It opens before anyone walking up reaches it, so routes lead through.
    gate.Add<NavGate>(false);
    gate.Add<BoxCollider>(Vec3{plan.width, 3, 10}, Vec3{0, 1.5f, 0}).isTrigger = true;
    gate.Add<AutoGate>();
    Object& leaf = gate.AddChild("Leaf");
    ShowMesh(leaf, GateMesh(plan.width));
    leaf.Add<BoxCollider>(Vec3{plan.width, 2.2f, 0.2f}, Vec3{0, 1.1f, 0});
    auto& sound = gate.Add<AudioSource>();
    sound.clip = ClipOf(Sound::MetalGate);
    sound.positional = true;
    sound.playOnEnable = false;
}

void BuildBreakable(const world::Place& place, const LevelBreakable& plan, int index) {
    const world::Prop& look = world::PropNamed(plan.prop);
    Object& prop = world::AddProp(place.Root(), look, Flat(place.Point(plan.at)), plan.yaw, world::Mobility::Movable);
    prop.name = fmt::format("Breakable {}: {}", index + 1, plan.prop);
    prop.Add<NavGate>(false);
    auto& breaks = prop.Add<BreakableObject>();
    const Vec3 size = look.bounds.Size();
    const Color color = Color::Hex(0x9A7447);
    breaks.fragments = Template{
        "Fragments", [size, color](Object& root) {
            const MeshPtr chip =
                MeshBuilder::Deferred([color, size](MeshBuilder& b) { b.Paint(color).Box({}, size * 0.3f); });
            for (int piece = 0; piece < 8; ++piece) {
                const Vec3 at{(piece % 2 - 0.5f) * size.x * 0.5f, size.y * (0.25f + 0.5f * float((piece / 2) % 2)),
                              (float(piece / 4) - 0.5f) * size.z * 0.5f};
                Object& bit = root.AddChild("Piece", at);
                ShowMesh(bit, chip);
                bit.Add<BoxCollider>(size * 0.3f);
                bit.SetLayer(layers::kCharacter);
                bit.Add<RigidBody>().mass = 4;
            }
            // The pieces are cleared away once they have settled, so that they neither pile up nor trip anyone.
            root.Add<SelfDestroy>().m_time = 8;
        }};
    breaks.explosiveForce = 120;
    breaks.breakSound = ClipOf(Sound::Slam);
}

namespace {

/// The buttons of the street actions that the level's jobs ask for, shown only while a target is under the reticle.
void OfferStreetActions(GamePlayManager& level, CrossHairController& reticle, const std::vector<Ref<StreetJob>>& jobs) {
    Object& controls = *level.controlCanvas;
    const auto has = [&](StreetAction kind, bool several) {
        return std::ranges::any_of(jobs, [&](const Ref<StreetJob>& job) {
            return job->kind == kind &&
                   (several == job->several || kind == StreetAction::Car || kind == StreetAction::Truck);
        });
    };
    std::vector<Ref<Button>> offered;
    const auto offer = [&](bool wanted, std::string name, char32_t icon, std::string caption,
                           void (CrossHairController::*action)()) -> Ref<Button> {
        if (!wanted) return nullptr;
        TouchButton& button = OfferButton(controls, std::move(name), icon, std::move(caption));
        if (action) button.onClick.Add(reticle, action);
        button.Owner().SetActive(false);
        offered.emplace_back(button);
        return button;
    };
    reticle.robAtmButton =
        offer(has(StreetAction::Atm, false), "RobATM", icons::kCash, "Rob", &CrossHairController::RobATM);
    reticle.multiatmbtn =
        offer(has(StreetAction::Atm, true), "RobATMMulti", icons::kCash, "Rob", &CrossHairController::RobATMMulti);
    reticle.punchBtn =
        offer(has(StreetAction::Mug, false), "Punch", icons::kFist, "Punch", &CrossHairController::Punch);
    reticle.punchBtnLevleSeven =
        offer(has(StreetAction::Mug, true), "PunchMulti", icons::kFist, "Punch", &CrossHairController::PunchMulti);
    reticle.RobBtn = offer(has(StreetAction::Rob, false), "SearchCivilian", icons::kGrab, "Rob",
                           &CrossHairController::SearchCivilian);
    // A car's theft runs its cut-scene first, which puts the thief at the wheel as it ends.
    reticle.stealCarButton = offer(has(StreetAction::Car, false), "StealCar", icons::kCar, "Drive", nullptr);
    reticle.stealTruck = offer(has(StreetAction::Truck, false), "SwitchControls", icons::kCar, "Take", nullptr);
    // An action is offered only while its target is under the reticle.
    reticle.onReset.Add([offered] {
        for (const Ref<Button>& button : offered) Switch(button, false);
    });
    reticle.onSearched.Add([jobs] {
        for (const Ref<StreetJob>& job : jobs)
            if (job && (job->kind == StreetAction::Mug || job->kind == StreetAction::Rob)) CompleteJob(job->Owner());
    });
    if (has(StreetAction::Car, false)) OfferCarDoor(level);
}

/// The pedals and the steering buttons, shown once the thief is at the wheel.
Object& BuildPedals(const StreetJob& job) {
    Object& pedals = ScreenCanvas("Car controls", theme::order::kControls);
    pedals.Add<CarControls>().car = job.vehicle->Get<CarController>();
    // In a group of their own, which a parked car's bay shrinks away while the car is held.
    Object& buttons = Group(pedals, "Pedals", Fill());
    ActionButton(buttons, CarControls::kGas, icons::kArrowUp, "Gas", ActionSlot(0));
    ActionButton(buttons, CarControls::kBrake, icons::kArrowDown, "Brake", ActionSlot(1));
    ActionButton(buttons, CarControls::kSteerLeft, icons::kArrowLeft, "",
                 At(anchors::kBottomLeft, {theme::kMargin + 70, theme::kBannerStrip + 120}, Vec2{128}));
    ActionButton(buttons, CarControls::kSteerRight, icons::kArrowRight, "",
                 At(anchors::kBottomLeft, {theme::kMargin + 230, theme::kBannerStrip + 120}, Vec2{128}));
    pedals.SetActive(false);

    return pedals;
}

/// The camera behind the stolen vehicle.
Object& BuildChaseCamera(const StreetJob& job) {
    Object& chase = Object::Create("Car camera");
    chase.tag = Camera::kMainTag;
    chase.Add<Camera>().fieldOfView = 60;
    auto& behind = chase.Add<CarCamera>();
    behind.target = job.vehicle;
    if (job.kind == StreetAction::Truck) {
        // The truck's box stands taller than a car's camera: from up there the road ahead shows over its roof.
        behind.distance = 9.5f;
        behind.height = 3.6f;
        behind.restPitch = 15;
    }
    chase.SetActive(false);

    return chase;
}

/// A car's theft plays its cut-scene, which puts the thief at the wheel; its getaway is the level's finish point.
void WireCarTheft(GamePlayManager& level, CrossHairController& reticle, const StreetJob& job) {
    level.carSteelCutscen = job.cutScene;
    level.gamplayUI = Object::Find("HUD");
    auto& drives = job.cutScene->Require<DrivesAfterShot>();
    drives.reticle = reticle;
    drives.followCamera = Object::Find("Follow camera", Search::IncludeInactive);
    drives.engine = job.cutScene->Get<AudioSource>();
    reticle.stealCarButton->onClick.Add(level, &GamePlayManager::ShowCarStealCutScene);
    auto& goals = Object::Create("Finish points").Add<FinishPointActivator>();
    goals.finishPoints.resize(level.gameObjectives.size());
    goals.finishPoints.at(std::size_t(job.set)) = job.getaway;
    job.getaway->Add<FinishPoint>().gameLevel = {job.set};
}

/// A car that is parked before the level's end: its bay takes the thief from the cut-scene to the wheel, holds the car
/// once it is in, and offers to get out, which moves the chain on and puts him at the driver's door.
void WireParking(GamePlayManager& level, const std::vector<Ref<StreetJob>>& jobs, const StreetJob& job, Object& pedals,
                 Object& chase, const ObjectList& onFoot) {
    auto& bay = job.getaway->Add<EnableRccController>();
    bay.RccControls = {pedals, chase};
    bay.fpsControls = onFoot;
    if (Object* follow = Object::Find("Follow camera", Search::IncludeInactive)) bay.fpsControls.emplace_back(*follow);
    bay.car = job.vehicle;
    bay.rCCButtons = pedals.FindChild("Pedals");
    for (const Ref<StreetJob>& next : jobs)
        if (next->set == job.set + 1 && !bay.AtmTrigger) bay.AtmTrigger = next->Owner();

    const Object& hinge = *job.vehicle->FindChild("Door");
    const Vec3 door = hinge.LocalPosition();
    Object& kerb = job.vehicle->AddChild("Driver's side", {door.x - 1, 0, door.z - 0.6f});
    Object::FindComponent<PlayerSpawner>()->playerPositions.at(std::size_t(job.set + 1)).spawnPosition = kerb;

    TouchButton& out = OfferButton(*level.controlCanvas, "EnableCollider", icons::kCar, "Get out");
    out.Owner().SetActive(false);
    bay.leaveCarButton = out.Owner();
    // The next set first, since the thief gets out at its spawn point. The car he leaves is no longer one to steal:
    // back at its wheel, he would have neither a bay to leave it in nor a way out.
    out.onClick.Add([root = Ref<Object>{job.Owner()}, body = job.aim] {
        CompleteJob(root);
        if (body) body->tag = "Untagged";
    });
    out.onClick.Add(bay, &EnableRccController::EnableCollider);
}

/// A truck is taken over from its driver: the hand-over swaps the controls and the cameras.
void WireTruckHandOver(CrossHairController& reticle, const StreetJob& job, Object& pedals, Object& chase,
                       const ObjectList& onFoot) {
    auto* handOver = job.stage->GetInChildren<SwitchPlayer>(Search::IncludeInactive);
    handOver->RccControls = {pedals, chase};
    handOver->FpsControls = onFoot;
    if (Object* follow = Object::Find("Follow camera", Search::IncludeInactive))
        handOver->FpsControls.emplace_back(*follow);
    handOver->nextPoint = job.getaway;
    auto& away = handOver->truckCam->Require<buttonsenable>();
    away.tps_control = Object::Find("Joystick", Search::IncludeInactive);
    away.Main_Camera = Object::Find("Follow camera", Search::IncludeInactive);
    handOver->crossHairScript = reticle;
    reticle.stealTruck->onClick.Add(*handOver, &SwitchPlayer::SwitchControls);
}

} // namespace

void WireStreetJobs(GamePlayManager& level, CrossHairController& reticle, const std::vector<Ref<StreetJob>>& jobs) {
    if (jobs.empty()) return;
    OfferStreetActions(level, reticle, jobs);
    const ObjectList onFoot = Found({"Joystick", "LookPad", "Jump", "TorchTrigger", "PickItem", "Reticle"});
    reticle.MovementControls = Found({"Joystick", "Jump"});
    reticle.FpsControls = onFoot;
    const auto driving = std::ranges::find_if(jobs, [](const Ref<StreetJob>& job) { return bool(job->vehicle); });
    if (driving == jobs.end()) return;
    const StreetJob& job = **driving;

    Object& pedals = BuildPedals(job);
    level.rcccanvas = pedals;
    reticle.rccCanvas = pedals;
    Object& chase = BuildChaseCamera(job);
    reticle.rccCam = chase;
    if (job.kind == StreetAction::Car) {
        WireCarTheft(level, reticle, job);
        if (job.parks) WireParking(level, jobs, job, pedals, chase, onFoot);
    } else
        WireTruckHandOver(reticle, job, pedals, chase, onFoot);
}

} // namespace magpie::content
