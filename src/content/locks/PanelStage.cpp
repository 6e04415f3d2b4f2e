/*
 * Builds the wire-panel mini-game, in which plugs must be moved between slots until their wires no
 * longer cross. A layout number picks one row of a table, and that row drives everything else: how
 * many slots and sockets there are, where each plug starts and ends, and which slots the tutorial
 * points at. Slots, sockets and plugs are made first and handed to the panel script, then come the
 * tutorial arrows, the event wiring and the screen overlay. Sockets, wire colours, plugs and
 * solutions are matched by index alone, so the lists of a layout have to stay in step. Meshes are
 * kept in statics and shared by all panels built.
 */
#include "content/locks/LockStages.h"

#include "content/art/MeshBuilder.h"
#include "content/locks/LockParts.h"
#include "content/sound/Sounds.h"
#include "content/ui/Widgets.h"
#include "engine/Core.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldText.h"
#include "locks/PKPanelLock.h"
#include "locks/PanelHints.h"
#include "menus/languages/FixedTexts.h"

namespace magpie::lockables {
namespace {

using namespace stage;
using PKToolkit::PanelLockUIHandler;
using PKToolkit::PKPanelLock;
using PKToolkit::PKPanelLockTutorial;
using PKToolkit::PKPanelWire;
using PKToolkit::PlugTargetSlots;

// Wire panel: plugs in a row of slots below, their wires running up to fixed sockets. Seen from the front, so a
// lifted plug comes towards the player.

struct PanelLayout {
    int slots;
    // Drives only the amber rings. In each layout it names the same slots as `solution`, so a
    // change to one needs the same change to the other.
    std::vector<int> correct; ///< Slots with a marker.
    std::vector<int> start;   ///< By socket, the slot its plug starts in.
    // By socket, the slot its plug must end in. The values rise from left to right like the
    // sockets do, which is what keeps the finished wires from crossing.
    std::vector<int> solution;
    // Read in pairs, from and to. In the first layout 2, 0, 1, 3 moves the plug of socket 0 from
    // slot 2 to 0, then that of socket 1 from slot 1 to 3. The longer layouts first park a plug in
    // a free slot, because its goal is still taken.
    std::vector<int> steps; ///< The slots that the tutorial taps, one for each pick-up and put-in.
};

// Layouts count from 1, so 1 gives row 0, and anything out of range gets the nearest row: 0 also
// gives row 0. The table is static, so the returned reference stays valid after the call.
const PanelLayout& LayoutOf(int layout) {
    static const std::array<PanelLayout, kPanelLayouts> kLayouts{{
        {4, {0, 3}, {2, 1}, {0, 3}, {2, 0, 1, 3}},
        {5, {0, 2, 4}, {2, 4, 0}, {0, 2, 4}, {0, 1, 2, 0, 4, 3, 1, 4, 3, 2}},
        {5, {0, 1, 3}, {3, 0, 1}, {0, 1, 3}, {1, 4, 0, 1, 3, 0, 4, 3}},
    }};
    return kLayouts.at(std::size_t(std::clamp(layout, 1, kPanelLayouts) - 1));
}

// One colour for each socket, by index. A layout with a fourth socket would read past the end
// unless a colour is added here.
constexpr std::array<std::uint32_t, 3> kWireColours{0x4C8DFF, 0xFFD23F, 0x3DD68C};
// The cabinet's dark strips use the two row heights as well, so slots and sockets stay on their
// strips when a row is moved.
constexpr float kSlotRow = -0.15f, kSocketRow = 0.16f, kBoardFront = 0.02f;

// Centres the row on x = 0. Four slots run from -1.5 * 0.18 = -0.27 to 0.27, five from -2 * 0.15 =
// -0.3 to 0.3, so both fit the strip, which is 0.84 wide.
float SlotX(int slot, int slots) { return (float(slot) - float(slots - 1) / 2) * (slots == 4 ? 0.18f : 0.15f); }
// Centred in the same way: two sockets stand at -0.16 and 0.16, three at -0.2, 0 and 0.2.
float SocketX(int socket, int sockets) {
    return (float(socket) - float(sockets - 1) / 2) * (sockets == 2 ? 0.32f : 0.2f);
}

const MeshPtr& Cabinet() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x3A4356, Finish::Metal).Box({0, 0, -0.2f}, {2.6f, 1.8f, 0.1f});
        b.Paint(0x5E6B80).Box({0, 0, -0.02f}, {0.96f, 0.64f, 0.04f}, 0.01f);
        b.Paint(0x2A3142).Box({0, 0, 0.0f}, {0.9f, 0.58f, 0.012f});
        // The door frame around the board, and its hinge side.
        b.Paint(0x4A5468)
            .Box({0, 0.35f, 0}, {1.04f, 0.06f, 0.1f}, 0.01f)
            .Box({0, -0.35f, 0}, {1.04f, 0.06f, 0.1f}, 0.01f);
        b.Box({-0.5f, 0, 0}, {0.06f, 0.76f, 0.1f}, 0.01f).Box({0.5f, 0, 0}, {0.06f, 0.76f, 0.1f}, 0.01f);
        // Breakers on a rail above the sockets, and a warning stripe.
        b.Paint(0x8E9AAC).Box({0, 0.255f, 0.01f}, {0.8f, 0.02f, 0.01f});
        for (int i = 0; i < 8; ++i) {
            const float x = -0.35f + 0.1f * float(i);
            b.Paint(0xE6E8EE).Box({x, 0.255f, 0.025f}, {0.07f, 0.07f, 0.03f}, 0.004f);
            b.Paint(i == 5 ? 0xE5484D : 0x303644).Box({x, 0.265f, 0.043f}, {0.02f, 0.03f, 0.01f});
        }
        b.Paint(0x141A2E).Box({0, kSocketRow, 0.012f}, {0.8f, 0.07f, 0.012f}, 0.004f);
        b.Paint(0x141A2E).Box({0, kSlotRow, 0.012f}, {0.84f, 0.09f, 0.012f}, 0.004f);
        b.Paint(0xFFB627).Box({0, -0.27f, 0.01f}, {0.8f, 0.03f, 0.006f});
        b.Paint(0x141A2E);
        // Each beam leans 0.02 to the right and runs from y -0.283 to -0.257, just inside the
        // stripe, whose edges are at -0.285 and -0.255.
        for (int i = 0; i < 10; ++i)
            b.Beam({-0.38f + 0.08f * float(i), -0.283f, 0.014f}, {-0.36f + 0.08f * float(i), -0.257f, 0.014f},
                   {0.015f, 0.002f});
        b.Paint(kSteel);
        for (const Vec2 corner : {Vec2{-0.43f, 0.28f}, {0.43f, 0.28f}, {-0.43f, -0.28f}, {0.43f, -0.28f}}) {
            // The cylinder itself has no position. Its corner and its turn towards the player come
            // from this frame, which the variable holds for one pass of the loop.
            const auto screw = b.At({corner, 0.006f}, {90, 0, 0});
            b.Cylinder({}, 0.012f, 0.006f, 8);
        }
        b.Paint(0xF2F4FA).Lettering({-0.3f, 0.21f, 0.013f}, "MAIN 400V", 0.022f);
    });
    return mesh;
}

