#include "content/city/CityStreet.h"

#include "content/ads/AdObjects.h"
#include "content/city/CityLife.h"
#include "content/economy/Thieves.h"
#include "content/framework/FrameworkObjects.h"
#include "content/heist/HeistScenes.h"
#include "content/openworld/ArmedThief.h"
#include "content/openworld/OpenWorld.h"
#include "content/ui/HudControls.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/state/DevGameConstants.h"
#include "heist/player/PlayerSpawner.h"
#include "kits/characters/FollowCamera.h"
#include "kits/characters/ThirdPersonCharacter.h"

namespace magpie::content {

using namespace ui;

namespace {

/// Looking east, down the length of the street.
constexpr float kSpawnYaw = 90;

/// A thief who walks by the joystick, inactive until the spawner picks it.
Object& BuildWalkingThief(Object& parent, int number) {
    Object& thief = parent.AddChild(people::ThiefName(number));
    thief.SetActive(false);
    thief.tag = "Player";
    BuildThief(thief, number);
    thief.SetLayerRecursively(layers::kPlayer);
    thief.Add<CharacterController>();
    ThirdPersonCharacter& character = thief.Add<ThirdPersonCharacter>();
    character.footstepSounds = {ClipOf(Sound::Step), ClipOf(Sound::StepAlt)};
    character.jumpSound = ClipOf(Sound::Jump);
    character.landSound = ClipOf(Sound::Land);
    thief.Add<ThirdPersonUserControl>();
    return thief;
}

PlayerSpawner& BuildThieves(const world::Place& place, CityWalker walker) {
    Object& root = Object::Create("Players");
    PlayerSpawner& spawner = root.Add<PlayerSpawner>();
    // Only the chosen one is built: each figure costs a moment of the load, and the others would never show.
    const int chosen = PlayerSpawner::ChosenCharacter(people::kThiefCount);
    spawner.playerObject.resize(people::kThiefCount);
    spawner.playerObject[std::size_t(chosen)] =
        walker == CityWalker::Armed ? BuildArmedThief(root, chosen) : BuildWalkingThief(root, chosen);

    Object& spawn = Object::Create("Spawn", place.Point("spawn"));
    spawn.SetEulerAngles({0, kSpawnYaw, 0});
    spawner.playerPositions = {{spawner.houseNo, spawn}};
    return spawner;
}

Object& BuildFollowCamera() {
    Object& eye = Object::Create("Camera");
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    eye.Add<FollowCamera>();
    eye.Add<AudioListener>();
    return eye;
}

/// The armed thief sees through his own eyes; the other is followed.
Object& CityCamera(const PlayerSpawner& spawner, CityWalker walker) {
    if (walker == CityWalker::ThirdPerson) return BuildFollowCamera();
    const Object& thief = *spawner.playerObject[std::size_t(PlayerSpawner::ChosenCharacter(people::kThiefCount))];
    return thief.GetInChildren<Camera>(Search::IncludeInactive)->Owner();
}

Object& BuildControls(bool homeButton, CityWalker walker) {
    Object& canvas = ScreenCanvas("Controls", theme::order::kControls);
    LookArea(canvas);
    MoveStick(canvas);
    // The armed thief keeps his feet on the ground.
    if (walker == CityWalker::ThirdPerson) JumpButton(canvas);
    if (homeButton)
        BindBackKey(IconButton(canvas, "OpenMainMenuScene", icons::kHome, kCityCorner)).onClick.Add(OpenMainMenuScene);
    return canvas;
}

} // namespace

CityStreet BuildCityStreet(const std::string& placeName, bool homeButton, CityWalker walker) {
    AddSoundManager();
    world::Place place{placeName};
    const Vec3 spawn = place.Point("spawn");
    place.KeepClear(spawn);
    // The follow camera starts behind the thief: a street tree there would hide him behind its trunk.
    const Vec3 back = Euler(0, kSpawnYaw, 0) * -kForward;
    for (const float metres : {1.5f, 2.75f, 4.f}) place.KeepClear(spawn + back * metres);
    place.Build();
    PlayerSpawner& spawner = BuildThieves(place, walker);
    Object& camera = CityCamera(spawner, walker);
    Object& controls = BuildControls(homeButton, walker);
    BuildCityLife(place, camera, controls);
    return {place, spawner, controls};
}

void BuildContractScene() {
    // The open world plays in this scene too, and brings its own city; a contract has none of its parts.
    if (StoredMode() == SelectedMode::OpenWorld) return BuildOpenWorld();
    if (PlaysContractHeist()) {
        BuildContractHeist();
        return;
    }
    EnsureFramework();
    EnsureAds();
    BuildCityStreet();
}

void OpenMainMenuScene() { SceneLoader::LoadSceneAsync(DevGameConstants::MAIN_MENU_SCENE); }

} // namespace magpie::content
