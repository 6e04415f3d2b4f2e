#include "content/city/CityLife.h"

#include "content/art/MeshBuilder.h"
#include "content/art/people/Person.h"
#include "content/ui/HudControls.h"
#include "content/world/Cars.h"
#include "content/world/Doors.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "framework/state/DevGameConstants.h"
#include "heist/scenery/Lighting.h"
#include "heist/scenery/Motion.h"
#include "heist/scenery/SceneAids.h"

#include <array>
#include <numbers>
#include <string_view>

namespace magpie::content {
namespace {

/// Past these the fog has all but swallowed them.
constexpr float kPropsReach = 60, kTreesReach = 95;

constexpr std::array kTrees{std::string_view{"oak"}, std::string_view{"street_tree"}, std::string_view{"birch"},
                            std::string_view{"pine"}};
constexpr std::array kSmallProps{std::string_view{"bench"},    std::string_view{"bin"},
                                 std::string_view{"hydrant"},  std::string_view{"bush"},
                                 std::string_view{"flowers"},  std::string_view{"cafe_table"},
                                 std::string_view{"dumpster"}, std::string_view{"bollard"}};

bool Listed(const auto& names, std::string_view name) { return std::ranges::find(names, name) != names.end(); }

/// Puts the city's trees and small props on the layers that the camera draws only so far.
void CullFarScenery(const world::Place& place, Object& camera) {
    Object& root = place.Root();
    for (int i = 0; i < root.ChildCount(); ++i) {
        Object& child = root.Child(i);
        if (Listed(kTrees, child.name)) child.SetLayerRecursively(camera_culling::kTreesLayer);
        if (Listed(kSmallProps, child.name)) child.SetLayerRecursively(camera_culling::kPropsLayer);
    }
    auto& culling = camera.Add<camera_culling>();
    culling.PropsDistance = kPropsReach;
    culling.TreesDistance = kTreesReach;
}

/// A new object at that point, turned to face `yaw`.
Object& Standing(std::string name, Vec3 at, float yaw) {
    Object& object = Object::Create(std::move(name), at);
    object.SetEulerAngles({0, yaw, 0});
    return object;
}

/// A four-rotor drone that hovers over the bank, rising and sinking a metre, with its lamp on the pavement.
void BuildDrone(Vec3 at) {
    Object& drone = Object::Create("Security drone", at);
    drone.SetLayer(layers::kVehicle);
    // Larger than life, so that it can be made out from the street.
    drone.SetLocalScale(Vec3{1.6f});
    drone.Add<MoveBuzzer>().factor = 1;
    static const MeshPtr body = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x2B3142).Box({0, 0, 0}, {0.5f, 0.16f, 0.5f}, 0.04f);
        b.Paint(0x3A4258).Box({0, -0.1f, 0.05f}, {0.22f, 0.08f, 0.22f}, 0.02f);
        b.Glow(0xE5484D).Sphere({0, 0.1f, -0.22f}, 0.03f, 6);
        for (const float yaw : {45.f, 135.f, 225.f, 315.f}) {
            const Vec3 tip = Euler(0, yaw, 0) * kForward * 0.55f;
            b.Paint(0x2B3142).Beam({0, 0, 0}, tip, {0.05f, 0.04f});
            b.Paint(0x1C2030).Cylinder(tip + Vec3{0, -0.02f, 0}, 0.05f, 0.08f, 8);
        }
        b.Glow(0xFFF1D6).Disc({0, -0.145f, 0.05f}, 0.07f, 10);
    });
    static const MeshPtr rotor = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x9AA6C4).Box({0, 0, 0}, {0.46f, 0.012f, 0.05f});
        b.Paint(0x1C2030).Cylinder({0, -0.01f, 0}, 0.025f, 0.03f, 6);
    });
    ShowMesh(drone, body);
    for (const float yaw : {45.f, 135.f, 225.f, 315.f}) {
        Object& blades = drone.AddChild("Rotor", Euler(0, yaw, 0) * kForward * 0.55f + Vec3{0, 0.07f, 0});
        blades.SetLocalEuler({0, yaw * 0.7f, 0});
        ShowMesh(blades, rotor);
        blades.Add<WheelRotation>().rotateWheel = true;
    }
    // Looking down and a little ahead, so that its pool of light sweeps the pavement as it bobs.
    Object& lamp = drone.AddChild("Searchlight", {0, -0.15f, 0.05f});
    lamp.SetLocalEuler({80, 0, 0});
    auto& beam = lamp.Add<Light>(Color::Hex(0xDCE8FF), 9, 1.6f);
    beam.type = LightType::Spot;
    beam.spotAngle = 40;
    beam.baked = false;
    beam.halo = 0.25f;
}

