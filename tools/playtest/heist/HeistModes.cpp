// The bot's way through a heist level: the tutorial's steps, then each target of the objective chain in turn.

#include "heist/HeistModes.h"

#include "Commands.h"
#include "Pilot.h"
#include "content/economy/EconomyObjects.h"
#include "content/heist/HeistLevels.h"
#include "content/heist/HeistScenes.h"
#include "content/heist/StreetJobs.h"
#include "economy/contracts/ContractHandler.h"
#include "economy/contracts/ContractManager.h"
#include "economy/items/ItemInfoHandler.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/state/DevGameConstants.h"
#include "heist/Sneak.h"
#include "heist/Unlocking.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/goals/FinishPointActivator.h"
#include "heist/missions/Doors.h"
#include "heist/player/PlayerSpawner.h"
#include "kits/car/CarController.h"
#include "menus/panels/LevelStart.h"

namespace magpie::playtest {
namespace {

constexpr float kEyeHeight = 1.62f;
constexpr float kStealReach = 1.8f; ///< Within the reticle's range, with room to aim.
constexpr float kTutorialSeconds = 40;

GamePlayManager* Level() { return GamePlayManager::instance.Get(); }

bool Shown(const Ref<Object>& panel) { return panel && panel->ActiveInHierarchy(); }

/// Where the reticle should rest on an item: the middle of the box that it is hit by.
Vec3 AimPoint(const Object& item) {
    const auto* box = item.Get<Collider>();
    return box ? box->WorldBounds().Center() : item.Position() + kUp * 0.1f;
}

Ref<Object> CurrentGoal(const GamePlayManager& level);

/// Follows the tutorial's steps as a new player would: walks a little, looks round, and taps it away. The target
/// appears a few seconds after the last step.
bool LearnControls(Pilot& pilot) {
    const float began = Time::Now();
    while (!CurrentGoal(*Level()) && !Level()->Decided()) {
        if (Time::Now() - began > kTutorialSeconds) return false;
        const float phase = std::fmod(Time::Now() - began, 4.f);
        pilot.Push(phase < 1 ? Vec3{0.3f, 0, 0} : phase < 2 ? Vec3{-0.3f, 0, 0} : Vec3{});
        pilot.Turn({phase < 2 ? 0.f : 1.5f, 0});
        pilot.Step();
    }
    pilot.LetGo();
    return true;
}

/// Goes where the reticle can rest on `aim` and takes the action that it offers, until `done` holds.
/// What stands round it, `around`, hides nothing.
bool TakeAction(Pilot& pilot, Sneak& sneak, Object& aimAt, const std::function<bool()>& done,
                const Object* around = nullptr) {
    const Vec3 aim = AimPoint(aimAt);
    QueryFilter walls = Physics::kScenery;
    walls.ignore = around ? around : &aimAt;
    const Destination spot{
        .point = Flat(aim),
        .reach = kStealReach,
        .suits = [aim, walls](Vec3 feet) { return !Physics::Linecast(feet + kUp * kEyeHeight, aim, walls); },
        .stay = 2.f};
    if (sneak.To(spot) != Sneak::Result::Arrived || !pilot.AimAt(aim)) return false;
    for (int frame = 0; frame < 30 && !done(); ++frame) {
        if (pilot.TakeOffer()) {
            pilot.Wait(0.2f);
            return true;
        }
        pilot.TurnTowards(aim);
        pilot.Step();
    }
    return false;
}

bool Steal(Pilot& pilot, Sneak& sneak, Object& item) {
    const Ref<Object> stolen = item;
    return TakeAction(pilot, sneak, item, [stolen] { return !stolen || !stolen->ActiveInHierarchy(); });
}

/// Whether nothing of the scenery stands between the car and `point`, over its width.
bool Clear(const Object& car, Vec3 point) {
    constexpr float kHalfWidth = 1.1f, kRide = 0.9f;
    QueryFilter scenery = Physics::kScenery;
    scenery.ignore = &car;
    const Vec3 from = Flat(car.Position()) + kUp * kRide;
    const Vec3 way = Flat(point) + kUp * kRide - from;
    return !Physics::SphereCast({from, way}, kHalfWidth, Length(way), scenery);
}

/// Drives the player's car along the roads to `goal`, with the keys, until it is there or the level is decided.
bool Drive(Pilot& pilot, const Ref<Object>& car, const Ref<Object>& goal) {
    constexpr float kLookAhead = 5, kCruise = 8, kCornering = 4;
    NavPath path = NavMesh::FindPath(car->Position(), goal->Position(), navAreas::kAll);
    if (path.corners.empty()) return false;
    // A path for walkers hugs the corners that it turns round; a car needs to keep wide of them.
    for (std::size_t corner = 1; corner + 1 < path.corners.size(); ++corner) {
        const Vec3 back = Flat(path.corners[corner - 1] - path.corners[corner]);
        const Vec3 on = Flat(path.corners[corner + 1] - path.corners[corner]);
        if (Length(back) < 0.01f || Length(on) < 0.01f) continue;
        const Vec3 inside = Normalized(back) + Normalized(on);
        if (Length(inside) > 0.05f) path.corners[corner] -= Normalized(inside) * 1.4f;
    }
    const CarController* controller = car->Get<CarController>();
    const float began = Time::Now();
    std::size_t next = 1;
    const auto hold = [](Key key, bool down) { down ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key); };
    float stuckFor = 0, reverseUntil = 0;
    while (car && goal && goal->ActiveInHierarchy() && !Level()->Decided() && Time::Now() - began < 90) {
        while (next + 1 < path.corners.size() && Length(Flat(path.corners[next] - car->Position())) < kLookAhead)
            ++next;
        // Makes for the furthest corner that the whole width of the car can reach in a straight line.
        std::size_t towards = next;
        for (std::size_t corner = path.corners.size() - 1; corner > next; --corner)
            if (Clear(*car, path.corners[corner])) {
                towards = corner;
                break;
            }
        const Vec3 ahead = Flat(path.corners[towards] - car->Position());
        const float turn = DeltaAngle(YawOf(car->Forward()), YawOf(ahead));
        // Against a wall or a lamp post: back off, steering the other way, and try again.
        stuckFor = std::abs(controller->Speed()) < 0.5f ? stuckFor + Time::Delta() : 0;
        if (stuckFor > 1.2f) reverseUntil = Time::Now() + 1.5f, stuckFor = 0;
        const bool reversing = Time::Now() < reverseUntil;
        hold(Key::D, reversing ? turn < -6 : turn > 6);
        hold(Key::A, reversing ? turn > 6 : turn < -6);
        const float wanted = std::abs(turn) > 35 ? kCornering : kCruise;
        hold(Key::W, !reversing && controller->Speed() < wanted);
        hold(Key::S, reversing || controller->Speed() > wanted + 3);
        pilot.Step();
    }
    for (const Key key : {Key::W, Key::A, Key::S, Key::D}) hold(key, false);
    pilot.Wait(0.5f);
    return Level()->Decided() || !goal || !goal->ActiveInHierarchy();
}

/// Walks into the trigger on the driver's side of a car, where its door's button is offered, and presses it.
/// `stay` is how long the spot must stay unseen.
bool PressCarDoor(Pilot& pilot, Sneak& sneak, const Object& door, float stay = 0) {
    const auto* reach = door.Get<BoxCollider>();
    const Vec3 side = door.Position() + door.Rotation() * (reach ? reach->center : Vec3{});
    if (sneak.To({.point = Flat(side), .reach = 0.5f, .stay = stay}) != Sneak::Result::Arrived) return false;
    for (int frame = 0; frame < 60 && !pilot.TakeOffer(); ++frame) pilot.Step();
    return true;
}

/// Opens a parked car's door to reach what lies on its seat.
bool OpenCarDoor(Pilot& pilot, Sneak& sneak, Object& door) {
    const Ref<Object> swing = door;
    // The door takes a moment to swing, and the seat to be reached: the spot must stay unseen that long.
    if (!PressCarDoor(pilot, sneak, door, 4)) return false;
    const auto opened = [swing] { return !swing || swing->Require<Animator>().Enabled(); };
    for (const float until = Time::Now() + 3; !opened() && Time::Now() < until;) pilot.Step();
    pilot.Wait(0.8f);
    return opened();
}

/// A job of the street: the action at its target, and for a vehicle the drive to its getaway.
bool DoStreetJob(Pilot& pilot, Sneak& sneak, content::StreetJob& job) {
    const Ref<Object> root = job.Owner();
    const auto moved = [root] { return !root || !root->ActiveSelf() || Level()->Decided(); };
    const auto after = [&](const std::function<bool()>& done, float seconds) {
        for (const float until = Time::Now() + seconds; !done() && Time::Now() < until;) pilot.Step();
        return done();
    };
    switch (job.kind) {
    case content::StreetAction::Atm:
    case content::StreetAction::Mug:
    case content::StreetAction::Rob: {
        const Ref<Object> aim = job.aim;
        if (!TakeAction(pilot, sneak, *aim, moved, job.stage.Get())) return false;
        return after(moved, 12);
    }
    case content::StreetAction::Car: {
        const Ref<Object> car = job.vehicle, door = job.door, body = job.aim;
        if (body->tag != "car") {
            if (!PressCarDoor(pilot, sneak, *door)) return false;
            after([body] { return body->tag == "car"; }, 3);
        }
        const Ref<Object> player = PlayerSpawner::Player();
        if (!TakeAction(
                pilot, sneak, *body, [player] { return !player->ActiveSelf(); }, job.stage.Get()))
            return false;
        pilot.LetGo();
        // The theft's cut-scene plays first, while the controls are away.
        const Ref<Object> shot = job.cutScene;
        if (!after([shot] { return !shot || !shot->ActiveSelf(); }, 8)) return false;
        return Drive(pilot, car, job.getaway);
    }
    case content::StreetAction::Truck: {
        const Ref<Object> player = PlayerSpawner::Player(), truck = job.vehicle;
        // The hand-over plays first, while the controls are away.
        const Ref<Object> shot = job.stage->FindChild("Truck camera");
        if (!after([shot] { return !shot->ActiveSelf(); }, 8)) return false;
        if (!TakeAction(
                pilot, sneak, *job.aim, [player] { return !player->ActiveSelf(); }, job.stage.Get()))
            return false;
        pilot.LetGo();
        return Drive(pilot, truck, job.getaway);
    }
    case content::StreetAction::None: break;
    }
    return false;
}

/// What to go for next: the objective chain's target in a story level; a contract's target, then its getaway.
Ref<Object> CurrentGoal(const GamePlayManager& level) {
    if (DevGameConstants::gamePlayMode != GamePlayMode::ContractMode) return level.CurrentTarget();
    const ContractHandler* contract = ContractHandler::instance.Get();
    if (!contract) return nullptr;
    if (!contract->isContractCompleted) {
        if (!contract->contractItem) return nullptr;
        const Ref<Object> item = contract->contractItem->itemObject;
        if (item->ActiveInHierarchy()) return item;
        // On the seat of a parked car whose door is still shut: the door comes first.
        Object* seat = item->Parent();
        Object* door = seat && seat->Parent() ? seat->Parent()->FindChild("Door") : nullptr;
        return door && door->Get<CarDoorHandler>() ? Ref<Object>{*door} : nullptr;
    }
    const StolableItemsList* goals = StolableItemsList::ins.Get();
    const Ref<Object> finish = goals ? EntryAt(goals->items, FinishPointActivator::count) : nullptr;
    return finish && finish->ActiveInHierarchy() ? finish : nullptr;
}

Outcome PlayHeist(Session& session) {
    Pilot pilot{session};
    // A car parked before the end is left as soon as it may be.
    pilot.dismiss.insert(pilot.dismiss.end(), {"TutorialEnd", "CloseTutorialInventoryPanel", "EnableCollider"});
    pilot.interrupted = [] { return !Level() || Level()->Decided(); };
    Sneak sneak{pilot};
    for (int failures = 0; failures < 6;) {
        GamePlayManager* level = Level();
        if (!level) return Outcome::Stuck;
        if (Shown(level->levelCompletePanel)) return Outcome::Complete;
        if (level->Lost()) return Outcome::Failed;
        if (level->Decided()) {
            pilot.Wait(0.25f);
            continue;
        }
        if (!CurrentGoal(*level) && !LearnControls(pilot)) return Outcome::Stuck;
        const Ref<Object> target = CurrentGoal(*level);
        if (!target) continue;
        // A safe that holds it, or a lock that it asks to have opened, comes first.
        if (const std::optional<bool> opened = OpenLockKeeping(pilot, sneak, *target)) {
            if (!*opened && !Level()->Decided()) ++failures;
            pilot.Wait(0.1f);
            continue;
        }
        if (target->Get<CarDoorHandler>()) {
            if (!OpenCarDoor(pilot, sneak, *target)) ++failures;
            continue;
        }
        auto* job = target->Get<content::StreetJob>();
        const bool reached =
            job ? DoStreetJob(pilot, sneak, *job)
            : target->Get<ItemInfoHandler>()
                ? Steal(pilot, sneak, *target)
                : sneak.To({.point = Flat(target->Position()), .reach = 0.6f}) == Sneak::Result::Arrived;
        // Arriving at a place is enough: its trigger moves the chain on. A locked door may be in the way.
        if (!reached && !Level()->Decided() && (!target || !UnlockDoorTowards(pilot, sneak, target->Position())))
            ++failures;
        pilot.Wait(0.1f);
    }
    return Outcome::Stuck;
}

} // namespace

