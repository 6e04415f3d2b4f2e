/*
 * Builds the playable scene for one level: it reads the stored level number, takes that level's
 * entry from the JSON file and turns it into a place, items, obstacles, guards, HUD, camera and
 * panels. The order matters, since doors and walls add their buttons to the HUD, the camera starts
 * over the spawn, and the manager is handed references to all of these before it wakes. Levels
 * that are not being played get a bare root, so lists counted by level keep their length. After
 * that the work is done by the components, which reach each other through the references set here.
 */
#include "content/ads/AdObjects.h"
#include "content/art/MeshBuilder.h"
#include "content/art/items/ItemModels.h"
#include "content/art/people/Person.h"
#include "content/framework/FrameworkObjects.h"
#include "content/topdown/TopDownArt.h"
#include "content/topdown/TopDownScenes.h"
#include "content/ui/HudControls.h"
#include "content/ui/LevelScreens.h"
#include "content/world/Place.h"
#include "content/world/Props.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/device/Device.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/storage/Assets.h"
#include "kits/topdown/Health.h"
#include "kits/topdown/SimpleEnemy.h"
#include "kits/topdown/TopDownCharacter.h"
#include "kits/tween/TweenAnimation.h"
#include "kits/tween/Tweens.h"
#include "modes/topdown/TopDownGameManager.h"
#include "modes/topdown/TopDownMenus.h"
#include "modes/topdown/TopDownParts.h"

