#include "content/heist/MissionProps.h"

#include "content/art/MeshBuilder.h"
#include "content/art/people/Person.h"
#include "content/heist/StreetJobs.h"
#include "content/sound/Sounds.h"
#include "content/ui/HudControls.h"
#include "content/ui/Icons.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "heist/Switching.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/missions/Doors.h"
#include "heist/missions/Explosives.h"
#include "heist/missions/InvisibilitySkill.h"
#include "heist/missions/MissionPoints.h"
#include "kits/touch/TouchInput.h"

namespace magpie::content {
namespace {

constexpr Vec3 kDoorSize{1, 2.1f, 0.07f};

/// Prises the boards off a cupboard while the player stands in front of it, and lets them fall back behind him.
class PrisesBoards final : public Component {
public:
    Ref<BoardUnlocker> boards;

    void OnTriggerEnter(Collider& other) override {
        if (IsPlayer(other) && boards) boards->OpenBoard();
    }
    void OnTriggerExit(Collider& other) override {
        if (IsPlayer(other) && boards) boards->CloseBoard();
    }
};

/// The keypad beside a door. While the player stands at it, its sensor offers the "Unlock" button, which opens the
/// door for good.
class OpensDoor final : public Component {
public:
    Ref<DoorUnlocker> door;
    Ref<DetectDoor> sensor;

    void OnTriggerEnter(Collider& other) override {
        if (IsPlayer(other) && !unlocked_) Offer(true);
    }
    void OnTriggerExit(Collider& other) override {
        if (IsPlayer(other) && present_) Offer(false);
    }
    void OnUpdate() override {
        if (!present_ || !door || !TouchInput::Pressed("Interact")) return;
        unlocked_ = true;
        door->UnLockDoor();
        Offer(false);
    }

private:
    void Offer(bool offered) {
        present_ = offered;
        if (sensor) sensor->Owner().SetActive(offered);
        // The sensor shows the button; whoever walks off, or opens the door, leaves nothing offered behind.
        if (!offered && GamePlayManager::instance) GamePlayManager::instance->ChangeLockPickButtonState(false);
    }