/// A car turning slowly on a round stand, as a prize on show. Tapping the stand is logged.
void BuildTurntable(Vec3 at, float yaw) {
    Object& stand = Standing("Turntable", at, yaw);
    static const MeshPtr plinth = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x3A4258).Lathe({}, {{2.6f, 0}, {2.6f, 0.16f}, {2.45f, 0.22f}}, 24);
        b.Glow(0xFFB627, 0.8f).Torus({0, 0.2f, 0}, 2.5f, 0.025f, 32, 4);
    });
    ShowMesh(stand, plinth).isStatic = true;
    stand.Add<BoxCollider>(Vec3{4.6f, 1.4f, 4.6f}, Vec3{0, 0.7f, 0});
    stand.Add<MeshButton>();
    Object& deck = stand.AddChild("Deck", {0, 0.22f, 0});
    static const MeshPtr car = MeshBuilder::Deferred(
        [](MeshBuilder& b) { world::DrawParkedCar(b, world::CarKind::Sports, Color::Hex(0xE5484D)); });
    ShowMesh(deck, car).contactShadow = {1.1f, 2.4f};
    // The slot of a driving controller, which a car on show leaves idle.
    deck.Add<CarControllerRCC>();
    auto& turning = stand.Add<CarRotate>();
    turning.car = deck;
    turning.rotateSpeed = 14;
}

