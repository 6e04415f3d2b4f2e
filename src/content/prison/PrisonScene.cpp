#include "content/prison/PrisonScene.h"

#include "content/ads/AdObjects.h"
#include "content/art/people/Person.h"
#include "content/framework/FrameworkObjects.h"
#include "content/prison/PrisonHud.h"
#include "content/prison/PrisonParts.h"
#include "content/sound/Sounds.h"
#include "content/ui/HudControls.h"
#include "content/ui/Theme.h"
#include "content/world/Place.h"
#include "content/world/Plane.h"
#include "engine/Core.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/storage/Assets.h"
#include "kits/characters/FollowCamera.h"
#include "modes/prison/Enemies.h"
#include "modes/prison/LevelController.h"
#include "modes/prison/LevelSelection.h"
#include "modes/prison/Powers.h"
#include "modes/prison/PrisonGameManager.h"
#include "modes/prison/Spots.h"
#include "modes/prison/Unlocks.h"

namespace magpie::prison {
namespace {

/// Takes the cut-scene's own figures away once play has begun, however the cut-scene ended.
class CutSceneCleanup : public Component {
public:
    void OnUpdate() override {
        const PrisonGameManager* manager = PrisonGameManager::ins.Get();
        if (manager && manager->playersParent && manager->playersParent->ActiveSelf()) Owner().SetActive(false);
    }
};

constexpr int kCharacters = 4;

Vec3 At(const Json& point) {
    const Vec2 flat = point.ToVec2();
    return {flat.x, 0, flat.y};
}

void KeepClear(world::Place& place, const Json& level) {
    place.KeepClear(At(level["spawn"]), 1.4f);
    for (const Json& marker : level["markers"].Items()) place.KeepClear(At(marker), 1.2f);
    for (const Json& enemy : level["enemies"].Items()) place.KeepClear(At(enemy["at"]), 1.2f);
    const Json ending = level["ending"];
    for (const char* key : {"at", "grenade", "plant"})
        if (ending[key].Present()) place.KeepClear(At(ending[key]), 1.6f);
    for (const Json& point : ending["points"].Items()) place.KeepClear(At(point), 1.6f);
    if (level["lasers"].Present()) place.KeepClear(At(level["lasers"]["switch"]), 1.4f);
}

/// Switches a power's hint on where the player stands once the objective and the camera lessons are over, so that
/// the hint follows them in order, as soon as the player can act, whichever way the player then goes. A trigger
/// switched on around the player is entered afresh.
class HintArming : public Component {
public:
    void OnUpdate() override {
        const PrisonGameManager* manager = PrisonGameManager::ins.Get();
        if (!manager || !manager->okayBtnPressed || manager->OutcomeDecided()) return;
        const PowerupsUnlockManager* unlocks = PowerupsUnlockManager::instance.Get();
        for (const Ref<Object>& lesson :
             {unlocks ? unlocks->JoystickTutorial : Ref<Object>{}, unlocks ? unlocks->SwipeTutorial : Ref<Object>{}})
            if (lesson && lesson->ActiveInHierarchy()) return;
        if (BoxCollider* box = Owner().Get<BoxCollider>()) box->SetEnabled(true);
        SetEnabled(false);
    }
};

template <class T>
T& AddHint(Object& parent, Vec3 at) {
    Object& trigger = parent.AddChild("Hint", at);
    // Wide enough to hold a player who has wandered while learning to walk and look.
    trigger.Add<BoxCollider>(Vec3{8, 2, 8}, Vec3{0, 1, 0}).isTrigger = true;
    trigger.Get<BoxCollider>()->SetEnabled(false);
    trigger.Add<HintArming>();
    return trigger.Add<T>();
}

/// Shows the pistol's lesson the first time the player stands in its trigger in a level.
class ShootLesson : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        const auto* lesson = Owner().Get<TutorialShoot>();
        if (other.Owner().tag != "Player" || !lesson || !lesson->tutorial) return;
        lesson->tutorial->SetActive(true);
        Owner().SetActive(false);
    }
};

void AddLevelHint(Object& parent, int level, Vec3 at) {
    switch (level) {
    case 0: AddHint<PunchTutorial>(parent, at); break;
    case 1: AddHint<KickTutorial>(parent, at); break;
    case 2: AddHint<FireTutorial>(parent, at); break;
    case 3: AddHint<JumpTutorial>(parent, at); break;
    case 4: AddHint<ClapTutorial>(parent, at); break;
    case 5: AddHint<AxeTutorial>(parent, at); break;
    default: break;
    }
}