const MeshPtr& SocketMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        // After this turn the y axis of the parts points out of the board, so a larger y below
        // means closer to the player. The slot, marker and plug meshes do the same.
        const auto facing = b.At({}, {90, 0, 0});
        b.Paint(0x0E1220).Smooth().Cylinder({}, 0.028f, 0.02f, 16);
        b.Paint(kBrass).Torus({0, 0.02f, 0}, 0.022f, 0.004f, 16, 5);
        b.Paint(0x05070C).Cylinder({0, 0.019f, 0}, 0.012f, 0.003f, 12).Smooth(false);
    });
    return mesh;
}

const MeshPtr& SlotMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        const auto facing = b.At({}, {90, 0, 0});
        b.Paint(0x1F2947).Smooth().Cylinder({}, 0.032f, 0.016f, 16);
        b.Paint(0x05070C).Cylinder({0, 0.015f, 0}, 0.017f, 0.003f, 12);
        b.Paint(kSteel).Torus({0, 0.016f, 0}, 0.026f, 0.003f, 16, 5).Smooth(false);
    });
    return mesh;
}

const MeshPtr& MarkerMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        const auto facing = b.At({}, {90, 0, 0});
        b.Paint(0xFFFFFF).Torus({0, 0.004f, 0}, 0.043f, 0.006f, 24, 5);
    });
    return mesh;
}