/// A barber's pole on a shop front: its stripes climb without end.
void BuildBarberPole(Vec3 at, float yaw) {
    Object& pole = Standing("Barber pole", at, yaw);
    static const MeshPtr bracket = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0xC4CCD8).Box({0, 0.62f, -0.1f}, {0.06f, 0.06f, 0.22f});
        b.Paint(0xC4CCD8).Box({0, -0.62f, -0.1f}, {0.06f, 0.06f, 0.22f});
        b.Paint(0xD8DEE8).Cylinder({0, 0.52f, 0}, 0.11f, 0.1f, 12).Cylinder({0, -0.62f, 0}, 0.11f, 0.1f, 12);
        b.Glow(0xF2F4FA, 0.6f).Sphere({0, 0.7f, 0}, 0.1f, 10);
    });
    ShowMesh(pole, bracket);

    // A cylinder whose texture wraps once around it and climbs a turn every 0.35 m.
    static const MeshPtr stripes = [] {
        constexpr int kSides = 16;
        constexpr float kRadius = 0.09f, kHeight = 1.04f, kPitch = 0.35f;
        MeshData data;
        for (int side = 0; side <= kSides; ++side) {
            const float turn = float(side) / kSides, angle = turn * 2 * std::numbers::pi_v<float>;
            const Vec3 normal{std::cos(angle), 0, std::sin(angle)};
            for (const float y : {-kHeight / 2, kHeight / 2})
                data.vertices.push_back({.position = normal * kRadius + Vec3{0, y, 0},
                                         .normal = normal,
                                         .uv = {turn, y / kPitch},
                                         .color = colors::kWhite,
                                         .glow = 0.7f});
        }
        for (std::uint32_t side = 0; side < kSides; ++side) {
            const std::uint32_t a = side * 2;
            data.indices.insert(data.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
        return Mesh::Create(std::move(data));
    }();
    static const TexturePtr paint = Texture::FromFunction({64, 64}, [](Vec2 uv) {
        const float band = std::fmod(uv.x + uv.y, 1.f);
        if (band < 0.33f) return Color::Hex(0xD8343C);
        if (band < 0.5f || band > 0.83f) return Color::Hex(0xF6F4EE);
        return Color::Hex(0x2F5DB8);
    });
    Object& barrel = pole.AddChild("Stripes");
    barrel.Add<MeshRenderer>(stripes, MakeMaterial({.texture = paint}));
    auto& scroll = barrel.Add<UVscroll>();
    scroll.scrollSpeedX = 0;
    scroll.scrollSpeedY = -0.5f;
}

/// Shows a glowing word on a dark board.
Object& Board(Object& parent, std::string name, std::string_view words, Vec3 at, Color color) {
    Object& board = parent.AddChild(std::move(name), at);
    ShowMesh(board, MeshBuilder::Deferred([words = std::string{words}, color](MeshBuilder& b) {
                 b.Paint(0x242A3C).Box({}, {0.2f * (float(words.size()) + 1.2f), 0.42f, 0.06f}, 0.02f);
                 b.Glow(color).Lettering({0, 0, 0.04f}, words, 0.2f);
             }));
    return board;
}

/// Wakes the pen's robot dog when the player first comes near: its animator starts, the joystick drives it, and the
/// pen's board changes from asleep to awake.
class WakesWhenNear final : public Component {
public:
    float reach = 8;
    Ref<PlayAnimation> waking;
    Ref<RobotDogController> driving;
    Ref<Object> boards; ///< Holds the `Level_Manager` that swaps the boards when it is switched on.

    void OnUpdate() override {
        if (!player_) player_ = Object::FindWithTag(DevGameConstants::PLAYER_TAG);
        if (!player_ || Distance(player_->Position(), Owner().Position()) > reach) return;
        if (waking) waking->AnimationPlay();
        if (driving) driving->SetEnabled(true);
        Switch(boards, true);
        SetEnabled(false);
    }

private:
    Ref<Object> player_;
};

/// A gate that the player opens and shuts by pressing on it from close by.
void BuildPenGate(Object& pen, Vec3 at, float width, float height) {
    world::Doorway way{.id = "pen gate", .position = at, .width = width, .height = height, .leaf = world::Leaf::Gate};
    const world::Door gate = world::BuildDoor(pen, way);
    gate.root.SetLocalPosition(at);
    gate.root.SetLocalEuler({});
    gate.leaf.tag = DevGameConstants::DOOR_TAG;
    auto& swing = gate.root.Add<ClipPlayer>();
    for (const auto& [name, from, to] :
         {std::tuple{"DoorOpen", 0.f, world::Door::kOpenYaw}, std::tuple{"DoorClose", world::Door::kOpenYaw, 0.f}})
        swing.AddClip(AnimationClip(name).Rotation("Hinge", {{0, {0, from, 0}}, {0.6f, {0, to, 0}}}).Share());
    gate.root.Add<Door>();
}

/// A fenced pen by the square with a robot dog in it that the joystick drives, as a shop would let it be tried.
void BuildDogPen(Vec3 at, float yaw) {
    Object& pen = Standing("Robot dog pen", at, yaw);
    auto& listed = pen.Add<LevelObjects>();

    constexpr float kHalf = 2.2f, kRail = 0.9f, kGate = 1.2f;
    Object& fence = pen.AddChild("Fence");
    static const MeshPtr rails = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0xFFB627).Corners([&] { b.Cylinder({kHalf, 0, kHalf}, 0.05f, kRail + 0.05f, 6); });
        for (const float y : {0.35f, kRail}) {
            // The north side, towards the road, leaves a gap for the gate.
            b.Paint(0xF2F4FA).Beam({-kHalf, y, kHalf}, {-kGate / 2, y, kHalf}, {0.05f, 0.05f});
            b.Paint(0xF2F4FA).Beam({kGate / 2, y, kHalf}, {kHalf, y, kHalf}, {0.05f, 0.05f});
            b.Paint(0xF2F4FA).Beam({-kHalf, y, -kHalf}, {kHalf, y, -kHalf}, {0.05f, 0.05f});
            b.Paint(0xF2F4FA).Beam({-kHalf, y, -kHalf}, {-kHalf, y, kHalf}, {0.05f, 0.05f});
            b.Paint(0xF2F4FA).Beam({kHalf, y, -kHalf}, {kHalf, y, kHalf}, {0.05f, 0.05f});
        }
        b.Paint(0x3D6B52).Block({0, 0, 0}, {kHalf * 2, 0.02f, kHalf * 2});
    });
    ShowMesh(fence, rails).isStatic = true;
    fence.Add<CollisionEvents>();
    for (const Vec3 side : {-kForward, kRight, -kRight}) {
        const bool across = side.x == 0;
        fence.Add<BoxCollider>(across ? Vec3{kHalf * 2, kRail, 0.1f} : Vec3{0.1f, kRail, kHalf * 2},
                               side * kHalf + Vec3{0, kRail / 2, 0});
    }
    const float piece = kHalf - kGate / 2;
    for (const float side : {-1.f, 1.f})
        fence.Add<BoxCollider>(Vec3{piece, kRail, 0.1f}, Vec3{side * (kGate / 2 + piece / 2), kRail / 2, kHalf});
    BuildPenGate(pen, {0, 0, kHalf}, kGate, kRail);

    Object& dog = pen.AddChild("Robot dog", {0, 0.05f, 0});
    dog.SetLayer(layers::kCharacter);
    Animator& animator = people::BuildDog(dog, 2);
    // Asleep: it stands frozen until someone comes to try it.
    animator.SetEnabled(false);
    dog.Add<CharacterController>(0.25f, 0.7f);
    auto& driving = dog.Add<RobotDogController>();
    driving.speed = 1.6f;
    driving.rotationSpeed = 110;
    driving.SetEnabled(false);
    auto& waking = dog.Add<PlayAnimation>();
    dog.Add<LookAtPlayer>();

    // The board over the rail towards the square says whether it is ready.
    Object& boards = pen.AddChild("Boards");
    const Vec3 over{kHalf, 1.35f, 0};
    Object& asleep = Board(pen, "Asleep", "ROBO-PUP  ZZZ", over, Color::Hex(0x9AA6C4));
    Object& awake = Board(pen, "Awake", "ROBO-PUP  DRIVE ME", over, Color::Hex(0x3DD68C));
    asleep.SetLocalEuler({0, 90, 0});
    awake.SetLocalEuler({0, 90, 0});
    awake.SetActive(false);
    auto& swap = boards.Add<Level_Manager>();
    swap.DisableObjects = {asleep};
    swap.EnableObjects = {awake};
    boards.SetActive(false);

    auto& wake = pen.Add<WakesWhenNear>();
    wake.waking = waking;
    wake.driving = driving;
    wake.boards = boards;
    listed.objects = {fence, dog, asleep, awake};
}

