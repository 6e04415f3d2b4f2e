#include "content/heist/HeistScenes.h"

#include "content/ads/AdObjects.h"
#include "content/art/people/Person.h"
#include "content/economy/EconomyObjects.h"
#include "content/economy/Thieves.h"
#include "content/framework/FrameworkObjects.h"
#include "content/heist/HeistBuilder.h"
#include "content/heist/HeistHud.h"
#include "content/locks/Lockables.h"
#include "economy/experience/PlayerStatsHandler.h"
#include "engine/Core.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/SelectedMode.h"
#include "heist/player/PlayerSpawner.h"
#include "heist/watchers/PlayerDetectionCheck.h"
#include "kits/characters/FirstPersonController.h"
#include "kits/characters/FollowCamera.h"
#include "kits/characters/ThirdPersonCharacter.h"
#include "locks/PKContainer.h"

namespace magpie::content {
namespace {

constexpr float kEyeHeight = 1.62f;
// How far the reticle's ray reaches from the camera: past the thief's back, in third person.
constexpr float kFirstPersonReach = 2.6f;
constexpr float kThirdPersonReach = 6.2f;
constexpr const char* kOutdoorScene = "GameplayNewTps";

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
    player.Add<PlayerDetectionCheck>();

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
    player.Add<PlayerDetectionCheck>();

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

std::string Prepare(SelectedMode mode, const LevelBook& book, int level) {
    StoreMode(mode);
    DevGameConstants::gamePlayMode = GamePlayMode::StoryMode;
    DevGameConstants::levelNumber = book.FirstSet(std::clamp(level, 0, book.LevelCount() - 1));
    Prefs::SetInt(StoryLevels::kCurrentKey, DevGameConstants::levelNumber);
    if (mode == SelectedMode::OutdoorTheft) return kOutdoorScene;
    return mode == SelectedMode::Stealth ? DevGameConstants::GAME_PLAY_SCENE : DevGameConstants::GAME_PLAY_TPS;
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
    lockables::GiveTools(player);
    // A lock that lost the level may be tried again once the player has been revived.
    for (auto* container : Object::FindComponents<PKToolkit::PKContainer>(Search::IncludeInactive)) {
        Ref<PKToolkit::PKContainer> lock = container;
        manager.onRevived.Add([lock] {
            if (lock && lock->locked) lock->EnableCollider();
        });
    }
    BuildHeistHud(manager, player, plan.title, reach);
    manager.lockPickButton = lockables::BuildUnlockButton(*manager.controlCanvas);
    return manager;
}

} // namespace

std::string PrepareStealthLevel(int level) { return Prepare(SelectedMode::Stealth, StealthLevels(), level); }
std::string PrepareCrazyLevel(int level) { return Prepare(SelectedMode::CrazyTheft, CrazyLevels(), level); }
std::string PrepareOutdoorLevel(int level) { return Prepare(SelectedMode::OutdoorTheft, OutdoorLevels(), level); }

void BuildNightEnvironment() {
    GamePlayManager& level = BuildHeistScene(StealthLevels(), BuildFirstPersonPlayer, kFirstPersonReach);
    ShowOfficerWhenCaught(level, *level.playerTransform);
}

void BuildGamePlayTps() { BuildHeistScene(CrazyLevels(), BuildThirdPersonPlayer, kThirdPersonReach); }
void BuildGameplayNewTps() { BuildHeistScene(OutdoorLevels(), BuildThirdPersonPlayer, kThirdPersonReach); }

} // namespace magpie::content
