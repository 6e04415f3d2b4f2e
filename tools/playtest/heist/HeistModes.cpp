// The bot's way through a heist level: the tutorial's steps, then each target of the objective chain in turn.

#include "heist/HeistModes.h"

#include "Commands.h"
#include "Pilot.h"
#include "content/heist/HeistLevels.h"
#include "content/heist/HeistScenes.h"
#include "economy/contracts/ContractHandler.h"
#include "economy/contracts/ContractManager.h"
#include "economy/items/ItemInfoHandler.h"
#include "engine/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/state/DevGameConstants.h"
#include "heist/Sneak.h"
#include "heist/Unlocking.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/goals/FinishPointActivator.h"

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

bool Steal(Pilot& pilot, Sneak& sneak, Object& item) {
    const Vec3 aim = AimPoint(item);
    QueryFilter walls = Physics::kScenery;
    walls.ignore = &item;
    const Destination spot{
        .point = Flat(aim),
        .reach = kStealReach,
        .suits = [aim, walls](Vec3 feet) { return !Physics::Linecast(feet + kUp * kEyeHeight, aim, walls); },
        .stay = 2.5f};
    if (sneak.To(spot) != Sneak::Result::Arrived || !pilot.AimAt(aim)) return false;
    for (int frame = 0; frame < 30 && item.ActiveInHierarchy(); ++frame) {
        if (pilot.TakeOffer()) {
            pilot.Wait(0.2f);
            return true;
        }
        pilot.TurnTowards(aim);
        pilot.Step();
    }
    return false;
}

/// What to go for next: the objective chain's target in a story level; a contract's target, then its getaway.
Ref<Object> CurrentGoal(const GamePlayManager& level) {
    if (DevGameConstants::gamePlayMode != GamePlayMode::ContractMode) return level.CurrentTarget();
    const ContractHandler* contract = ContractHandler::instance.Get();
    if (!contract) return nullptr;
    if (!contract->isContractCompleted)
        return contract->contractItem && contract->contractItem->itemObject->ActiveInHierarchy()
                   ? contract->contractItem->itemObject
                   : nullptr;
    const StolableItemsList* goals = StolableItemsList::ins.Get();
    const Ref<Object> finish = goals ? EntryAt(goals->items, FinishPointActivator::count) : nullptr;
    return finish && finish->ActiveInHierarchy() ? finish : nullptr;
}

Outcome PlayHeist(Session& session) {
    Pilot pilot{session};
    pilot.dismiss.push_back("TutorialEnd");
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
        const bool reached =
            target->Get<ItemInfoHandler>()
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
                    return content::PrepareContract(location);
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
