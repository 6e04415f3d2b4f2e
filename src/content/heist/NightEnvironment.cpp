/*
 * Turns a stealth level number into a playable first-person scene, in two stages joined by one
 * stored preference. PrepareStealthLevel writes the level's first set to that preference and names
 * the scene to load; BuildNightEnvironment reads it back, works out which level it belongs to and
 * builds it. Sets are numbered through the whole book rather than within a level, so the
 * objectives and spawn entries are indexed by that running number.
 */
#include "content/heist/NightEnvironment.h"

#include "content/ads/AdObjects.h"
#include "content/art/people/Person.h"
#include "content/economy/EconomyObjects.h"
#include "content/framework/FrameworkObjects.h"
#include "content/heist/HeistBuilder.h"
#include "content/heist/HeistHud.h"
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

namespace magpie::content {
namespace {

constexpr float kEyeHeight = 1.62f;

// The camera and the arms hang from a child at eye height, while the collision, walking and
// detection components sit on the player itself. The officer must stay the last child added,
// because ShowOfficerWhenCaught finds him by that position.
Object& BuildPlayer() {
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

void ShowOfficerWhenCaught(GamePlayManager& level, Object& player) {
    const Ref<Object> officer = player.Child(player.ChildCount() - 1);
    // The handlers run long after this function returns, so each keeps its own copy of the
    // reference.
    level.onCaught.Add([officer] { Switch(officer, true); });
    level.onRevived.Add([officer] { Switch(officer, false); });
}

} // namespace

std::string PrepareStealthLevel(int level) {
    StoreMode(SelectedMode::Stealth);
    DevGameConstants::gamePlayMode = GamePlayMode::StoryMode;
    const LevelBook& book = StealthLevels();
    // Out-of-range levels are clamped: with ten levels, -1 gives level 0 and 12 gives level 9.
    // What is kept is the level's first set, not the level: if levels 0 and 1 have three sets
    // each, level 2 is stored as 6.
    DevGameConstants::levelNumber = book.FirstSet(std::clamp(level, 0, book.LevelCount() - 1));
    Prefs::SetInt(StoryLevels::kCurrentKey, DevGameConstants::levelNumber);
    return DevGameConstants::GAME_PLAY_SCENE;
}

void BuildNightEnvironment() {
    EnsureFramework();
    EnsureEconomy();
    EnsureAds();
    AddSoundManager();
    Object::Create("Level stats").Add<PlayerStatsHandler>();

    // A stored set in the middle of a level, or past the last, plays that level from its start.
    const LevelBook& book = StealthLevels();
    const int level = book.LevelOfSet(Prefs::GetInt(StoryLevels::kCurrentKey));
    const int firstSet = book.FirstSet(level);
    Prefs::SetInt(StoryLevels::kCurrentKey, firstSet);

    auto& spawner = Object::Create("Player spawner").Add<PlayerSpawner>();
    Object& player = BuildPlayer();
    auto& manager = Object::Create("Level").Add<GamePlayManager>();
    // There is a slot for each set of the book, though only one level is built, so that a set's
    // number is also its index. The loop marks where each level ends: one that starts at set 6
    // with three sets has its last at 6 + 3 - 1 = 8.
    manager.gameObjectives.resize(std::size_t(book.SetCount()));
    for (int other = 0; other < book.LevelCount(); ++other)
        manager.gameObjectives[std::size_t(book.FirstSet(other) + book.SetsPerLevel()[std::size_t(other)] - 1)]
            .isLastItem = true;
    const HeistLevel plan = book.Read(level);
    const BuiltLevel built = BuildHeistLevel(plan, manager.gameObjectives, firstSet);

    // Every character is the same pair of arms here, so each entry is the one player.
    spawner.playerObject.assign(std::size_t(people::kThiefCount), player);
    // Each set's entry holds the same spawn point, the one that the built level returned, so this
    // has to follow BuildHeistLevel.
    spawner.playerPositions.assign(std::size_t(book.SetCount()), {1, built.spawn});
    manager.playerTransform = player;
    BuildHeistHud(manager, player, plan.title);
    ShowOfficerWhenCaught(manager, player);
}

} // namespace magpie::content