    bool present_ = false;
    bool unlocked_ = false;
};

/// A trigger on the floor for whoever walks onto it, out of the reticle's way.
BoxCollider& FloorTrigger(Object& root, Vec3 size, Vec3 center) {
    root.SetLayer(layers::kIgnoreRaycast);
    auto& trigger = root.Add<BoxCollider>(size, center);
    trigger.isTrigger = true;
    return trigger;
}

/// A plank door on a hinge at its left edge, in a painted frame.
Object& HingedDoor(Object& root, std::uint32_t paint) {
    ShowMesh(root, MeshBuilder::Deferred([](MeshBuilder& b) {
                 b.Paint(0xE8E2D0).Box({-0.56f, 1.1f, 0}, {0.1f, 2.2f, 0.14f});
                 b.Box({0.56f, 1.1f, 0}, {0.1f, 2.2f, 0.14f});
                 b.Box({0, 2.25f, 0}, {1.22f, 0.12f, 0.14f});
                 // The dark of the room beyond, which shows once the door swings open.
                 b.Paint(0x0D0F16).Box({0, 1.1f, 0.06f}, {1.02f, 2.2f, 0.02f});
             }));
    Object& leaf = root.AddChild("Door", {-kDoorSize.x / 2, 0, 0});
    ShowMesh(leaf, MeshBuilder::Deferred([paint](MeshBuilder& b) {
                 b.Paint(paint).Box({kDoorSize.x / 2, kDoorSize.y / 2, 0}, kDoorSize, 0.01f);
                 b.Paint(0xD9B24A).Box({kDoorSize.x - 0.12f, 1.0f, -0.06f}, {0.05f, 0.05f, 0.08f});
             }));
    leaf.tag = "door";
    return leaf;
}

ClipPtr SwingOpen() { return AnimationClip("DoorOpen").Rotation("", {{0, {0, 0, 0}}, {1.1f, {0, -100, 0}}}).Share(); }

/// A cupboard against the wall with two planks nailed across its doors, which swing aside when prised.
void BuildBoardedCupboard(Object& root) {
    ShowMesh(root, MeshBuilder::Deferred([](MeshBuilder& b) {
                 b.Paint(0x6B4A2E).Box({0, 0.95f, 0}, {1.1f, 1.9f, 0.5f}, 0.02f);
                 b.Paint(0x2A1C12).Box({0, 0.95f, -0.26f}, {0.02f, 1.7f, 0.02f});
                 b.Paint(0x1C140E).Box({0, 0.95f, 0}, {0.96f, 1.76f, 0.44f});
                 b.Paint(0x3DD68C).Glow(0x3DD68C).Box({0, 0.9f, 0.05f}, {0.5f, 0.32f, 0.25f});
             }));
    Object& planks = root.AddChild("Boards", {-0.7f, 0, -0.3f});
    ShowMesh(planks, MeshBuilder::Deferred([](MeshBuilder& b) {
                 b.Paint(0xA97C4F).Box({0.7f, 1.35f, 0}, {1.4f, 0.16f, 0.05f}, 0.01f);
                 b.Box({0.7f, 0.7f, 0}, {1.4f, 0.16f, 0.05f}, 0.01f);
                 b.Paint(0x8C8C8C).Box({0.08f, 1.35f, -0.03f}, {0.04f, 0.04f, 0.02f});
                 b.Box({1.32f, 0.7f, -0.03f}, {0.04f, 0.04f, 0.02f});
             }));
    AnimatorGraph graph;
    const ClipPtr prised = AnimationClip("Prised").Rotation("", {{0, {0, 0, 0}}, {0.6f, {0, 0, 75}}}).Share();
    const ClipPtr nailed = AnimationClip("Nailed").Rotation("", {{0, {0, 0, 75}}, {0.6f, {0, 0, 0}}}).Share();
    graph.Base()
        .State("Nailed")
        .State("Open", prised)
        .State("Close", nailed)
        .Transition("Nailed", "Open", {when::On("Open")})
        .Transition("Close", "Open", {when::On("Open")})
        .Transition("Open", "Close", {when::Off("Open")});
    planks.Add<Animator>(graph.Share()).SetEnabled(false);
    auto& boards = planks.Add<BoardUnlocker>();
    Object& reach = root.AddChild("Reach");
    FloorTrigger(reach, {1.6f, 2, 1.4f}, {0, 1, -1});
    reach.Add<PrisesBoards>().boards = boards;
}

/// A store-room door that opens when the player steps up to its keypad, and is remembered as unlocked.
void BuildKeypadDoor(Object& root, int index) {
    Object& leaf = HingedDoor(root, 0x3A4A6B);
    AnimatorGraph graph;
    graph.Base().State("Open", SwingOpen());
    leaf.Add<Animator>(graph.Share()).SetEnabled(false);
    auto& door = leaf.Add<DoorUnlocker>();
    door.doorName = fmt::format("MissionDoor{}", index + 1);
    ShowMesh(root.AddChild("Keypad", {0.8f, 1.25f, -0.08f}), MeshBuilder::Deferred([](MeshBuilder& b) {
                 b.Paint(0x1F2947).Box({}, {0.16f, 0.24f, 0.04f}, 0.01f);
                 b.Paint(0x3DD68C).Glow(0x3DD68C).Box({0, 0.07f, -0.025f}, {0.1f, 0.04f, 0.01f});
             }));
    // The leaf is what the sensor looks for, and lets anyone through once open.
    leaf.Add<BoxCollider>(kDoorSize, Vec3{kDoorSize.x / 2, kDoorSize.y / 2, 0}).isTrigger = true;
    // Just in front of the shut leaf, so that no one standing at the keypad comes between.
    Object& eye = root.AddChild("Sensor", {0, 1.2f, -0.15f});
    auto& sensor = eye.Add<DetectDoor>();
    sensor.distance = 0.3f;
    eye.SetActive(false);
    Object& reach = root.AddChild("Reach");
    FloorTrigger(reach, {1.6f, 2, 1.6f}, {0, 1, -1.1f});
    auto& opens = reach.Add<OpensDoor>();
    opens.door = door;
    opens.sensor = sensor;
}

/// The back door, left ajar for the thief, which swings open with a creak as the job begins.
void BuildEntryDoor(Object& root) {
    Object& leaf = HingedDoor(root, 0x5A3B2A);
    leaf.Add<ClipPlayer>().AddClip(SwingOpen());
    auto& creak = leaf.Add<AudioSource>();
    creak.positional = true;
    leaf.Add<DoorHandler>().doorSound = ClipOf(Sound::DoorOpen);
}

ParticleSettings BlastLook() {
    return {.rate = 0,
            .burst = 120,
            .duration = 0.1f,
            .loop = false,
            .lifetime = 1.2f,
            .speed = 8,
            .spread = 180,
            .gravity = 2,
            .drag = 2,
            .startSize = 0.5f,
            .endSize = 1.5f,
            .startColor = Color::Hex(0xFFB04A),
            .endColor = Color::Hex(0x5A5048, 0)};
}

/// A stack of crates with a charge taped to it, which goes off once the player comes near and throws them about.
void BuildCharge(Object& root) {
    const MeshPtr crate = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x9A7447).Box({}, {0.5f, 0.5f, 0.5f}, 0.02f);
        b.Paint(0x6B4A2E).Box({0, 0, -0.255f}, {0.46f, 0.08f, 0.01f});
    });
    const std::array<Vec3, 5> stack{
        {{-0.3f, 0.25f, 0}, {0.3f, 0.25f, 0}, {0, 0.25f, 0.55f}, {0, 0.75f, 0.1f}, {-0.25f, 0.75f, 0.55f}}};
    for (const Vec3 at : stack) {
        Object& box = root.AddChild("Crate", at);
        ShowMesh(box, crate);
        box.Add<BoxCollider>(Vec3{0.5f, 0.5f, 0.5f});
        box.SetLayer(layers::kCharacter);
        box.Add<RigidBody>().mass = 6;
    }
    Object& charge = root.AddChild("Charge", {0, 0.2f, -0.45f});
    ShowMesh(charge, MeshBuilder::Deferred([](MeshBuilder& b) {
                 b.Paint(0xB83A2E).Box({}, {0.3f, 0.2f, 0.12f}, 0.02f);
                 b.Paint(0xE5484D).Glow(0xE5484D).Box({0.1f, 0.12f, 0}, {0.04f, 0.04f, 0.04f});
             }));
    auto& bomb = charge.Add<Bomb>();
    bomb.blast = true; // once is enough: the crates are cleared
    bomb.radious = 3;
    bomb.force = 900;
    bomb.fireRate = 1;
    bomb.explodEffect = Template{"Explosion", [](Object& effect) {
                                     effect.Add<ParticleEmitter>(BlastLook());
                                     auto& bang = effect.Add<AudioSource>();
                                     bang.clip = ClipOf(Sound::Explosion);
                                     bang.positional = true;
                                     bang.playOnEnable = true;
                                 }};
    charge.SetActive(false);
    Object& reach = root.AddChild("Fuse");
    FloorTrigger(reach, {5, 2, 5}, {0, 1, -2});
    reach.Add<HideObject>().obj = charge;
}