GameMode StealthMode() {
    return {.name = "stealth",
            .levelCount = content::StealthLevels().LevelCount(),
            .prepare = [](int level) { return content::PrepareStealthLevel(level - 1); },
            .isRunning = [] { return Level() && Scenes::ActiveName() == DevGameConstants::GAME_PLAY_SCENE; },
            .play = PlayHeist};
}

GameMode CrazyMode() {
    return {.name = "crazy",
            .levelCount = content::CrazyLevels().LevelCount(),
            .prepare = [](int level) { return content::PrepareCrazyLevel(level - 1); },
            .isRunning = [] { return Level() && Scenes::ActiveName() == DevGameConstants::GAME_PLAY_TPS; },
            .play = PlayHeist};
}

GameMode ContractMode() {
    return {.name = "contract",
            .levelCount = ContractLocation::kLast,
            .prepare =
                [](int location) {
                    if (!content::ContractLevel(location) && location != ContractLocation::kBank)
                        throw CommandError("location {} has no level of its own", location);
                    // The board's card for that place, as a tap on it would choose.
                    EnsureEconomy();
                    ContractManager::instance->contract = BoardContract(location);
                    return PrepareContract(location);
                },
            .isRunning =
                [] {
                    return Level() && (Scenes::ActiveName() == DevGameConstants::BANK_SCENE ||
                                       Scenes::ActiveName() == DevGameConstants::CONTRACTS_SCENE);
                },
            .play = PlayHeist,
            // Any item that a contract may ask for there, such as the generator's.
            .choose =
                [](int location, int item) {
                    const std::optional<content::HeistLevel> level = content::ContractLevel(location);
                    if (!level ||
                        std::ranges::none_of(level->contract->targets,
                                             [item](const content::LevelLoot& target) { return target.item == item; }))
                        throw CommandError("no contract asks for item {} at location {}", item, location);
                    ContractManager::instance->contract->itemToStole = item;
                }};
}

GameMode OutdoorMode() {
    return {.name = "outdoor",
            .levelCount = content::OutdoorLevels().LevelCount(),
            .prepare = [](int level) { return content::PrepareOutdoorLevel(level - 1); },
            .isRunning = [] { return Level() && Scenes::ActiveName() == "GameplayNewTps"; },
            .play = PlayHeist};
}

} // namespace magpie::playtest