/// Where the player starts, the power's hint there, the coin markers and the guards.
void BuildCast(Object& root, LevelController& controller, const Json& level, int index) {
    Object& spawn = root.AddChild("Spawn", At(level["spawn"]));
    spawn.SetLocalEuler({0, level["yaw"].Float(0), 0});
    controller.levelSpawn = spawn;
    AddLevelHint(root, index, At(level["spawn"]));

    Object& markers = root.AddChild("Markers");
    for (const Json& point : level["markers"].Items())
        controller.Particles.emplace_back(&BuildMarker(markers, At(point)));

    int variant = 0;
    for (const Json& enemy : level["enemies"].Items()) {
        const bool boss = enemy["boss"].Present();
        Object& guard = BuildGuard(root, At(enemy["at"]), boss ? enemy["boss"].Int() : variant++, boss);
        guard.Require<EnemyAI>().rewardKey =
            fmt::format("PrisonGuardCoins{}_{}", index + 1, std::ssize(controller.enemies) + 1);
        controller.enemies.emplace_back(&guard);
    }
}

/// The beams across the way and the switch that puts them out; null when the level has none.
DeactivateLasers* BuildLasers(Object& root, const Json& laserData, HudParts& hud) {
    if (!laserData.Present()) return nullptr;
    Object& lasers = root.AddChild("Lasers");
    int beams = 0;
    for (const Json& beam : laserData["beams"].Items()) {
        Object& laser = BuildLaser(lasers, At(beam), 3.6f, 3);
        laser.name = "Laser" + std::to_string(++beams);
        // Across the way, from wall to wall.
        laser.SetLocalEuler({0, laserData["yaw"].Float(0), 0});
    }
    Object& spot = BuildSpotRing(root, "LaserSwitch", At(laserData["switch"]), theme::kInfo);
    auto& laserSwitch = spot.Add<DeactivateLasers>();
    laserSwitch.disableLaserBtn = hud.disableLaser->Owner();
    laserSwitch.ui = {hud.powers};
    hud.disableLaser->onClick.Add([lasers = Ref{lasers}, spot = Ref{laserSwitch}] {
        if (lasers) lasers->SetActive(false);
        if (spot) spot->EnableNextPoint();
    });
    return &laserSwitch;
}

void BuildKeyEnding(Object& root, const Json& ending, HudParts& hud) {
    Object& spot = BuildSpotRing(root, "KeyPoint", At(ending["at"]), theme::kAction);
    BuildKeyModel(spot);
    auto& key = spot.Add<FinalPointLevel1>();
    key.pickKey = hud.pickKey;
    key.blackscrn = hud.keyHint;
    key.ui = {hud.powers};
}

/// The checkpoints, from the last back to the first; on a laser level the first waits for the switch.
void BuildCheckpointEnding(Object& root, const Json& ending, DeactivateLasers* laserSwitch) {
    const std::vector<Json> points = ending["points"].Items();
    Object* next = nullptr;
    for (int i = int(points.size()) - 1; i >= 0; --i) {
        Object& spot =
            BuildSpotRing(root, "CheckPoint" + std::to_string(i + 1), At(points[std::size_t(i)]), theme::kSuccess);
        auto& checkpoint = spot.Add<CheckPointController>();
        checkpoint.lastCheckPoint = next == nullptr;
        checkpoint.NextCheckPoint = next;
        checkpoint.isLaserLevel = laserSwitch != nullptr;
        if (next || laserSwitch) spot.SetActive(false);
        next = &spot;
    }
    if (laserSwitch)
        laserSwitch->NextCheckPoint = next;
    else if (next)
        next->SetActive(true);
}

/// The time bomb's blast: a burst of fire and smoke with its bang, shown when it goes off.
ParticleEmitter& BuildBlast(Object& timeBomb) {
    Object& blast = timeBomb.AddChild("Blast", {0, 0.5f, 0});
    auto& effect = blast.Add<ParticleEmitter>(ParticleSettings{.rate = 0,
                                                               .burst = 120,
                                                               .duration = 0.1f,
                                                               .loop = false,
                                                               .playOnEnable = false,
                                                               .lifetime = 1.2f,
                                                               .speed = 9,
                                                               .spread = 180,
                                                               .gravity = 2,
                                                               .drag = 2,
                                                               .startSize = 0.6f,
                                                               .endSize = 1.6f,
                                                               .startColor = Tint(0xFFB04A),
                                                               .endColor = Tint(0x5A5048, 0)});
    auto& bang = blast.Add<AudioSource>();
    bang.clip = ClipOf(Sound::Explosion);
    bang.playOnEnable = true;
    blast.SetActive(false);
    return effect;
}