/// Passers-by who stop to stare at a burst cash machine, standing off on the pavement out of everyone's way.
Object& BuildOnlookers(const Object& machine, int variant) {
    const Vec3 out = machine.Forward();
    Object& onlookers = Object::Create("Onlookers", Flat(machine.Position() + out * 4.f));
    Object& crowd = onlookers.AddChild("Crowd");
    for (int one = 0; one < 3; ++one) {
        Object& person = crowd.AddChild(fmt::format("Onlooker {}", one + 1),
                                        machine.Right() * (float(one) - 1) * 1.3f + out * (one == 1 ? 0.6f : 0.f));
        person.SetEulerAngles({0, machine.EulerAngles().y + 180 + (float(one) - 1) * 25, 0});
        person.SetLayer(layers::kCharacter);
        people::BuildPerson(person, people::Civilian(variant + one));
    }
    crowd.SetActive(false);
    onlookers.Add<EnableNextPoint>().civilians = crowd;
    onlookers.SetActive(false);
    return onlookers;
}

/// The red lamp over the last machine that the bank's alarm lights once it has been robbed.
Object& BuildAlarmBeacon(const Object& machine) {
    Object& beacon = Object::Create("Alarm beacon", machine.Position() + kUp * 2.7f - machine.Forward() * 0.1f);
    beacon.SetRotation(machine.Rotation());
    ShowMesh(beacon, MeshBuilder::Deferred([](MeshBuilder& b) {
                 b.Paint(0x2A2F3A).Box({0, 0, 0}, {0.34f, 0.1f, 0.2f}, 0.02f);
                 b.Paint(0xE5484D).Glow(0xE5484D).Box({0, 0.12f, 0}, {0.24f, 0.16f, 0.16f}, 0.04f);
             }));
    beacon.Add<Light>(Color::Hex(0xE5484D), 7, 2.2f).baked = false;
    auto& bell = beacon.Add<AudioSource>();
    bell.clip = ClipOf(Sound::Alarm);
    bell.positional = true;
    bell.playOnEnable = true;
    beacon.SetActive(false);
    return beacon;
}

} // namespace