/// Offers the draw and shows its letter while the player stands at the machine.
class DrawMachineHud final : public Component {
public:
    static constexpr float kReach = 2.2f;
    Ref<Object> button, card;

    void OnUpdate() override {
        if (!player_) player_ = Object::FindWithTag(DevGameConstants::PLAYER_TAG);
        const bool near = player_ && Distance(Flat(player_->Position()), Flat(Owner().Position())) < kReach;
        if (button && button->ActiveSelf() != near) button->SetActive(near);
        if (card && card->ActiveSelf() != near) card->SetActive(near);
    }

private:
    Ref<Object> player_;
};

/// A machine that draws one of four letters, the first the rarest, beside the car on show.
void BuildDrawMachine(Vec3 at, float yaw, Object& controls) {
    Object& machine = Standing("Letter draw", at, yaw);
    static const MeshPtr cabinet = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x1F2947).Block({0, 0, 0}, {0.8f, 1.5f, 0.5f}, 0.04f);
        b.Paint(0xFFB627).Block({0, 1.5f, 0}, {0.86f, 0.08f, 0.56f}, 0.02f);
        b.Glow(0x3DD68C, 0.7f).Box({0, 1.1f, 0.26f}, {0.6f, 0.34f, 0.02f});
        b.Glow(0xF2F4FA).Lettering({0, 1.36f, 0.27f}, "LUCKY LETTER", 0.07f);
        b.Glow(0x1F2947).Lettering({0, 1.1f, 0.275f}, "A B C D", 0.11f);
        b.Paint(0xE5484D).Cylinder({0, 0.75f, 0.25f}, 0.07f, 0.05f, 10);
    });
    ShowMesh(machine, cabinet).isStatic = true;
    machine.Add<BoxCollider>(Vec3{0.8f, 1.6f, 0.5f}, Vec3{0, 0.8f, 0});

    TouchButton& draw = ui::OfferButton(controls, "CalculateProbability", icons::kStar, "Draw");
    Object& card =
        ui::Plate(controls, "LetterCard", ui::At(ui::kTop, {0, -112}, {320, 64}), theme::kPanel.WithAlpha(0.9f));
    auto& letter = machine.Add<ProbabilityCalculator>();
    letter.probabilityNumber = ui::Heading(card, "Draw a letter: A is rare", ui::Fill(8));
    draw.onClick.Add(letter, &ProbabilityCalculator::CalculateProbability);
    draw.Owner().SetActive(false);
    card.SetActive(false);
    auto& hud = machine.Add<DrawMachineHud>();
    hud.button = draw.Owner();
    hud.card = card;
}

} // namespace

void BuildCityLife(const world::Place& place, Object& camera, Object& controls) {
    CullFarScenery(place, camera);
    if (place.Names("drone")) BuildDrone(place.Point(Json{"drone"}));
    if (place.Names("turntable")) BuildTurntable(place.Point(Json{"turntable"}), 20);
    if (place.Names("barber")) BuildBarberPole(place.Point(Json{"barber"}), 180);
    if (place.Names("dogpen")) BuildDogPen(place.Point(Json{"dogpen"}), 0);
    if (place.Names("draw")) BuildDrawMachine(place.Point(Json{"draw"}), 0, controls);
}

} // namespace magpie::content