/// The wall, the place to plant the bomb by it, the time bomb itself and where the bomb is taken.
void BuildBombEnding(Object& root, const Json& ending, HudParts& hud) {
    const Json wall = ending["wall"];
    BuildBlownWall(root, At(wall["at"]), wall["size"].ToVec3());
    Object& plant = BuildSpotRing(root, "PlantPoint", At(ending["plant"]), theme::kDanger);
    plant.Add<EnablePlantBombBtn>().BombButton = hud.plantBomb->Owner();
    plant.SetActive(false);
    Object& timeBomb = BuildBombModel(root);
    timeBomb.name = "TimeBomb";
    timeBomb.SetPosition(At(ending["plant"]) + Vec3{0, 0, 0.9f});
    auto& grenade = timeBomb.Add<GrenadeFunctionality>();
    grenade.isTimeBomb = true;
    grenade.timer = hud.bombTimer;
    grenade.ExplosionEffect = &BuildBlast(timeBomb);
    timeBomb.SetActive(false);
    hud.plantBomb->onClick.Add([bomb = Ref{timeBomb}, timer = Ref{*hud.bombTimer}] {
        if (bomb) bomb->SetActive(true);
        if (timer) timer->Owner().SetActive(true);
    });

    Object& pickup = BuildSpotRing(root, "BombPoint", At(ending["grenade"]), theme::kDanger);
    BuildBombModel(pickup);
    auto& pick = pickup.Add<PickGrenade>();
    pick.pickBombBtn = hud.pickBomb->Owner();
    pick.nextPoint = plant;
    // The same spot's hint, the first time that a bomb is ever found.
    auto& grab = pickup.Add<PickUpGrenade>();
    grab.pickGrenade = hud.pickBomb;
    grab.blackscrn = hud.bombHint;
}

/// The level's gameplay: spawn, markers, enemies, hazards and the spot that ends it.
void FillLevel(Object& root, LevelController& controller, const Json& level, int index, HudParts& hud) {
    BuildCast(root, controller, level, index);
    if (level["gun"].Bool(false)) {
        TutorialShoot& lesson = AddHint<TutorialShoot>(root, At(level["spawn"]));
        lesson.tutorial = hud.shootHint;
        lesson.Owner().Add<ShootLesson>();
        hud.shoot->Owner().SetActive(true);
    }
    DeactivateLasers* laserSwitch = BuildLasers(root, level["lasers"], hud);
    const Json ending = level["ending"];
    const std::string kind = ending["kind"].String();
    if (kind == "key")
        BuildKeyEnding(root, ending, hud);
    else if (kind == "checkpoint")
        BuildCheckpointEnding(root, ending, laserSwitch);
    else if (kind == "bomb")
        BuildBombEnding(root, ending, hud);
}

/// The room of the level that holds a point, shrunk so that a camera in it stays clear of the walls; the level's
/// bounds when no room holds it, as in the yard.
Rect RoomAround(const Json& level, Vec3 point) {
    const Vec2 flat{point.x, point.z};
    for (const Json& building : level["place"]["buildings"].Items())
        for (const Json& room : building["rooms"].Items()) {
            const Json rect = room["rect"];
            const Rect area{rect[0].Float(), rect[1].Float(), rect[2].Float(), rect[3].Float()};
            if (area.Contains(flat)) return world::Grown(area, -0.5f);
        }
    const Json bounds = level["place"]["bounds"];
    return world::Grown(Rect{bounds[0].Float(), bounds[1].Float(), bounds[2].Float(), bounds[3].Float()}, -1.5f);
}

/// A camera `away` metres from what it looks at, towards `from`, kept inside that thing's room.
Vec3 CameraFor(const Json& level, Vec3 target, Vec3 from, float away, float height) {
    const Vec3 towards = Length(Flat(from - target)) > 0.1f ? Normalized(Flat(from - target)) : Vec3{0, 0, -1};
    const Rect room = RoomAround(level, target);
    const Vec2 at = glm::clamp(Vec2{target.x + towards.x * away, target.z + towards.z * away}, room.Min(), room.Max());
    return {at.x, height, at.y};
}