const MeshPtr& PlugMesh(std::uint32_t colour) {
    // One mesh for each colour, made on first request. A std::map never moves its elements, so
    // references returned earlier stay valid when another colour is added.
    static std::map<std::uint32_t, MeshPtr> meshes;
    MeshPtr& mesh = meshes[colour];
    if (!mesh)
        mesh = MeshBuilder::Deferred([colour](MeshBuilder& b) {
            const auto facing = b.At({}, {90, 0, 0});
            b.Paint(kSteel).Smooth().Cylinder({0, -0.01f, 0}, 0.008f, 0.02f, 8);
            b.Paint(colour).Cylinder({0, 0.008f, 0}, 0.022f, 0.05f, 12);
            b.Paint(Color::Hex(colour).Shaded(0.7f)).Torus({0, 0.03f, 0}, 0.022f, 0.003f, 12, 5);
            b.Torus({0, 0.042f, 0}, 0.022f, 0.003f, 12, 5).Smooth(false);
        });
    return mesh;
}

const MeshPtr& CordMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        // Exactly 1 long, starting at the origin and running along z, so the z scale of the object
        // that carries it is the length of the cord.
        b.Paint(0xFFFFFF).Smooth().Rod({0, 0, 0}, {0, 0, 1}, 0.0065f, 8);
    });
    return mesh;
}

const MeshPtr& ArrowMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        // The tip is at the origin and the shaft rises from it, so the arrow points down at
        // whatever place its object is given.
        b.Glow(0xFFB627).Cone({0, 0, 0}, 0.0f, 0.03f, 0.045f, 12).Rod({0, 0.045f, 0}, {0, 0.1f, 0}, 0.011f, 8);
    });
    return mesh;
}

Object& AddSlot(Object& root, int index, const PanelLayout& layout) {
    Object& slot = root.AddChild("Slot" + std::to_string(index), {SlotX(index, layout.slots), kSlotRow, kBoardFront});
    slot.tag = "PKslot";
    ShowMesh(slot, SlotMesh());
    // Larger than the visible ring, to be easier to tap, yet narrower than the smallest slot
    // spacing of 0.15, so that neighbouring boxes leave a gap of 0.04.
    slot.Add<BoxCollider>(Vec3{0.11f, 0.13f, 0.06f}, Vec3{0, 0, 0.02f});
    if (std::ranges::find(layout.correct, index) != layout.correct.end()) {
        Object& marker = slot.AddChild("CorrectSlot", {0, 0, 0.001f});
        marker.Add<MeshRenderer>(MarkerMesh(), MakeMaterial({.shader = Shader::SelfLit, .color = theme::kAction}));
    }
    return slot;
}

// A plug hangs under the slot it is in, so its position is relative to that slot. The offset of
// 0.016 is the height of the slot's collar, which puts the plug on its face.
Object& AddPlug(Object& root, Object& slot, std::uint32_t colour) {
    Object& plug = slot.AddChild("Plug", {0, 0, 0.016f});
    ShowMesh(plug, PlugMesh(colour));
    Object& wire = plug.AddChild("Wire", {0, 0, 0.05f});
    wire.tag = "PKpanelWire";
    // As a trigger the wire reports overlaps without pushing anything. The box is about as thick
    // as the cord, whose diameter is 0.013.
    wire.Add<BoxCollider>(Vec3{0.014f, 0.014f, 0.1f}).isTrigger = true;
    auto& crossing = wire.Add<PKPanelWire>();
    crossing.wrongWireColor = Color::Hex(0xFF2A2A);
    const Color tint = Color::Hex(colour);
    // The cord's colour is all in its glow, so that a crossing shows as plain red.
    wire.AddChild("Cord").Add<MeshRenderer>(
        CordMesh(), MakeMaterial({.color = Color::Hex(0x181C24), .emission = tint, .shine = 0.5f}));
    (void)root;
    return plug;
}