void ChainMissionPoints(const std::vector<Ref<StreetJob>>& jobs) {
    std::vector<StreetJob*> machines;
    for (const Ref<StreetJob>& job : jobs)
        if (job && job->kind == StreetAction::Atm) machines.push_back(job.Get());
    if (machines.empty()) return;
    Object& first = machines.front()->Owner();
    Object& last = machines.back()->Owner();
    // Done, a machine hides the markers while the onlookers gather; the next point brings them back.
    first.Add<ActiveNextPoint>().nextPoints = {BuildOnlookers(*machines.front()->stage, 4)};
    last.Add<EnableFinalPoint>().finishPoint = BuildAlarmBeacon(*machines.back()->stage);
    for (StreetJob* machine : machines) {
        machine->Owner().Add<ActivateNextAtmPoint>();
        auto& hud = machine->Owner().Add<EnableAndDisableHud>();
        hud.ShowHudOnEnable = true;
        hud.ShowHudOnDisable = &machine->Owner() == &last;
    }
}

void BuildMissionProps(const world::Place& place, const std::vector<LevelMissionProp>& props) {
    for (std::size_t index = 0; index < props.size(); ++index) {
        const LevelMissionProp& prop = props[index];
        Object& root = Object::Create(fmt::format("Mission {}: {}", index + 1, prop.kind), Flat(place.Point(prop.at)));
        root.SetEulerAngles({0, prop.yaw, 0});
        if (prop.kind == "boards") BuildBoardedCupboard(root);
        if (prop.kind == "door") BuildKeypadDoor(root, int(index));
        if (prop.kind == "entry") BuildEntryDoor(root);
        if (prop.kind == "charge") BuildCharge(root);
    }
}

void BuildVanishSkill(GamePlayManager& level) {
    Object* found = nullptr;
    for (Camera* eye : Object::FindComponents<Camera>(Search::IncludeInactive))
        if (!found && eye->Owner().tag == Camera::kMainTag) found = &eye->Owner();
    if (!found) return;
    Object& camera = *found;
    auto& edges = camera.Add<Vingette>();
    edges.MinRadius = edges.MaxRadius = 1;
    Object& warp = camera.AddChild("Invisibility");
    auto& skill = warp.Add<InvisibilitySkill>();
    skill._vingette = edges;
    skill._cameras = camera.Require<Camera>();
    const float fov = skill._cameras->fieldOfView;
    skill._innerVingette = {{0, 1}, {0.3f, 0.15f}, {0.8f, 0.2f}, {1, 1}};
    skill._outerVingette = {{0, 1}, {0.3f, 0.65f}, {0.8f, 0.7f}, {1, 1}};
    skill._saturation = {{0, 1}, {0.3f, 0.15f}, {0.8f, 0.2f}, {1, 1}};
    skill._fov = {{0, fov}, {0.3f, fov + 14}, {1, fov}};
    skill._timeScale = {{0, 1}, {0.3f, 0.35f}, {0.8f, 0.4f}, {1, 1}};
    warp.SetActive(false);
    TouchButton& vanish =
        ui::ActionButton(*level.controlCanvas, "SwapUniverses", icons::kEye, "Vanish", ui::ActionSlot(4), Key::V);
    // Switching it off and on again plays it afresh, even while it is playing.
    vanish.onClick.Add([warp = Ref{warp}] {
        if (!warp) return;
        warp->SetActive(false);
        warp->SetActive(true);
    });
    vanish.Owner().Add<ButtonListner>();
    vanish.Owner().Add<butoo>();
}

} // namespace magpie::content