void BuildCutScene(Object& parent, Object& camera, const Json& level, int index, PrisonGameManager& manager,
                   Object& caption) {
    Object& root = parent.AddChild("CutScene" + std::to_string(index + 1));
    root.SetActive(false);
    const Vec3 spawn = At(level["spawn"]);
    const float yaw = level["yaw"].Float(0);
    BuildCutScenePrisoner(root, spawn, yaw);
    root.Add<CutSceneCleanup>();

    // Who waits in the level, standing where the fight will find them: the boss when there is one.
    Vec3 threat = At(level["markers"][0]);
    int variant = 0;
    for (const Json& enemy : level["enemies"].Items()) {
        const bool boss = enemy["boss"].Present();
        const Vec3 at = At(enemy["at"]);
        Object& guard = root.AddChild("Waiting", at);
        people::BuildPerson(guard, boss ? people::Boss(enemy["boss"].Int()) : people::PrisonGuard(variant++));
        guard.SetLocalEuler({0, glm::degrees(std::atan2(spawn.x - at.x, spawn.z - at.z)), 0});
        if (boss || variant == 1) threat = at;
    }

    const Vec3 facing{std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
    const Vec3 look = threat + Vec3{0, 1.2f, 0}, face = spawn + Vec3{0, 1.5f, 0};
    auto& timeline = root.Add<Timeline>();
    timeline
        .Shot(camera, 0, 2.6f, {CameraFor(level, threat, spawn, 5.5f, 2.8f), look},
              {CameraFor(level, threat, spawn, 4, 2.2f), look})
        .Shot(camera, 2.6f, 5, {CameraFor(level, spawn, spawn + facing, 2.8f, 2), face},
              {CameraFor(level, spawn, spawn + facing, 2, 1.8f), face})
        .Activate(caption, 0, 5);
    timeline.onFinished.Add(manager, &PrisonGameManager::GameplayLevels);
    manager.cutScenes.emplace_back(&caption);
    manager.CutscnLevels.emplace_back(&root);
}

} // namespace

void BuildPrisonScene() {
    EnsureFramework();
    content::EnsureAds();
    AddSoundManager(ClipOf(Sound::GPHero));
    const Json data = Assets::ReadJson("prison/levels.json");
    const std::vector<Json> levels = data["levels"].Items();
    const int current = CurrentLevel(int(levels.size()));
    const Json level = levels[std::size_t(current)];

    world::Place place{level["place"]};
    KeepClear(place, level);
    place.Build();

    Object& managerObject = Object::Create("GameManager");
    auto& manager = managerObject.Add<PrisonGameManager>();
    managerObject.Add<AudioSource>().clip = ClipOf(Sound::Checkpoint);

    Object& cutCamera = Object::Create("CutSceneCamera", At(level["spawn"]) + Vec3{0, 6, -6});
    cutCamera.tag = Camera::kMainTag;
    cutCamera.Add<Camera>();
    manager.cutscnCam = cutCamera;
    Object& follow = Object::Create("PlayerCamera");
    follow.Add<FollowCamera>();
    Object& lens = follow.AddChild("Lens");
    lens.tag = Camera::kMainTag;
    lens.Add<Camera>().depth = 1;
    lens.Add<CameraShakeMonster>().shakeDuration = 0;
    follow.SetActive(false);
    manager.playerCam = follow;

    Object& players = Object::Create("Players");
    players.SetActive(false);
    auto& chooser = players.Add<ActivePlayerController>();
    for (int number = 0; number < kCharacters; ++number) {
        Object& prisoner = BuildPrisoner(players, number, level["gun"].Bool(false));
        chooser.playerArray.emplace_back(&prisoner);
        chooser.playerAnimCam.emplace_back(prisoner.FindChild("DanceCamera"));
    }
    manager.playersParent = players;

    HudParts hud = BuildHud(manager, chooser);
    for (int index = 0; index < std::ssize(levels); ++index) {
        Object& root = Object::Create("Level" + std::to_string(index + 1));
        root.SetActive(false);
        auto& controller = root.Add<LevelController>();
        manager.Levels.emplace_back(&root);
        manager.objectives.push_back(levels[std::size_t(index)]["objective"].String());
        if (index == current) {
            FillLevel(root, controller, levels[std::size_t(index)], index, hud);
            Object& caption = BuildCaption(hud, index, levels[std::size_t(index)]);
            BuildCutScene(Object::Create("CutScenes"), cutCamera, levels[std::size_t(index)], index, manager, caption);
        } else {
            manager.cutScenes.emplace_back();
            manager.CutscnLevels.emplace_back();
        }
    }
    // The chooser of the cut-scene to continue from, by level number from 1. It acts only for a game mode that this
    // game never stores, and so leaves the level's own cut-scene to the manager.
    auto& cutScenes = Object::Create("CutSceneManager").Add<CutSceneManager>();
    for (int index = 0; index < std::ssize(manager.CutscnLevels); ++index)
        if (const Ref<Object>& cutScene = manager.CutscnLevels[std::size_t(index)])
            cutScenes.scenes.push_back({index + 1, cutScene});
}

} // namespace magpie::prison
