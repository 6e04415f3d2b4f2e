#include "content/heist/HeistScenes.h"

#include "content/ads/AdObjects.h"
#include "content/art/people/Person.h"
#include "content/economy/EconomyObjects.h"
#include "content/economy/EconomyScreens.h"
#include "content/economy/Thieves.h"
#include "content/framework/FrameworkObjects.h"
#include "content/heist/HeistBuilder.h"
#include "content/heist/HeistHud.h"
#include "content/heist/MissionProps.h"
#include "content/heist/StreetJobs.h"
#include "content/locks/Lockables.h"
#include "economy/contracts/ContractManager.h"
#include "economy/experience/PlayerStatsHandler.h"
#include "engine/Core.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/SelectedMode.h"
#include "heist/player/PlayerSpawner.h"
#include "heist/scenery/Motion.h"
#include "heist/watchers/EnemyController.h"
#include "heist/watchers/PlayerDetectionCheck.h"
#include "kits/characters/FirstPersonController.h"
#include "kits/characters/FollowCamera.h"
#include "kits/characters/ThirdPersonCharacter.h"
#include "locks/PKContainer.h"
#include "menus/panels/LevelStart.h"

namespace magpie::content {
namespace {

constexpr float kEyeHeight = 1.62f;
// How far the reticle's ray reaches from the camera: past the thief's back, in third person.
constexpr float kFirstPersonReach = 2.6f;
constexpr float kThirdPersonReach = 6.2f;

/// A torch that shines where `holder` faces, off until the player switches it on.
Object& AddTorch(Object& holder, Vec3 at, PlayerDetectionCheck& meter) {
    Object& torch = holder.AddChild("Torch", at);
    auto& beam = torch.Add<Light>(Color::Hex(0xFFF1D6), 12, 0.8f);
    beam.type = LightType::Spot;
    beam.spotAngle = 46;
    beam.baked = false;
    meter.flashLight = torch;
    return torch;
}

Object& BuildFirstPersonPlayer() {
    Object& player = Object::Create("Player");
    player.tag = DevGameConstants::PLAYER_TAG;
    player.SetLayer(layers::kPlayer);
    player.Add<CharacterController>();
    Object& eyes = player.AddChild("Eyes", {0, kEyeHeight, 0});
    eyes.tag = Camera::kMainTag;
    eyes.Add<Camera>().fieldOfView = 62;
    people::BuildFirstPersonArms(eyes, people::Thief(PlayerSpawner::ChosenCharacter(people::kThiefCount)));

    auto& walker = player.Add<FirstPersonController>();
    walker.camera = eyes;
    walker.footstepSounds = {ClipOf(Sound::Step), ClipOf(Sound::StepAlt)};
    walker.jumpSound = ClipOf(Sound::Jump);
    walker.landSound = ClipOf(Sound::Land);
    AddTorch(eyes, {0.15f, -0.2f, 0.1f}, player.Add<PlayerDetectionCheck>());

    // The officer who makes the arrest, standing behind the player, where the caught view turns to.
    Object& officer = player.AddChild("Officer", {0, 0, -1.1f});
    walker.officerAssault = people::BuildPerson(officer, people::Police()).animator;
    officer.SetActive(false);
    return player;
}

/// The thief seen from behind, with a camera that follows.
Object& BuildThirdPersonPlayer() {
    Object& player = Object::Create("Player");
    player.tag = DevGameConstants::PLAYER_TAG;
    player.SetLayer(layers::kPlayer);
    player.Add<CharacterController>();
    BuildThief(player, PlayerSpawner::ChosenCharacter(people::kThiefCount));
    auto& walker = player.Add<ThirdPersonCharacter>();
    walker.footstepSounds = {ClipOf(Sound::Step), ClipOf(Sound::StepAlt)};
    walker.jumpSound = ClipOf(Sound::Jump);
    walker.landSound = ClipOf(Sound::Land);
    player.Add<ThirdPersonUserControl>();
    Object& torch = AddTorch(player, {0.25f, 1.25f, 0.35f}, player.Add<PlayerDetectionCheck>());
    // The beam wanders a little, as a torch does in a walking hand.
    auto& sway = torch.Add<TorchController>();
    sway.curve = {{0, -1}, {0.5f, 1}, {1, -1}};
    sway.rotationOffset = 2;

    Object& eye = Object::Create("Follow camera");
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>().fieldOfView = 58;
    eye.Add<FollowCamera>().target = player;
    return player;
}

void ShowOfficerWhenCaught(GamePlayManager& level, Object& player) {
    const Ref<Object> officer = player.Child(player.ChildCount() - 1);
    level.onCaught.Add([officer] { Switch(officer, true); });
    level.onRevived.Add([officer] { Switch(officer, false); });
}

/// A heist scene with the player that `makePlayer` builds.
GamePlayManager& BuildHeistScene(const LevelBook& book, Object& (*makePlayer)(), float reach) {
    EnsureFramework();
    EnsureEconomy();
    EnsureAds();
    AddSoundManager();
    Object::Create("Level stats").Add<PlayerStatsHandler>();

    // A stored set in the middle of a level, or past the last, plays that level from its start.
    const int level = book.LevelOfSet(Prefs::GetInt(StoryLevels::kCurrentKey));
    const int firstSet = book.FirstSet(level);
    Prefs::SetInt(StoryLevels::kCurrentKey, firstSet);

    auto& spawner = Object::Create("Player spawner").Add<PlayerSpawner>();
    Object& player = makePlayer();
    auto& manager = Object::Create("Level").Add<GamePlayManager>();
    manager.gameObjectives.resize(std::size_t(book.SetCount()));
    for (int other = 0; other < book.LevelCount(); ++other)
        manager.gameObjectives[std::size_t(book.FirstSet(other) + book.SetsPerLevel()[std::size_t(other)] - 1)]
            .isLastItem = true;
    const HeistLevel plan = book.Read(level);
    const BuiltLevel built = BuildHeistLevel(plan, manager.gameObjectives, firstSet);

    // Every character is the same player here, so each entry is that one.
    spawner.playerObject.assign(std::size_t(people::kThiefCount), player);
    spawner.playerPositions.assign(std::size_t(book.SetCount()), {1, built.spawn});
    manager.playerTransform = player;
    manager.snoreSoundSource = built.snore;
    lockables::GiveTools(player);
    // A lock that lost the level may be tried again once the player has been revived.
    for (auto* container : Object::FindComponents<PKToolkit::PKContainer>(Search::IncludeInactive)) {
        Ref<PKToolkit::PKContainer> lock = container;
        manager.onRevived.Add([lock] {
            if (lock && lock->locked) lock->EnableCollider();
        });
    }
    // The level's first task rather than its name: a first play's tutorial comes before the task is given, and
    // meanwhile the guidance points at this line.
    const std::string& topLine = plan.objectives.empty() ? plan.title : plan.objectives.front().text;
    WireStreetJobs(manager, BuildHeistHud(manager, player, topLine, reach), built.jobs);
    BuildHintButton(manager);
    if (plan.vanish) BuildVanishSkill(manager);
    if (!built.guards.empty()) BuildGuardHelp(manager, built.guards.front()->Owner().Position());
    manager.lockPickButton = lockables::BuildUnlockButton(*manager.controlCanvas);
    return manager;
}

} // namespace

const LevelBook& HeistLevelBook(SelectedMode mode) {
    if (mode == SelectedMode::Stealth) return StealthLevels();
    return mode == SelectedMode::OutdoorTheft ? OutdoorLevels() : CrazyLevels();
}

const LevelSets& HeistLevelSets() {
    class Books final : public LevelSets {
        int LevelCount(SelectedMode mode) const override { return HeistLevelBook(mode).LevelCount(); }
        int FirstSet(SelectedMode mode, int level) const override {
            const LevelBook& book = HeistLevelBook(mode);
            return book.FirstSet(std::clamp(level, 0, book.LevelCount() - 1));
        }
        int LevelOfSet(SelectedMode mode, int set) const override { return HeistLevelBook(mode).LevelOfSet(set); }
    };
    static const Books books;
    return books;
}

std::string HeistLevelTitle(SelectedMode mode, int level) {
    const LevelBook& book = HeistLevelBook(mode);
    const int index = std::clamp(level, 0, book.LevelCount() - 1);
    // A level whose file cannot be read goes by its number, as its card does before it is named.
    const std::string& title = book.Title(index);
    return title.empty() ? fmt::format("Level {}", index + 1) : title;
}

std::string PrepareStealthLevel(int level) { return PrepareStoryLevel(SelectedMode::Stealth, level, HeistLevelSets()); }
std::string PrepareCrazyLevel(int level) {
    return PrepareStoryLevel(SelectedMode::CrazyTheft, level, HeistLevelSets());
}
std::string PrepareOutdoorLevel(int level) {
    return PrepareStoryLevel(SelectedMode::OutdoorTheft, level, HeistLevelSets());
}

void BuildNightEnvironment() {
    GamePlayManager& level = BuildHeistScene(StealthLevels(), BuildFirstPersonPlayer, kFirstPersonReach);
    ShowOfficerWhenCaught(level, *level.playerTransform);
}

void BuildContractHeist() {
    EnsureFramework();
    EnsureEconomy();
    EnsureAds();
    AddSoundManager();
    Object::Create("Level stats").Add<PlayerStatsHandler>();

    // A contract for a place that has no level of its own yet is played at the bank, and so is the scene started on
    // its own, before there is a contract manager.
    ContractPtr contract =
        ContractManager::instance ? ContractManager::instance->contract : BoardContract(ContractLocation::kBank);
    std::optional<HeistLevel> plan = ContractLevel(contract->locationID);
    if (!plan) {
        contract = BoardContract(ContractLocation::kBank);
        if (ContractManager::instance) ContractManager::instance->contract = contract;
        plan = ContractLevel(ContractLocation::kBank);
    }

    auto& spawner = Object::Create("Player spawner").Add<PlayerSpawner>();
    Object& player = BuildFirstPersonPlayer();
    auto& manager = Object::Create("Level").Add<GamePlayManager>();
    manager.gameObjectives.assign(1, {.isLastItem = true});
    const BuiltLevel built = BuildHeistLevel(*plan, manager.gameObjectives, 0);
    spawner.playerObject.assign(std::size_t(people::kThiefCount), player);
    spawner.playerPositions = {{contract->locationID, built.spawn}};
    if (contract->locationID == ContractLocation::kBank) spawner.playerBankPosition = built.spawn;
    // The guards of the job's place wait off until the spawner switches on those of the contract's house.
    auto& guards = Object::Create("Guard spawner").Add<GuardSpawner>();
    for (const Ref<EnemyController>& guard : built.guards) {
        guard->Owner().SetActive(false);
        guards.guardsList.push_back({contract->locationID, guard->Owner()});
    }
    manager.playerTransform = player;
    const std::string item = CatalogueItem(contract->itemToStole).Name;
    BuildHeistHud(manager, player, fmt::format("{}: steal the {}", plan->title, item), kFirstPersonReach);
    // A picture of the target at the left edge, which can be enlarged.
    screens::ContractTarget(*Object::Find("HUD"), *Object::Find("LevelPanels"));
    if (std::ranges::any_of(plan->contract->cars, [](const std::string& car) { return !car.empty(); }))
        OfferCarDoor(manager);
    ShowOfficerWhenCaught(manager, player);
}

void BuildBankScene() { BuildContractHeist(); }

bool PlaysContractHeist() {
    return DevGameConstants::gamePlayMode == GamePlayMode::ContractMode && StoredMode() != SelectedMode::OpenWorld &&
           ContractManager::instance && ContractManager::instance->contract;
}

void BuildGamePlayTps() { BuildHeistScene(CrazyLevels(), BuildThirdPersonPlayer, kThirdPersonReach); }
void BuildGameplayNewTps() { BuildHeistScene(OutdoorLevels(), BuildThirdPersonPlayer, kThirdPersonReach); }

} // namespace magpie::content