// Expects the three scripts to be on the root already, because it fills their fields with the
// widgets and binds the buttons to their methods. Whatever must not be seen at the start is
// switched off here.
void BuildPanelOverlay(Object& overlay, Object& root, PKPanelLock& panel, PanelLockUIHandler& hints,
                       PKPanelLockTutorial& tutorial) {
    using namespace ui;
    Object& top = Plate(overlay, "Heading", At(kTopLeft, {24, -24}, {420, 96}), theme::kPanel);
    hints.lockImage = Icon(top, icons::kLock, At(kLeft, {20, 0}, Vec2{44}), theme::kAction).Owner();
    // Lies on the same spot as the closed lock, so only one of the two may be active at a time.
    Image& unlocked = Icon(top, icons::kUnlock, At(kLeft, {20, 0}, Vec2{44}), theme::kSuccess);
    unlocked.Owner().SetActive(false);
    hints.hintImage = unlocked.Owner();
    Heading(top, "Wire panel", At(kTopLeft, {80, -10}, {320, 40}), Align::Left);
    Muted(top, "No wire may cross another", At(kBottomLeft, {80, 10}, {320, 36}), Align::Left);
    panel.movesLeftValueText = Label(overlay, "", At(kTopLeft, {24, -130}, {200, 40}), Align::Left);

    Object& help = Plate(overlay, "Instructions", BottomBand(70, 88, 160), theme::kPanel);
    Label(help, panel.descriptionMobile, Fill(14));
    help.SetActive(false);
    hints.tutorialText = help;
    Object& pointer = Group(overlay, "Pointer", At(kCenter, {-40, -170}, {96, 96}));
    Icon(pointer, icons::kPoint, Fill(), theme::kAction);
    pointer.SetActive(false);
    hints.tutorialPointerImage = pointer;
    hints.pointerDisableTime = 3;

    Object& small = Plate(overlay, "SmallHint", At(anchors::kRight, {-16, 40}, {240, 120}), theme::kRaised);
    Icon(small, icons::kHint, At(kTop, {0, -10}, Vec2{36}), theme::kAction);
    Label(small, "Amber rings mark the slots", At(kBottom, {0, 8}, {220, 64}));
    hints.tutorialObj = small;
    // Draws nothing, so the second hint object can be switched on or off without a visible effect.
    hints.tutorialObj2 = Group(overlay, "NoSmallHint");

    Button& video = VideoButton(overlay, "UnLockHint", "Skip with a video", At(kTopRight, {-24, -24}, {340, 80}));
    video.onClick.Add(hints, &PanelLockUIHandler::UnLockHint);
    hints.watchVideoText = video.Owner();

    Object& guide = Plate(overlay, "Tutorial", At(kLeft, {16, 40}, {240, 120}), theme::kRaised);
    Icon(guide, icons::kPoint, At(kTop, {0, -10}, Vec2{36}), theme::kAction);
    Label(guide, "Tap what the arrow points at", At(kBottom, {0, 8}, {220, 64}));
    guide.SetActive(false);
    tutorial.MainTutorialObj = guide;

    DialogParts start = Dialog(overlay, "StartHint", "Hack the panel", {theme::kDialogWidth, 440});
    Label(start.body,
          "Tap a plug to take it out, then tap an empty slot to put it in. Every plug must end in a slot with an amber "
          "ring, and no two wires may cross.",
          Inset(0, 0, 0, 80));
    // The toggle is 72 high and fits into the 80 that the text above leaves free at the bottom.
    // Both of its pictures share one place, and the hint script is given both to choose between.
    Button& toggle = Clickable(Group(start.body, "_DontShowAgainToggle", At(kBottom, {0, 0}, {420, 72})));
    Object& on = Group(toggle.Owner(), "Checked", Fill());
    Icon(on, icons::kCheck, At(kLeft, {8, 0}, Vec2{40}), theme::kSuccess);
    Object& off = Group(toggle.Owner(), "Unchecked", Fill());
    Icon(off, icons::kStarOutline, At(kLeft, {8, 0}, Vec2{40}), theme::kMuted);
    Label(toggle.Owner(), "Don't show this again", At(kLeft, {64, 0}, {340, 56}), Align::Left);
    toggle.onClick.Add(hints, &PanelLockUIHandler::_DontShowAgainToggle);
    hints.dontShowObjOn = on;
    hints.dontShowObjOff = off;
    Button& ok = PrimaryButton(start.buttons, "_OkButtonClick", "Got it", Sized(0, 72), icons::kCheck);
    ok.onClick.Add(hints, &PanelLockUIHandler::_OkButtonClick);
    start.root.SetActive(false);
    hints.hintPanel = start.root;
    (void)root;
}