namespace magpie::content {

using namespace ui;
namespace td = topdown;

namespace {

// The height and the distance back set both the place of the camera and its tilt, so changing one
// of them keeps the rig's aim on the thief.
constexpr float kCameraHeight = 12;
constexpr float kCameraBack = 7.5f;
constexpr int kSkinCount = people::kSkinsPerThief;

// Keeps a health bar square to the camera, whichever way its owner turns.
class FaceCamera final : public Component {
public:
    // Copies the camera's rotation instead of aiming at its position, so all bars lie parallel to
    // the screen wherever they stand. Being done late, it overrides the turn that the owner made
    // earlier in the frame.
    void OnLateUpdate() override {
        if (const Camera* camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
    }
};

// Points the HUD's markers at what the player is to reach next.
class GoalMarker final : public Component {
public:
    void OnLateUpdate() override {
        const TopDownGameManager* manager = TopDownGameManager::ins.Get();
        // There is no goal before the manager exists or once the level has ended, and the markers
        // are then hidden.
        Object* goal = manager && !manager->Ended() ? manager->CurrentGoal() : nullptr;
        // The finish is told from an item by identity: the goal must be the very object stored as
        // this level's finish point. The bound is checked first, so the level number never indexes
        // past the list.
        const bool finish = goal && manager->Level() < std::ssize(manager->finishPoint) &&
                            goal == manager->finishPoint[manager->Level()].Get();
        if (HudMarkers::instance && TopDownCharacter::ins)
            HudMarkers::instance->player = TopDownCharacter::ins->Owner();
        // The player is passed on in every frame, as the thief may appear after the markers do,
        // but the markers themselves are only touched when the goal changes.
        if (goal == shown_.Get()) return;
        shown_ = goal;
        // Both slots are cleared before one is set. When the last item gives way to the finish,
        // the goal moves from slot 0 to slot 1, and the old marker would otherwise stay on screen.
        HudMarkers::Hide(0);
        HudMarkers::Hide(1);
        if (goal) HudMarkers::Point(finish ? 1 : 0, *goal);
    }

private:
    Ref<Object> shown_;
};

// Turns an item on show.
class Spin final : public Component {
public:
    // 90 degrees a second, a full turn every four seconds, whatever the frame rate.
    void OnUpdate() override { Owner().Rotate({0, 90 * Time::Delta(), 0}); }
};

// The flash of a blast, which dies down.
class FadeLight final : public Component {
public:
    // The time is filled up at each enabling, so switching the object on again gives a full flash.
    void OnEnable() override { left_ = kSeconds; }
    void OnUpdate() override {
        left_ = std::max(0.f, left_ - Time::Delta());
        // Falls in a straight line: at 0.35 of the 0.7 seconds the intensity is 1.25. The clamp
        // above keeps it from going below zero.
        if (auto* light = Owner().Get<Light>()) light->intensity = 2.5f * left_ / kSeconds;
    }

private:
    static constexpr float kSeconds = 0.7f;
    float left_ = kSeconds;
};

// What the level's doors and walls need from the HUD while they are built. The pointers own
// nothing; BuildHud fills them, so it has to run before any level is built.
struct Hud {
    Object* canvas = nullptr;
    Object* offers = nullptr; ///< Where the spots' buttons go.
    Text* timer = nullptr;
};

// The character

Object& AddHealthBar(Object& parent, Health& health, float height) {
    Object& frame = parent.AddChild("HealthBar", kUp * height);
    frame.Add<FaceCamera>();
    // The back spans -0.4 to 0.4 and the fill -0.38 to 0.38, which leaves a rim of 0.02 at each
    // end. The back also lies 0.01 deeper, so the two do not fight for the same depth. As the bar
    // mesh starts at its left end, scaling the fill in x moves its right end only.
    Object& back = frame.AddChild("Back", {-0.4f, 0, 0.01f});
    ShowMesh(back, td::BarMesh(Color::Hex(0x141A2E)));
    back.SetLocalScale({0.8f, 1.3f, 1});
    Object& fill = frame.AddChild("Fill", {-0.38f, 0, 0});
    ShowMesh(fill, td::BarMesh(theme::kDanger));
    fill.SetLocalScale({0.76f, 1, 1});
    health.barFill = fill;
    health.barFrame = frame;
    return frame;
}

// Needs the shooting component already on the root and the body already built, since the weapons
// hang from the right hand.
void ArmThief(Object& root, const people::Person& person) {
    Object& pistol = person.rightHand->AddChild("Pistol");
    ShowMesh(pistol, td::PistolMesh());
    Object& rifle = person.rightHand->AddChild("Rifle");
    ShowMesh(rifle, td::RifleMesh());
    auto& shooting = root.Require<NewShootMechanics>();
    // The pistol comes first in the list, the rifle second. Shots start at the hand itself,
    // whichever weapon is held.
    shooting.weapons = {pistol, rifle};
    shooting.shootOrigin = person.rightHand;
}

Template PlayerTemplate(int thief, Slider& bar) {
    // This function runs when the template is made into an object, not here, so it holds the
    // health bar as a Ref and the thief's number as a copy.
    return {"Player", [thief, bar = Ref{bar}](Object& root) {
                root.tag = "Player";
                root.Add<CharacterController>(0.32f, 1.8f);
                auto& character = root.Add<TopDownCharacter>();
                character.walkSpeed = 3.5f;
                character.runSpeed = 4.6f;
                character.footstepSounds = {ClipOf(Sound::Step), ClipOf(Sound::StepAlt)};
                auto& health = root.Add<Health>();
                health.bar = bar;
                root.Add<DetectItem>();
                auto& shooting = root.Add<NewShootMechanics>();
                shooting.shotSound = ClipOf(Sound::Gunshot);
                shooting.tracer = td::Tracer();
                // Shots can meet any layer but these two. Door spots, the finish and laser zones
                // are triggers on the first, and would otherwise stop a bullet in open air; the
                // second keeps the thief from hitting himself.
                shooting.layersToHit = ~layers::Mask(layers::kIgnoreRaycast, layers::kPlayer);
                const people::Person person = people::BuildPerson(root, people::Thief(thief));
                auto& rig = root.Add<AnimateCharacter>();
                // One body plays both parts of the rig, so both fields get the same root.
                rig.OriginalRigPlayer = root;
                rig.AnimatedPlayer = root;
                root.Add<SkinnedMeshReference>().mesh = {person.renderer};
                ArmThief(root, person);
                // Walking is switched off before the level is failed, so the thief stops where he
                // fell. The components are looked up when death comes, and each one that is absent
                // is passed over.
                health.onDeath.Add([&root] {
                    if (auto* walker = root.Get<TopDownCharacter>()) walker->SetEnabled(false);
                    if (auto* animator = root.Get<Animator>()) animator->SetBool("isDead", true);
                    if (TopDownGameManager::ins) TopDownGameManager::ins->LevelFailed();
                });
                health.onHurt.Add([] { Device::Current().Vibrate(); });
                // Comes after the body and the weapons are added, so that they take the player's
                // layer as well. A part added later would keep its own layer and could be hit by
                // the thief's shots.
                root.SetLayerRecursively(layers::kPlayer);
            }};
}

// The level

Object& Spot(Object& parent, std::string name, Vec3 at, Vec3 size) {
    Object& spot = parent.AddChild(std::move(name), at);
    // The box is raised by half its height to stand on the floor: one 2 high has its middle at 1
    // and reaches from 0 to 2.
    spot.Add<BoxCollider>(size, kUp * (size.y / 2)).isTrigger = true;
    spot.SetLayer(layers::kIgnoreRaycast);
    return spot;
}

Object& Chevron(Object& parent, Vec3 at, float yaw) {
    Object& arrow = parent.AddChild("FinalPoint", at);
    arrow.SetLocalEuler({0, yaw, 0});
    ShowMesh(arrow, td::ChevronMesh());
    // Hidden at first. The door or wall that it belongs to receives it as its final point.
    arrow.SetActive(false);
    return arrow;
}

Object& Item(Object& parent, const world::Place& place, const Json& entry) {
    const int id = entry["item"].Int();
    // The name carries the item's number, not its place in the level, so two entries of the same
    // item give two objects of the same name.
    Object& item = parent.AddChild(fmt::format("Item {}", id), place.Point(entry["at"]));
    item.tag = DetectItem::kItemTag;
    // A plinth that the character walks up to, so that the item stands in reach and in sight.
    Object& plinth = item.AddChild("Plinth");
    ShowMesh(plinth, MeshBuilder::Deferred([](MeshBuilder& b) {
                 b.Paint(0x2C3042).Block({}, {0.7f, 0.5f, 0.7f}, 0.05f);
                 b.Glow(0xFFB627, 0.6f).Box({0, 0.51f, 0}, {0.72f, 0.02f, 0.72f});
             }));
    Object& model = item.AddChild("Model", kUp * 0.55f);
    ShowMesh(model, art::ItemMesh(id)).materials = {art::ItemMaterial()};
    const Vec3 size = art::ItemSize(id);
    // Scales the longest side to 0.55, but never enlarges more than 1.6 times. A side of 1.1 gives
    // 0.5; a side of 0.2 would give 2.75 and is held at 1.6, so that item stands 0.32 long. The
    // floor of 0.01 prevents a division by zero for a model without size.
    const float fit = 0.55f / std::max({size.x, size.y, size.z, 0.01f});
    model.SetLocalScale(Vec3{std::min(fit, 1.6f)});
    model.Add<Spin>();
    // A solid box and not a trigger, from the floor to 1.2, so it covers the plinth and the model
    // above it.
    item.Add<BoxCollider>(Vec3{0.8f, 1.2f, 0.8f}, kUp * 0.6f);
    item.AddChild("Glow", kUp * 1.1f).Add<Light>(Color::Hex(0xFFC861), 3.5f, 1.2f).baked = false;
    // Hidden as built. The manager gets the items in the order of the file, through the list in
    // BuiltLevel.
    item.SetActive(false);
    return item;
}

Object& Finish(Object& parent, Vec3 at) {
    Object& finish = Spot(parent, "Finish", at, {1.8f, 2, 1.8f});
    ShowMesh(finish.AddChild("Ring"), td::FinishMesh());
    finish.AddChild("Glow", kUp * 1.2f).Add<Light>(theme::kSuccess, 4.5f, 1.3f).baked = false;
    finish.Add<FinishPointTrigger>();
    // Hidden until it is switched on, with ring, light and trigger together, so walking over the
    // place before then does nothing.
    finish.SetActive(false);
    return finish;
}

TouchButton& SpotButton(Hud& hud, std::string name, char32_t icon, std::string caption) {
    // The button hangs in the HUD and not at the spot, so it stays behind if the spot is hidden.
    // That is why the spot's component is also given the button's object.
    TouchButton& button = OfferButton(*hud.offers, std::move(name), icon, std::move(caption));
    button.Owner().SetActive(false);
    return button;
}

/// A doorway closed by `leaf` that the route may not pass, and the trigger on the side the player comes from.
struct GatedSpot {
    world::Doorway doorway;
    world::Door door;
    Vec3 front; ///< Out of the doorway, towards the player's side.
    // Both objects belong to the scene, so the struct can be returned by value and dropped while
    // they live on.
    Object& holder;
    Object& spot;
};

GatedSpot Gate(Object& level, world::Place& place, const Json& entry, world::Leaf leaf, std::string holderName,
               std::string spotName) {
    world::Doorway doorway = place.DoorwayNamed(entry["doorway"]);
    doorway.leaf = leaf;
    const world::Door door = world::BuildDoor(level, doorway);
    door.root.Add<NavGate>(false);
    // A side of 1, the default, keeps the doorway's own front; -1 turns it round. The trigger, the
    // particles, the bomb and the arrow are all placed by this vector, so one number in the file
    // moves the whole approach to the other side.
    const Vec3 front = doorway.Front() * entry["side"].Float(1);
    // The holder gets no position of its own, because the things hung on it are placed in the
    // level's coordinates. Moving it would shift them all away from the doorway.
    Object& holder = level.AddChild(std::move(holderName));
    // Its middle is 1.1 out from the doorway and it is 1.2 deep, so it reaches from 0.5 to 1.7. It
    // is 0.6 wider than the opening: a doorway of 1.4 gets a spot 2 wide, which also catches a
    // thief who comes along the wall.
    Object& spot = Spot(holder, std::move(spotName), doorway.position + front * 1.1f, {doorway.width + 0.6f, 2, 1.2f});
    spot.SetLocalEuler({0, doorway.yaw, 0});
    return {doorway, door, front, holder, spot};
}

void Door(Object& level, world::Place& place, Hud& hud, const Json& entry) {
    // An entry that names no leaf gets a steel one.
    const world::Leaf leaf = entry["leaf"].Present() ? world::ReadLeaf(entry["leaf"]) : world::Leaf::Steel;
    const auto [doorway, door, front, holder, spot] = Gate(level, place, entry, leaf, "DoorSpot", "UnlockDoor");
    auto& unlock = spot.Add<UnlockDoor>();
    unlock.animatedDoor = door.hinge;
    unlock.openYaw = world::Door::kOpenYaw;
    unlock.openSound = ClipOf(Sound::DoorOpen);
    Object& sparkle = holder.AddChild("Particles", doorway.position + front * 0.2f + kUp * 1.1f);
    sparkle.Add<ParticleEmitter>(ParticleSettings{.rate = 8,
                                                  .lifetime = 0.8f,
                                                  .speed = 0.4f,
                                                  .spread = 180,
                                                  .startSize = 0.1f,
                                                  .endSize = 0.02f,
                                                  .startColor = Color::Hex(0x5AB0FF)});
    unlock.particles = sparkle;
    // The arrow lies 1.4 beyond the doorway, on the side away from the player, and points further
    // away, so it shows the way through.
    unlock.finalPoint = Chevron(holder, doorway.position - front * 1.4f, YawOf(-front));
    TouchButton& button = SpotButton(hud, "UnlockingDoor", icons::kUnlock, "Open");
    button.onClick.Add(unlock, &UnlockDoor::UnlockingDoor);
    unlock.UnlockDoorBtn = button.Owner();
}

void Wall(Object& level, world::Place& place, Hud& hud, const Json& entry) {
    // Shares the doorway, gate and trigger with Door, and differs in the leaf and in what the spot
    // does. The leaf here is always the wall one, whatever the entry says.
    const auto [doorway, wall, front, holder, spot] =
        Gate(level, place, entry, world::Leaf::Wall, "WallSpot", "DestroyWall");
    auto& blast = spot.Add<DestroyWall>();
    blast.wall = wall.root;
    // Whole seconds, 3 unless the entry gives its own.
    blast.time = entry["time"].Int(3);
    blast.tickSound = ClipOf(Sound::ClockTick);
    blast.blastSound = ClipOf(Sound::Explosion);
    // All walls write to the one timer label in the HUD, so the text has room for one countdown at
    // a time.
    blast.timerText = *hud.timer;

    Object& bomb = holder.AddChild("Bomb", doorway.position + front * 0.35f);
    ShowMesh(bomb, td::BombMesh());
    bomb.SetActive(false);
    // The fire and the dust hang on the level, unlike the bomb and the arrow, which hang on the
    // holder. Hiding the holder therefore leaves the blast to be seen.
    Object& fire = level.AddChild("Particles", doorway.position + kUp);
    fire.Add<Light>(Color::Hex(0xFFA040), 9, 2.5f).baked = false;
    fire.Add<ParticleEmitter>(ParticleSettings{.rate = 0,
                                               .burst = 50,
                                               .duration = 0.2f,
                                               .loop = false,
                                               .lifetime = 0.7f,
                                               .speed = 6,
                                               .spread = 180,
                                               .startSize = 0.5f,
                                               .endSize = 0.1f,
                                               .startColor = Color::Hex(0xFFB050)});
    fire.Add<FadeLight>();
    fire.SetActive(false);
    blast.Particles = fire;
    for (float offset : {-0.5f, 0.5f}) {
        // One cloud on each side of the middle, half a metre along the width of the doorway. The
        // offset is turned by the doorway's yaw; at a yaw of 0 the clouds lie at x -0.5 and 0.5.
        Object& dust = level.AddChild("Dust", doorway.position + Euler(0, doorway.yaw, 0) * magpie::kRight * offset);
        // Told not to play when enabled, so switching the object on is not enough and the emitter
        // must be started as well. This is why the blast gets the emitters and not their objects.
        auto& emitter = dust.Add<ParticleEmitter>(ParticleSettings{.rate = 0,
                                                                   .burst = 24,
                                                                   .duration = 0.3f,
                                                                   .loop = false,
                                                                   .playOnEnable = false,
                                                                   .lifetime = 1.6f,
                                                                   .speed = 1.6f,
                                                                   .spread = 80,
                                                                   .radius = 0.4f,
                                                                   .gravity = 0.6f,
                                                                   .drag = 1.5f,
                                                                   .startSize = 0.5f,
                                                                   .endSize = 1.1f,
                                                                   .startColor = Color::Hex(0x9A8F84, 0.8f),
                                                                   .blend = Blend::Transparent});
        dust.SetActive(false);
        blast.destructionParticles.emplace_back(emitter);
    }
    blast.finalPoint = Chevron(holder, doorway.position - front * 1.4f, YawOf(-front));
    TouchButton& button = SpotButton(hud, "StartTime", icons::kBomb, "Blast");
    button.onClick.Add(blast, &DestroyWall::StartTime);
    // A second listener on the same button: the press that starts the countdown also brings the
    // bomb into view.
    button.onClick.Add(bomb, &Object::SetActive, true);
    blast.destroyWallBtn = button.Owner();
}

void Laser(Object& level, world::Place& place, const Json& entry) {
    const Vec3 from = place.Point(entry["from"]), to = place.Point(entry["to"]);
    const float height = entry["height"].Float(0.9f);
    Object& laser = level.AddChild("Laser", from);
    laser.SetRotation(Euler(0, YawOf(to - from), 0));
    // Measured on the floor plan, so a difference in height between the ends neither lengthens the
    // beam nor tilts it.
    const float length = Length(Flat(to - from));
    for (float z : {0.f, length}) {
        Object& post = laser.AddChild("Post", {0, 0, z});
        // The lens of a post faces +Z, so the far post is turned round for the two to face each
        // other.
        if (z > 0) post.SetLocalEuler({0, 180, 0});
        ShowMesh(post, td::LaserPostMesh(height));
        post.Add<BoxCollider>(Vec3{0.3f, height + 0.3f, 0.3f}, kUp * ((height + 0.3f) / 2));
    }
    // The beam starts 0.12 from the middle of the near post and stops 0.12 short of the far one.
    // With posts 4 apart it is 3.76 long, from 0.12 to 3.88. The posts must stand more than 0.24
    // apart, or the scale would be zero or negative.
    Object& beam = laser.AddChild("Beam", {0, height, 0.12f});
    ShowMesh(beam, td::BeamMesh());
    beam.SetLocalScale({1, 1, length - 0.24f});
    // As a child of the beam, the zone is stretched with it, so its box needs a length of just 1,
    // and it is gone while the beam is switched off.
    Object& zone = beam.AddChild("Zone");
    // The offset takes away the beam's height, so the box has its middle at 0.9 and reaches from
    // the floor to 1.8 however high the beam hangs. Passing under or over the visible beam still
    // counts as touching it.
    zone.Add<BoxCollider>(Vec3{0.3f, 1.8f / 1, 1}, Vec3{0, -height + 0.9f, 0.5f}).isTrigger = true;
    zone.SetLayer(layers::kIgnoreRaycast);
    auto& damage = zone.Add<LaserDamage>();
    damage.damagee = entry["damage"].Float(0.5f);
    damage.zapSound = ClipOf(Sound::LaserZap);
    beam.AddChild("Glow", {0, 0, 0.5f}).Add<Light>(Color::Hex(0xFF3344), 2.5f, 0.8f).baked = false;
    // Sits on the laser and not on the beam that it is given, so it stays active while the beam is
    // off. By default the beam is on for 1.4 seconds and off for 1.6, a round of 3.
    auto& cycle = laser.Add<LaserCycle>();
    cycle.beam = beam;
    cycle.onSeconds = entry["on"].Float(1.4f);
    cycle.offSeconds = entry["off"].Float(1.6f);
    cycle.phase = entry["phase"].Float(0);
}

Object& Enemy(Object& parent, const world::Place& place, const Json& entry, int variant) {
    // Guards hang on the common parent of enemies and not on the level's root, so hiding or moving
    // the level leaves them alone.
    Object& root = parent.AddChild("Enemy", place.Point(entry["at"]));
    root.SetLocalEuler({0, entry["yaw"].Float(180), 0});
    root.tag = SimpleEnemy::kTag;
    root.Add<CharacterController>(0.34f, 1.8f);
    auto& health = root.Add<Health>();
    auto& enemy = root.Add<SimpleEnemy>();
    enemy.sightRange = entry["sight"].Float(6);
    enemy.blowSound = ClipOf(Sound::Punch);
    enemy.fallSound = ClipOf(Sound::Grunt);
    people::BuildPerson(root, people::Guard(variant));
    AddHealthBar(root, health, 2.15f);
    // Set after the body and the health bar are added, so every part takes this layer, which the
    // thief's shots can hit.
    root.SetLayerRecursively(layers::kCharacter);
    // Built asleep. The manager receives the guards as its spawn points for the level.
    root.SetActive(false);
    return root;
}

void Crate(Object& level, const world::Place& place, const Json& at) {
    Object& crate = world::AddProp(level, world::PropNamed("crate"), place.Point(at), 0, world::Mobility::Movable);
    // The shooting code knows a crate by this tag, so a crate without it would look the same and
    // not count as one.
    crate.tag = NewShootMechanics::kCrateTag;
    crate.Add<BoxCollider>(Vec3{1.1f, 1, 1.1f}, kUp * 0.5f);
    // Two crossed bars just above the top of the collider, which ends at 1, so the mark is not
    // buried in the lid.
    Object& mark = crate.AddChild("Mark", kUp * 1.05f);
    ShowMesh(mark, MeshBuilder::Deferred([](MeshBuilder& b) {
                 b.Glow(0xFFB627, 0.7f).Box({}, {0.5f, 0.02f, 0.14f});
                 b.Box({}, {0.14f, 0.02f, 0.5f});
             }));
}

// Refs may be empty, and for a level that is not played all but the root are.
struct BuiltLevel {
    Ref<Object> root, spawn, finish;
    std::vector<Ref<Object>> items, enemies;
};

BuiltLevel BuildLevel(const Json& data, int index, Hud& hud, Object& enemies) {
    BuiltLevel built;
    Object& root = Object::Create(fmt::format("Level {}", index + 1));
    built.root = root;
    world::Place place{data["place"]};
    // The spots to be kept free are all named before Build, as naming them later could not undo
    // what it has already put down. The number is the room wanted around each.
    place.KeepClear(data["spawn"], 1.2f);
    place.KeepClear(data["finish"], 1.2f);
    for (const Json& item : data["items"].Items()) place.KeepClear(item["at"], 1.1f);
    for (const Json& enemy : data["enemies"].Items()) place.KeepClear(enemy["at"]);
    for (const Json& crate : data["crates"].Items()) place.KeepClear(crate, 1);
    for (const Json& laser : data["lasers"].Items()) {
        place.KeepClear(laser["from"], 0.6f);
        place.KeepClear(laser["to"], 0.6f);
    }
    place.Build();
    place.Root().SetParent(&root);

    // Needs the place as built, and so does all that follows, which looks up points and doorways
    // in it.
    Object& spawn = root.AddChild("Spawn", place.Point(data["spawn"]));
    spawn.SetLocalEuler({0, data["yaw"].Float(0), 0});
    built.spawn = spawn;
    for (const Json& item : data["items"].Items()) built.items.emplace_back(Item(root, place, item));
    built.finish = Finish(root, place.Point(data["finish"]));
    for (const Json& door : data["doors"].Items()) Door(root, place, hud, door);
    for (const Json& wall : data["walls"].Items()) Wall(root, place, hud, wall);
    for (const Json& laser : data["lasers"].Items()) Laser(root, place, laser);
    for (const Json& crate : data["crates"].Items()) Crate(root, place, crate);
    // Starts at the level's index so that levels open with different guards: the first level uses
    // 0, 1, 2 and the second 1, 2, 3.
    int variant = index;
    for (const Json& enemy : data["enemies"].Items())
        built.enemies.emplace_back(Enemy(enemies, place, enemy, variant++));
    return built;
}

// The screens

LevelDialogParts AddDialog(Object& canvas, std::string name, LevelNews news, std::string title, std::string message) {
    return LevelDialog(canvas, std::move(name), news, std::move(title), std::move(message));
}

void AddSkins(Object& canvas, Object& hudButtons, const std::vector<int>& thieves) {
    Object& holder = Group(canvas, "Skins");
    auto& skins = holder.Add<TopDownPlayerSkins>();
    // One entry for each thief, in the order of the list. The manager's player templates follow
    // the same list, so an index means the same thief in both.
    for (const int thief : thieves) {
        CharacterAttribute attribute;
        for (int skin = 0; skin < kSkinCount; ++skin)
            attribute.skins.push_back({people::PaletteMaterial(people::Thief(thief, skin).palette)});
        // Skin 0 is what a thief wears at the start.
        attribute._CharacterMaterials = attribute.skins[0];
        skins._CharacterAttributes.push_back(std::move(attribute));
    }

    Object& drawer = Panel(holder, "SkinDrawer", At(anchors::kRight, {-theme::kMargin, -40}, {300, 520}));
    drawer.SetActive(false);
    Heading(drawer, "Skins", TopBand(20, 44));
    CloseButton(drawer, "CloseSkins").onClick.Add(drawer, &Object::SetActive, false);
    Object& column = Column(drawer, Inset(20, 80, 20, 20));
    const int character = Wardrobe::PlayingCharacter(int(thieves.size()));
    for (int index = 0; index < std::ssize(thieves); ++index) {
        SkinUI ui;
        for (int skin = 0; skin < kSkinCount; ++skin) {
            // Only the thief being played gets cards. The others get empty slots, so the lists can
            // still be indexed by thief and skin: with thief 2 playing, rows 0, 1 and 3 are full
            // length but hold nothing.
            if (index != character) {
                ui._SkinsButtons.emplace_back();
                continue;
            }
            const std::string title = skin == 0 ? "Default" : fmt::format("Skin {}", skin + 1);
            const CardParts card = Card(column, fmt::format("UnlockSkinByVideo:{}", skin), title,
                                        td::SkinPicture(thieves[index], skin), Sized(0, 200));
            // The default look carries no video mark, though its card calls the same function,
            // with 0.
            if (skin > 0)
                Icon(card.button.Owner(), icons::kVideo, At(kTopRight, {-12, -10}, {30, 30}), theme::kSuccess);
            card.button.onClick.Add(skins, &TopDownPlayerSkins::UnlockSkinByVideo, skin);
            ui._SkinsButtons.emplace_back(card.button.Owner());
        }
        skins._SkinsUI.push_back(std::move(ui));
    }
    IconButton(hudButtons, "OpenSkins", icons::kThief, Sized(theme::kTouchSize, theme::kTouchSize))
        .onClick.Add(drawer, &Object::SetActive, true);

    const DialogParts offer = Dialog(holder, "UnlockSkinPanel", "New look", {theme::kDialogWidth, 360});
    offer.root.SetActive(false);
    Label(offer.body, "Watch a short video to wear this skin for the level.", Fill());
    SecondaryButton(offer.buttons, "CloseOffer", "Not now", kDialogButton)
        .onClick.Add(offer.root, &Object::SetActive, false);
    VideoButton(offer.buttons, "WatchAd", "Watch", kDialogButton).onClick.Add(skins, &TopDownPlayerSkins::WatchAd);
    skins._UnlockSkinPanel = offer.root;

    const DialogParts none = Dialog(holder, "AdNotAvailable", "No video", {theme::kDialogWidth, 340});
    none.root.SetActive(false);
    Label(none.body, "There is no video to watch right now. Try again in a moment.", Fill());
    // Closes the offer too, so the player is not left facing a video that cannot be shown. The
    // listener outlives this function and so holds Refs. The button lies within its own dialog,
    // which must exist for it to be pressed; the offer is checked.
    PrimaryButton(none.buttons, "CloseNoVideo", "OK", kDialogButton)
        .onClick.Add([offer = Ref{offer.root}, none = Ref{none.root}] {
            none->SetActive(false);
            if (offer) offer->SetActive(false);
        });
    skins._AdNotAvailable = none.root;
}

// The HUD

/// What the HUD hands on to the level, the manager and the skins.
struct HudParts {
    Hud hud;
    Joystick& stick;
    Slider& health;
    Object& corner; ///< The row at the top right, which the skins button joins.
    Button& pause;
    TouchButton& pick;
    TouchButton& weapon;
    Object& tutorial;
};

/// The shooting lesson, hidden until the manager shows it.
Object& BuildTutorial(Object& canvas) {
    Object& tutorial = Plate(canvas, "Tutorial", At(kBottom, {0, theme::kBannerStrip + 90}, {560, 110}),
                             theme::kPanel.WithAlpha(0.88f));
    Icon(tutorial, icons::kPoint, At(kLeft, {20, 0}, {64, 64}), theme::kAction);
    Heading(tutorial, "Touch the enemy to shoot him", Inset(100, 14, 20, 14), Align::Left);
    // Swells by 4 percent and back without end, 0.6 seconds each way. It plays on enabling because
    // the plate is hidden until the lesson is wanted.
    tutorial.Add<TweenAnimation>()
        .Define([](Object& plate) { return Tweens::Scale(plate, Vec3{1.04f}, 0.6f).SetLoops(-1, LoopType::Yoyo); })
        .playOnEnable = true;
    tutorial.SetActive(false);
    return tutorial;
}

HudParts BuildHud(const Json& data) {
    Object& controls = ScreenCanvas("Controls", theme::order::kControls);
    Object& stickHolder = Group(controls, "JoystickHolder", At(kBottomLeft, {0, 0}, {1, 1}));
    Joystick& stick = MoveStick(stickHolder);
    // Undoes the scale given to the holder below, so the stick appears at the size it was laid out
    // in. With a scale of 2 the stick gets 0.5, and together they make 1. Changing one of the two
    // alone would resize the stick.
    stick.Owner().SetLocalScale(Vec3{1 / UIManager::kJoystickScale, 1 / UIManager::kJoystickScale, 1});

    Object& canvas = ScreenCanvas("HUD", theme::order::kHud);
    auto& uiManager = canvas.Add<UIManager>();
    uiManager.Joystick = stickHolder;
    uiManager.JoystickKnob = stick.knob->Owner();
    stickHolder.SetLocalScale(Vec3{UIManager::kJoystickScale, UIManager::kJoystickScale, 1});

    Object& healthPlate = Plate(canvas, "Health", At(kTopLeft, {theme::kMargin, -theme::kMargin}, {330, 60}),
                                theme::kPanel.WithAlpha(0.8f));
    Icon(healthPlate, icons::kHeart, At(kLeft, {14, 0}, {32, 32}), theme::kDanger);
    Slider& bar = ProgressBar(healthPlate, Inset(60, 18, 18, 18), theme::kDanger);
    bar.SetValue(1);

    Object& objective =
        Plate(canvas, "Objective", At(kTop, {0, -theme::kMargin}, {520, 60}), theme::kPanel.WithAlpha(0.8f));
    Icon(objective, icons::kBullseye, At(kLeft, {14, 0}, {30, 30}), theme::kAction);
    Label(objective, data["goal"].String(), Inset(56, 6, 14, 6), Align::Left);

    // Laid out as a row, so the skins button that is added later takes its place beside the pause
    // button without a position.
    Object& corner = Row(canvas, At(kTopRight, {-theme::kMargin, -theme::kMargin}, {160, theme::kTouchSize}));
    // The back key pauses, and on the pause panel resumes.
    Button& pause =
        BindBackKey(IconButton(corner, "PauseClick", icons::kPause, Sized(theme::kTouchSize, theme::kTouchSize)));

    Object& offers = Group(canvas, "Offers");
    TouchButton& pick = OfferButton(offers, "PickItem", icons::kGrab, "Pick");
    pick.Owner().SetActive(false);
    uiManager.pickButton = pick.Owner();
    TouchButton& weapon = ActionButton(canvas, "SwitchWeapon", icons::kTarget, "Gun", ActionSlot(1));

    Text& timer = HudLabel(canvas, "", At(kCenter, {0, 170}, {600, 56}));
    timer.fontSize = theme::kHeadingSize;
    timer.color = theme::kAction;
    // Hidden while empty; it is there for the countdown of a wall.
    timer.Owner().SetActive(false);
    uiManager.HUD = {healthPlate, objective, corner, weapon.Owner()};

    Object& tutorial = BuildTutorial(canvas);
    // The values are matched to the members of HudParts by order alone, so a member that is added
    // or moved there must be added or moved here too.
    return {{&canvas, &offers, &timer}, stick, bar, corner, pause, pick, weapon, tutorial};
}

// The camera

/// The rig that follows the thief, starting over the spawn; returns its eye.
Object& BuildCamera(Vec3 spawn) {
    // The rig hangs 12 straight above the spawn and does the following, while the eye keeps a
    // fixed offset from it and needs no code of its own.
    Object& rig = Object::Create("CameraRig", spawn + kUp * kCameraHeight);
    rig.Add<PlayerFollow>();
    Object& eye = rig.AddChild("Main Camera", {0, 0, -kCameraBack});
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>().fieldOfView = 50;
    // The tilt that points the eye at the spot 12 below the rig: atan2(12, 7.5) is about 58
    // degrees downwards.
    eye.SetLocalEuler({Degrees(std::atan2(kCameraHeight, kCameraBack)), 0, 0});
    return eye;
}

// The manager

void WireManager(TopDownGameManager& manager, const HudParts& parts, Object& eye, Object& enemyParent,
                 const std::vector<BuiltLevel>& built, const Json& data, int level, const std::vector<int>& thieves) {
    // Each template is given the same bar, so the HUD shows the health of whichever thief is
    // played.
    for (const int thief : thieves) manager.player.push_back(PlayerTemplate(thief, parts.health));
    manager.playerMainCamera = eye;
    manager.miniExplosion = td::PickBurst();
    manager.tutorial = parts.tutorial;
    manager.AiParent = enemyParent;
    // Found by name, so renaming the ring in the stick would leave this field without its object.
    manager.joystick = parts.stick.Owner().FindChild("Ring");
    manager.joystickknob = parts.stick.knob->Owner();
    manager.SwitchWeapon = parts.weapon;
    // The thief is looked up at each press, because he does not exist yet when the button is
    // wired. A press without a thief does nothing.
    parts.weapon.onClick.Add([] {
        if (TopDownCharacter::ins)
            if (auto* shooting = TopDownCharacter::ins->Owner().Get<NewShootMechanics>()) shooting->NextWeapon();
    });
    parts.pick.onClick.Add(manager, &TopDownGameManager::PickItem);
    parts.pause.onClick.Add(manager, &TopDownGameManager::PauseClick);
    // Every level has its slot, though only the one played is built: the manager counts by level.
    for (int index = 0; index < TopDownGameManager::kLevelCount; ++index) {
        const BuiltLevel& each = built[index];
        manager.Levels.push_back(each.root);
        manager.spawnPoints.push_back(each.spawn);
        manager.finishPoint.push_back(each.finish);
        manager.arraycount.push_back({each.items});
        // Follows the number of items built, so a level that is not played counts 0.
        manager.levelWiseCount.push_back(int(each.items.size()));
        manager.AiSpawnPoints.push_back({each.enemies});
        // The file may set a number of enemies different from the number of places; without one,
        // each place counts once. Levels that are not played get 0.
        manager.aiCountLevelWise.push_back(index == level ? data["enemyCount"].Int(int(each.enemies.size())) : 0);
    }
}

// The panels

void StartPanel(TopDownGameManager& manager, Object& dialogs, const Json& data, int level) {
    const std::string title = fmt::format("Level {}: {}", level + 1, data["title"].String());
    const LevelDialogParts start =
        AddDialog(dialogs, "Objective", LevelNews::Objective, title, data["objective"].String());
    BindBackKey(PrimaryButton(start.buttons, "DisablePanel", "OK", kDialogButton, icons::kCheck))
        .onClick.Add(manager, &TopDownGameManager::DisablePanel);
    manager.objPanel = start.root;
    // Indexed by level, as the manager's other lists are: with index 2 playing, slot 2 holds the
    // message and the rest are empty.
    for (int index = 0; index < TopDownGameManager::kLevelCount; ++index)
        manager.objTexts.push_back(index == level ? Ref<Object>{start.message.Owner()} : Ref<Object>{});
}

// The failed and complete panels pass false, because their main button already calls RestartClick
// and a second one would do the same thing.
void LeaveButtons(TopDownGameManager& manager, Object& row, bool restart) {
    SecondaryButton(row, "HomeClick", "Home", kDialogButton, icons::kHome)
        .onClick.Add(manager, &TopDownGameManager::HomeClick);
    if (restart)
        SecondaryButton(row, "RestartClick", "Restart", kDialogButton, icons::kRestart)
            .onClick.Add(manager, &TopDownGameManager::RestartClick);
}

/// The pause panel and the three that end a level: failed, complete, and the last one done.
void EndPanels(TopDownGameManager& manager, Object& dialogs) {
    const LevelDialogParts pause = AddDialog(dialogs, "PausePanel", LevelNews::Paused, "Paused", "The level waits.");
    LeaveButtons(manager, pause.buttons, true);
    BindBackKey(PrimaryButton(pause.buttons, "ResumeClick", "Resume", kDialogButton, icons::kPlay))
        .onClick.Add(manager, &TopDownGameManager::ResumeClick);
    manager.PausePanel = pause.root;

    const LevelDialogParts fail =
        AddDialog(dialogs, "FailPanel", LevelNews::Failed, "Level failed", "You were caught out. Try again?");
    LeaveButtons(manager, fail.buttons, false);
    PrimaryButton(fail.buttons, "RestartClick", "Retry", kDialogButton, icons::kRestart)
        .onClick.Add(manager, &TopDownGameManager::RestartClick);
    manager.FailPanel = fail.root;

    const LevelDialogParts complete =
        AddDialog(dialogs, "CompletePanel", LevelNews::Complete, "Level complete", "Done. On to the next one.");
    // Moves the message down by 52 to make room for the row with the level's number, which is 40
    // high.
    complete.message.Owner().Require<UiRect>().Place(Inset(0, 52, 0, 0));
    Muted(complete.body, "LEVEL", At(kTopLeft, {0, 0}, {90, 40}), Align::Left);
    // The stored level has moved on by now: it reads as the number, from 1, of the level just played.
    Badge(complete.body, "", At(kTopLeft, {92, 0}, {64, 40}), theme::kSuccess).Owner().Add<sHOWlEVELNO>();
    LeaveButtons(manager, complete.buttons, false);
    // Next and Retry call the same function. Next leads onwards only because the stored level has
    // already been raised when this panel shows.
    PrimaryButton(complete.buttons, "RestartClick", "Next", kDialogButton, icons::kNext)
        .onClick.Add(manager, &TopDownGameManager::RestartClick);
    manager.CompletePanel = complete.root;

    const LevelDialogParts finished =
        AddDialog(dialogs, "ModeCompletePanel", LevelNews::ModeComplete, "All done", "Every top-down level is yours.");
    LeaveButtons(manager, finished.buttons, true);
    manager.ModeCompletePanel = finished.root;
}

} // namespace

void BuildTopDownMode() {
    EnsureFramework();
    EnsureAds();
    AddSoundManager(ClipOf(Sound::GPHero));

    const Json file = Assets::ReadJson("topdown/levels.json");
    const std::vector<Json> levels = file["levels"].Items();
    // Checked before anything is indexed, since the loops and lists below all count on this number
    // of levels.
    if (levels.size() != std::size_t(TopDownGameManager::kLevelCount))
        file["levels"].Fail(fmt::format("there must be {} levels", TopDownGameManager::kLevelCount));
    // The stored number may lie outside the list, so it is brought to a valid index before it is
    // used.
    const int level = NearestValid(Prefs::GetInt(TopDownGameManager::kLevelKey), TopDownGameManager::kLevelCount);
    const Json& data = levels[std::size_t(level)];

    // The HUD first, as the spots hang their buttons on it.
    HudParts hud = BuildHud(data);

    Object& enemyParent = Object::Create("Enemies");
    std::vector<BuiltLevel> built(TopDownGameManager::kLevelCount);
    for (int index = 0; index < TopDownGameManager::kLevelCount; ++index)
        built[index] = index == level ? BuildLevel(data, index, hud.hud, enemyParent)
                                      : BuiltLevel{Object::Create(fmt::format("Level {}", index + 1))};
    // Only the level being played has a spawn, so this must use that index and come after the
    // level is built.
    Object& eye = BuildCamera(built[level].spawn->Position());
    HudMarkers& markers = Markers();
    markers.Owner().Add<GoalMarker>();

    // The manager sleeps until it is wired and its panels are built.
    Object& managerObject = Object::Create("TopDownGameManager");
    managerObject.SetActive(false);
    auto& manager = managerObject.Add<TopDownGameManager>();
    // The player templates and the skins must both be made from this one list, as they are matched
    // by position.
    const std::vector<int> thieves{0, 1, 2, 3};
    WireManager(manager, hud, eye, enemyParent, built, data, level, thieves);

    Object& dialogs = ScreenCanvas("Panels", theme::order::kDialog);
    StartPanel(manager, dialogs, data, level);
    EndPanels(manager, dialogs);
    // The drawer and its dialogs go on the panels' canvas, while the button that opens them joins
    // the HUD's corner row.
    AddSkins(dialogs, hud.corner, thieves);
    managerObject.SetActive(true);
}

} // namespace magpie::content