void BuildPanel(Object& root, int number) {
    const PanelLayout& layout = LayoutOf(number);
    auto& panel = root.Add<PKPanelLock>();
    auto& hints = root.Add<PanelLockUIHandler>();
    auto& tutorial = root.Add<PKPanelLockTutorial>();
    root.Add<AudioSource>();
    Stage stage = BuildStage(root, {0, -0.01f, 1.3f}, {0, -0.01f, 0}, 40);
    ShowMesh(root.AddChild("Cabinet"), Cabinet());
    panel.cameraObject = stage.camera;
    panel.abortRect = {24, 136, 180, 76};
    panel.abortSkin.fontSize = 22;

    std::vector<Object*> slots;
    // All slots have to exist before the first plug, since a plug may start in any of them: in the
    // first layout socket 0 already needs slot 2.
    for (int index = 0; index < layout.slots; ++index) slots.push_back(&AddSlot(root, index, layout));
    const int sockets = int(layout.start.size());
    for (int socket = 0; socket < sockets; ++socket) {
        const std::uint32_t colour = kWireColours[std::size_t(socket)];
        Object& fixed =
            root.AddChild("Socket" + std::to_string(socket), {SocketX(socket, sockets), kSocketRow, kBoardFront});
        ShowMesh(fixed, SocketMesh());
        fixed.AddChild("Wire", {0, 0, 0.02f});
        // A small ring above the socket in the colour of its wire, scaled from a radius of 0.043
        // to about 0.015.
        Object& cap = fixed.AddChild("Cap", {0, 0.05f, 0.002f});
        cap.Add<MeshRenderer>(MarkerMesh(), MakeMaterial({.shader = Shader::SelfLit, .color = Color::Hex(colour)}))
            .Owner()
            .SetLocalScale(Vec3{0.35f});
        Object& plug = AddPlug(root, *slots[std::size_t(layout.start[std::size_t(socket)])], colour);
        panel.plugs.push_back({plug, fixed});
        // In the second layout the plug of socket 1 starts in slot 4 and gets slot 2 as its
        // target.
        plug.Add<PlugTargetSlots>().targetSlot = *slots[std::size_t(layout.solution[std::size_t(socket)])];
        panel.autoCompletePlugOrder.push_back(plug);
    }
    for (std::size_t step = 0; step < layout.steps.size(); ++step) {
        Object& slot = *slots[std::size_t(layout.steps[step])];
        // Slot and arrow are both children of the root, so the slot's local position can be used
        // as it is.
        Object& arrow = root.AddChild("TutorialStep" + std::to_string(step), slot.LocalPosition() + Vec3{0, 0.0f, 0});
        // The clip sets the local position outright, so it plays on this inner object while the
        // outer one keeps the slot's place. Its first key repeats the offset given here, which
        // avoids a jump at the start.
        Object& bob = arrow.AddChild("Arrow", {0, 0.05f, 0.06f});
        ShowMesh(bob, ArrowMesh());
        auto& bounce = bob.Add<ClipPlayer>();
        bounce.AddClip(AnimationClip("Bounce", Wrap::PingPong)
                           .Position("", {{0, {0, 0.05f, 0.06f}}, {0.45f, {0, 0.075f, 0.06f}}})
                           .Share());
        bounce.playOnEnable = true;
        arrow.SetActive(false);
        // Arrow and slot are added together, so that the same index in both lists means the same
        // tutorial step.
        tutorial.tutorialObjs.push_back(arrow);
        tutorial.slots.push_back(slot);
    }
    panel.onPlugIn.Add(tutorial, &PKPanelLockTutorial::_OnPlugIn);
    panel.onPlugOut.Add(tutorial, &PKPanelLockTutorial::_OnPlugOut);
    panel.onSuccess.Add(tutorial, &PKPanelLockTutorial::_OnSuccess);

    // A lamp over the board that turns green when it opens.
    Object& lamp = root.AddChild("StatusLamp", {0.38f, 0.2f, 0.03f});
    auto& bulb =
        lamp.Add<MeshRenderer>(MarkerMesh(), MakeMaterial({.shader = Shader::SelfLit, .color = theme::kDanger}));
    lamp.SetLocalScale(Vec3{0.4f});
    // Recolours the material and not the mesh, which the slot rings share.
    panel.onSuccess.Add(bulb, [&bulb] { bulb.OwnMaterial()->color = theme::kSuccess; });

    panel.soundPlugOut = ClipOf(Sound::LockTick);
    panel.soundPlugIn = ClipOf(Sound::PlugIn);
    panel.soundUnlock = ClipOf(Sound::Success);
    panel.soundFail = ClipOf(Sound::Failure);
    BuildPanelOverlay(stage.overlay, root, panel, hints, tutorial);
    FinishStage(root);
}

} // namespace

// The number is clamped before it goes into the name, so name and layout agree: 0 gives
// "WirePanel1". The lambda copies it, because it runs after this function has returned.
Template PanelLockTemplate(int layout) {
    const int number = std::clamp(layout, 1, kPanelLayouts);
    return {"WirePanel" + std::to_string(number), [number](Object& root) { BuildPanel(root, number); }};
}

} // namespace magpie::lockables
