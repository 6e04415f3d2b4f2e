/*
 * Builds the close-up scenes for the pin lock, the dial safe and the time bomb, and chooses the
 * template that suits a lock plan. A stage builder adds the game component to the root, builds
 * camera and overlay through BuildStage, adds the models as children and hands them to the
 * component's public fields. The overlay builders then hook into the component's events, or copy
 * its state into texts and bars in each frame through Follow. FinishStage has to come last,
 * because it reaches just what has been built by then. Child names double as clip paths and lookup
 * keys, so a rename has to be made in both places.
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
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldText.h"
#include "locks/PKBombLock.h"
#include "locks/PKLock.h"
#include "locks/PKSafeLock.h"
#include "menus/languages/FixedTexts.h"

namespace magpie::lockables {
namespace {

using namespace stage;
using PKToolkit::PKBombLock;
using PKToolkit::PKLock;
using PKToolkit::PKSafeLock;

// Pin lock: a brass cylinder in a wooden door, a bobby pin in its keyway and a tension wrench below it.

constexpr Vec3 kKeyhole{0, 0, 0.03f};

// The mesh is a function-local static, created on the first call and shared by later ones, so a
// caller must not change it for one lock alone. The other functions here that return a `MeshPtr`
// reference share theirs in the same way.
const MeshPtr& DoorFace() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x6E4630, Finish::Planks).Box({0, 0, -0.05f}, {2.4f, 1.6f, 0.1f});
        b.Paint(0x5A3826).Box({-0.55f, 0, 0.005f}, {0.06f, 1.6f, 0.02f}).Box({0.55f, 0, 0.005f}, {0.06f, 1.6f, 0.02f});
        // The escutcheon and its screws.
        b.Paint(0x94742F).Box({0, -0.02f, 0.008f}, {0.16f, 0.34f, 0.016f}, 0.006f);
        // The plate is a stack of thin boxes whose fronts lie at 0.016, 0.019, 0.020 and 0.0205.
        // Keep each one ahead of the last: two faces in one plane would flicker.
        b.Paint(0x7A5E26).Box({0, -0.02f, 0.017f}, {0.13f, 0.31f, 0.004f}, 0.002f);
        b.Paint(0x6E5424).Box({0, -0.02f, 0.0195f}, {0.11f, 0.29f, 0.001f});
        b.Paint(0x94742F).Box({0, -0.02f, 0.02f}, {0.104f, 0.284f, 0.001f});
        b.Paint(0x8A6A2A);
        for (const float y : {0.12f, -0.16f}) {
            // `At` moves the builder into a local frame that holds while the returned object
            // lives, here one pass of the loop. The turn of 90 degrees points a cylinder's axis,
            // which is y, out of the door.
            const auto screw = b.At({0, y, 0.016f}, {90, 0, 0});
            b.Cylinder({}, 0.012f, 0.006f, 8);
        }
        // The handle beside it.
        b.Paint(0x9C7A34).Smooth().Rod({0.36f, 0.02f, 0.0f}, {0.36f, 0.02f, 0.07f}, 0.02f, 10);
        b.Rod({0.36f, 0.02f, 0.07f}, {0.22f, 0.02f, 0.08f}, 0.017f, 10).Smooth(false);
        b.Paint(0xA8843A).Box({0.36f, 0.02f, 0.005f}, {0.07f, 0.22f, 0.012f}, 0.005f);
    });
    return mesh;
}

// The origin is the keyhole, so turning the object that carries this mesh spins it about its own
// axis. The brass reaches 0.02 behind the origin; with the keyhole at z 0.03 its back end lies at
// 0.01, sunk into the plate.
const MeshPtr& CylinderFace() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        {
            // The braces end this turned frame before the keyway is drawn, since the boxes below
            // are given in the door's plain axes.
            const auto facing = b.At({}, {90, 0, 0});
            b.Paint(0x6E5424).Cylinder({0, -0.02f, 0}, 0.05f, 0.02f, 24);
            b.Paint(0xC99A3E).Cylinder({0, -0.02f, 0}, 0.044f, 0.026f, 24);
            b.Paint(0xE8C060).Torus({0, 0.006f, 0}, 0.043f, 0.003f, 24, 6);
        }
        // The keyway: a dark slot with the pin chambers above it.
        b.Paint(0x1A1410).Box({0, 0.004f, 0.0068f}, {0.01f, 0.05f, 0.002f});
        b.Box({0, -0.022f, 0.0068f}, {0.02f, 0.008f, 0.002f});
        b.Paint(0x8E6E2E);
        for (const float y : {0.012f, 0.022f, 0.032f}) b.Box({0.02f, y, 0.0068f}, {0.008f, 0.003f, 0.002f});
    });
    return mesh;
}

// The origin is the point where the pin enters the keyway, so a rotation of the object swings the
// long legs around the keyhole and not around the pin's middle.
const MeshPtr& BobbyPin() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        // It pivots in the keyway and reaches down and out towards the player.
        b.Paint(0x2A2E38).Smooth();
        const std::vector<Vec3> leg{{0, 0, 0.01f}, {0, -0.04f, 0.02f}, {0, -0.1f, 0.03f}, {0, -0.17f, 0.04f}};
        b.Tube(leg, 0.0026f, 6);
        b.Tube({{0.006f, -0.03f, 0.02f}, {0.006f, -0.1f, 0.032f}, {0.005f, -0.17f, 0.042f}}, 0.0026f, 6);
        // This short bend starts where the first leg ends, at x 0, and stops where the second
        // ends, at x 0.005. Move a leg's last point and the bend has to follow.
        b.Tube({{0, -0.17f, 0.04f}, {0.003f, -0.178f, 0.042f}, {0.005f, -0.17f, 0.042f}}, 0.0026f, 6);
        b.Paint(0x3A3F4C).Sphere({0.006f, -0.03f, 0.02f}, 0.003f, 6);
    });
    return mesh;
}

// Drawn in the cylinder's coordinates, with its foot at the lower edge of the wide slot. As a
// child of the cylinder it turns along when the lock opens.
const MeshPtr& TensionWrench() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(kSteel).Beam({0, -0.026f, 0.008f}, {0, -0.026f, 0.03f}, {0.02f, 0.004f});
        b.Beam({0, -0.026f, 0.03f}, {0.11f, -0.05f, 0.034f}, {0.012f, 0.004f});
    });
    return mesh;
}

const MeshPtr& TurnKnob() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        const auto facing = b.At({}, {90, 0, 0});
        b.Paint(0x2F3B5E).Smooth().Cylinder({0, 0, 0}, 0.035f, 0.014f, 20);
        b.Paint(0x44558A).Cylinder({0, 0.014f, 0}, 0.03f, 0.004f, 20).Smooth(false);
    });
    return mesh;
}

// Keeps one mesh for each glow colour. Indexing the map inserts a null entry for a new colour,
// which the test below then fills. References to map entries stay valid when more colours are
// added, so returning one is fine.
const MeshPtr& KnobRing(std::uint32_t glow) {
    static std::map<std::uint32_t, MeshPtr> meshes;
    MeshPtr& mesh = meshes[glow];
    if (!mesh)
        mesh = MeshBuilder::Deferred([glow](MeshBuilder& b) {
            const auto facing = b.At({}, {90, 0, 0});
            // The torus has its inner edge at 0.043 - 0.006 = 0.037, clear of the knob's radius of
            // 0.035. The small disc at 0.019 sits just above the knob's top at 0.014 + 0.004 =
            // 0.018.
            b.Glow(glow).Torus({0, 0.01f, 0}, 0.043f, 0.006f, 24, 6);
            b.Glow(glow, 0.7f).Cylinder({0, 0.019f, 0}, 0.012f, 0.002f, 12);
        });
    return mesh;
}

// The height of one instruction line. The band is 4 * 30 + 20 = 140 high, which is four lines and
// an inset of 10 above and below; a fifth line needs a larger factor there.
constexpr float kHelpLine = 30;

// Builds the texts, hints and buttons of the pin lock and stores them in the lock's fields, so
// that the lock can switch them. The frame function at the end keeps references to the lock, the
// label and the bar, which must therefore live as long as the overlay.
void BuildPinOverlay(Object& overlay, PKLock& lock) {
    using namespace ui;
    Object& top = Plate(overlay, "Heading", At(kTopLeft, {24, -24}, {420, 96}), theme::kPanel);
    Icon(top, icons::kLock, At(kLeft, {20, 0}, Vec2{44}), theme::kAction);
    Heading(top, "Pin lock", At(kTopLeft, {80, -10}, {320, 40}), Align::Left);
    Text& picks = Muted(top, "", At(kBottomLeft, {80, 10}, {320, 36}), Align::Left);
    // The bar ends 132 + 24 = 156 below the top edge, and the abort button set in BuildPinLock
    // starts at 172, which leaves a gap of 16.
    Slider& health = ProgressBar(overlay, At(kTopLeft, {24, -132}, {420, 24}), theme::kSuccess);

    // Three steps and a hint, a line each, so that each translates on its own.
    Object& help = Plate(overlay, "Instructions", BottomBand(70, 4 * kHelpLine + 20, 160), theme::kPanel);
    Object& steps = Column(help, Inset(20, 10, 20, 10), 0, anchors::kTop);
    const auto line = [&steps](const char* text) -> Text& {
        Text& label = Label(steps, text, Sized(0, kHelpLine), Align::Left);
        label.fontSize = theme::kSmallSize;
        return label;
    };
    // Takes each label separately, so a line must keep its own Text and its own field. The two
    // headings of the later states are handed over further down.
    ConvertTextHint& words = overlay.Add<ConvertTextHint>();
    words.loadingtext = line("1. Swipe with one finger to move the pick.");
    words.loadingtext2 = line("2. Find the sweet spot, where the pin clicks.");
    words.loadingtext3 = line("3. Hold a second finger still, or tap the lock's button, to turn the cylinder.");
    words.HintText = line("Hint: listen for the pin.");
    words.HintText->color = theme::kAction;
    lock.tutorialText = help;
    Object& swipe = Group(overlay, "SwipeHint", At(kCenter, {-300, -40}, {160, 160}));
    Icon(swipe, icons::kSwipe, Fill(), theme::kText);
    lock.tutorialImage = swipe;

    // What the lock is doing takes the instructions' place.
    Object& turning = Plate(overlay, "Turning", BottomBand(70, 88, 360), theme::kPanel);
    words.UnlockText = Heading(turning, "Turning the cylinder…", Fill(10));
    lock.unlockingSuccessProgressText = turning;
    Object& opened = Plate(overlay, "Opened", BottomBand(70, 88, 360), theme::kPanel);
    Icon(opened, icons::kUnlock, At(kLeft, {28, 0}, Vec2{44}), theme::kSuccess);
    words.UnlockSuccessText = Heading(opened, "Unlocked!", Fill(10));
    words.UnlockSuccessText->color = theme::kSuccess;
    lock.unlockingSuccessText = opened;
    // Both plates lie in the same band as the instructions, so they start hidden; shown together
    // they would cover each other.
    lock.unlockingSuccessProgressText->SetActive(false);
    lock.unlockingSuccessText->SetActive(false);

    Button& video = VideoButton(overlay, "UnlockDoorCall", "Open with a video", At(kTopRight, {-24, -24}, {340, 80}));
    video.onClick.Add(lock, &PKLock::UnlockDoorCall);
    // Goes on the label's own object and not on the button's, because the caption to convert is
    // there.
    LabelOf(video).Owner().Add<ConvertAdText>();
    lock.VideoBtn = video.Owner();

    Follow::On(overlay, [&lock, &picks, &health] {
        picks.text = lock.picksLeftText + std::to_string(lock.PicksLeft());
        // A pick health of zero shows an empty bar instead of dividing by zero.
        health.SetValue(lock.lockpickHealth > 0 ? lock.lockpickHealthCount / lock.lockpickHealth : 0);
    });
}

// Puts the pin lock together. The component comes first because the later steps fill its fields,
// and the overlay follows once the lock is set up.
void BuildPinLock(Object& root) {
    auto& lock = root.Add<PKLock>();
    root.Add<AudioSource>();
    // The eye equals the last key of the Intro clip below, {0, -0.02, 0.85}. Change one without
    // the other and the camera ends the intro somewhere else than where the stage put it.
    Stage stage = BuildStage(root, {0, -0.02f, 0.85f}, {0, -0.04f, 0}, 34);
    ShowMesh(root.AddChild("Door"), DoorFace());

    Object& cylinder = root.AddChild("Cylinder", kKeyhole);
    ShowMesh(cylinder, CylinderFace());
    ShowMesh(cylinder.AddChild("Wrench"), TensionWrench());

    // The extra 0.006 brings the pin from the cylinder's origin to the front of the brass. The
    // model is a child, so the insert clip can move it while the parent's own position and
    // rotation stay free for the lock.
    Object& pick = root.AddChild("Lockpick", kKeyhole + Vec3{0, 0, 0.006f});
    Object& pickModel = pick.AddChild("Pin");
    // The renderer gets a material of its own before the outline is widened, so that other users
    // of the shared material keep theirs.
    ShowMesh(pickModel, BobbyPin()).OwnMaterial()->outlineWidth = 3;
    auto& insert = pick.Add<ClipPlayer>();
    // The pin starts 0.05 below and 0.08 in front of the keyhole and slides home in 0.45 seconds.
    // The path "Pin" is the child's name.
    insert.AddClip(AnimationClip("Insert").Position("Pin", {{0, {0, -0.05f, 0.08f}}, {0.45f, {0, 0, 0}}}).Share());
    insert.playOnEnable = true;
    lock.lockpick = pick;
    // Both fields name the same object, so whatever the lock does to one shows on the other.
    lock.dummyLockPick = pick;

    // The on-lock button: a knob that turns the cylinder by itself once pressed.
    Object& knob = root.AddChild("unLockButton", {-0.2f, -0.06f, 0.02f});
    ShowMesh(knob, TurnKnob());
    // A radius of 0.05 around a knob of 0.035 leaves a margin for a finger.
    knob.Add<SphereCollider>(0.05f);
    // The rings are siblings of the knob at the same spot, so hiding a ring leaves the knob, its
    // collider and its label alone.
    Object& ring = root.AddChild("TurnRing", {-0.2f, -0.06f, 0.02f});
    ShowMesh(ring, KnobRing(0x3DD68C));
    auto& pulse = ring.Add<ClipPlayer>();
    // The empty path animates the ring itself. It grows from 0.6 past full size to 1.15 at 0.25
    // seconds, then settles at 1.
    pulse.AddClip(AnimationClip("Pulse").Scale("", {{0, Vec3{0.6f}}, {0.25f, Vec3{1.15f}}, {0.4f, Vec3{1}}}).Share());
    ring.SetActive(false);
    lock.unLockButtonImage = ring;
    lock.lockButtonImageAnimation = pulse;
    Object& green = root.AddChild("TurnRingVideo", {-0.2f, -0.06f, 0.02f});
    ShowMesh(green, KnobRing(0xFFB627));
    green.SetActive(false);
    lock.unLockButtonImageGreen = green;
    {
        Object& label = knob.AddChild("Label", {0, -0.065f, 0});
        // Turned half round because a world text reads from behind, while the camera stands on the
        // positive z side.
        label.SetLocalEuler({0, 180, 0});
        label.Add<WorldText>("TURN", 0.022f).color = Color::Hex(0xF2F4FA);
    }

    auto& clips = root.Add<ClipPlayer>();
    clips.AddClip(
        AnimationClip("Intro").Position("LockCamera", {{0, {0, 0.06f, 1.4f}}, {0.7f, {0, -0.02f, 0.85f}}}).Share());
    // A quarter turn in one second. The wrench goes along as the cylinder's child; the pick is a
    // child of the root and does not.
    clips.AddClip(AnimationClip("Unlock").Rotation("Cylinder", {{0, {0, 0, 0}}, {1, {0, 0, -90}}}).Share());

    lock.mCamera = stage.camera;
    lock.breakSpeed = 40; // A jammed pick holds for two and a half seconds.
    lock.jitter = 2.5f;
    lock.lockPickLeverRotationSpeed = 0.3f;
    // Under the heading and the pick's health.
    lock.abortRect = {24, 172, 180, 76};
    lock.abortSkin.fontSize = 22;
    lock.soundTurn = ClipOf(Sound::LockTurn);
    lock.soundStuck = ClipOf(Sound::LockRattle);
    lock.soundBreak = ClipOf(Sound::LockBreak);
    lock.soundUnlock = ClipOf(Sound::LockOpen);
    lock.soundFail = ClipOf(Sound::Failure);
    BuildPinOverlay(stage.overlay, lock);
    // The video is offered again once a pick has broken, so that a player who struggles can still get in.
    lock.onPickBroken.Add(lock, [&lock] { ShowVideoIfReady(lock.VideoBtn); });
    // The five seconds count from the start of the root, not from this call, so a close-up that is
    // built early does not use them up.
    After(root, 5, [&lock] { lock.DisabeleImage(); });
    FinishStage(root);
}

} // namespace

// A template pairs a name with the function that fills a fresh root, so the builder must not rely
// on anything left over from an earlier close-up.
Template PinLockTemplate() { return {"PinLock", BuildPinLock}; }

namespace {

// Dial safe: a green steel door with a brass dial on the left and a wheel on the right, on a papered wall.

constexpr float kDoorFront = 0.03f;

// Draws the parts of the safe that never move. The dial and the stethoscope are separate objects,
// because the game has to move them. Details on the door are placed from `kDoorFront`, the front
// of the inner panel: 0.02 + 0.01 = 0.03.
const MeshPtr& SafeFront() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x2E3C5A, Finish::Wallpaper).Box({0, 0, -0.36f}, {3.2f, 2.2f, 0.05f});
        b.Paint(0x26332E).Box({0, 0, -0.17f}, {1.0f, 0.9f, 0.34f}, 0.03f);
        b.Paint(0x33473F).Box({0, 0, 0.0f}, {0.84f, 0.74f, 0.05f}, 0.015f);
        b.Paint(0x3C5449).Box({0, 0, 0.02f}, {0.76f, 0.66f, 0.02f}, 0.01f);
        b.Paint(0x1E2824);
        for (const float y : {0.24f, -0.24f}) b.Box({-0.43f, y, 0.0f}, {0.04f, 0.12f, 0.07f}, 0.01f);
        b.Paint(0xA8843A).Box({0, 0.27f, kDoorFront}, {0.24f, 0.06f, 0.006f}, 0.003f);
        // The plate is 0.006 deep and centred on the door's front, so its face lies 0.003 out. The
        // letters at 0.004 just clear it.
        b.Paint(0x3A2A10).Lettering({0, 0.27f, kDoorFront + 0.004f}, "STRONGBOX", 0.028f);
        // The wheel.
        b.Paint(0x8E9AAC).Smooth();
        {
            const auto hub = b.At({-0.2f, -0.02f, kDoorFront}, {90, 0, 0});
            b.Cylinder({}, 0.035f, 0.04f, 16);
        }
        {
            const auto wheel = b.At({-0.2f, -0.02f, kDoorFront + 0.035f});
            // One spoke and its knob are drawn three times, a third of a turn apart, around the
            // axis that points out of the door.
            b.Around(
                3,
                [&] {
                    b.Rod({0, 0, 0}, {0, 0.13f, 0}, 0.009f, 6).Sphere({0, 0.13f, 0}, 0.018f, 8);
                },
                kForward);
        }
        b.Smooth(false);
        // The mark above the dial, and the dial's recess.
        b.Paint(0xE5484D).Taper({0.2f, 0.145f, kDoorFront}, {0.02f, 0.006f}, {0.0f, 0.006f}, -0.02f);
        {
            const auto recess = b.At({0.2f, -0.02f, kDoorFront - 0.012f}, {90, 0, 0});
            b.Paint(0x1E2824).Cylinder({}, 0.14f, 0.006f, 28);
        }
    });
    return mesh;
}

// The origin is the dial's centre and zero is drawn at the top, so a turn about z by 3.6 degrees
// moves the dial by one number.
const MeshPtr& DialFace() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        {
            const auto facing = b.At({}, {90, 0, 0});
            b.Paint(0xC9A046).Smooth().Cylinder({}, 0.12f, 0.02f, 32);
            b.Paint(0x2A2418).Cylinder({0, 0.02f, 0}, 0.104f, 0.002f, 32);
            b.Paint(0xD9B45A).Cylinder({0, 0.02f, 0}, 0.05f, 0.025f, 20).Smooth(false);
            b.Paint(0xE8C870).Cylinder({0, 0.045f, 0}, 0.04f, 0.004f, 20);
        }
        for (int number = 0; number < 100; ++number) {
            const auto tick = b.At({}, {0, 0, 3.6f * float(number)});
            // Tens get the longest tick, other multiples of five a middle one and the rest a short
            // one: 40 gives 0.02, 45 gives 0.014 and 47 gives 0.008. Tens have to be tested first,
            // since they are multiples of five too.
            const float length = number % 10 == 0 ? 0.02f : number % 5 == 0 ? 0.014f : 0.008f;
            // Subtracting half the length lines up the outer ends at radius 0.1. A tick of 0.02 is
            // centred at 0.09 and runs from 0.08 to 0.1.
            b.Paint(0xF2E6C0).Box({0, 0.1f - length / 2, 0.023f}, {0.0025f, length, 0.002f});
            // The numerals at 0.068 sit between the grip's edge at 0.05 and the long ticks' inner
            // end at 0.08.
            if (number % 10 == 0) b.Lettering({0, 0.068f, 0.023f}, std::to_string(number), 0.014f);
        }
    });
    return mesh;
}

const MeshPtr& StethoscopeMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        {
            const auto facing = b.At({}, {90, 0, 0});
            b.Paint(0xD0D6E0).Smooth().Cylinder({}, 0.032f, 0.012f, 20);
            b.Paint(0x1A1F2A).Cylinder({0, 0.012f, 0}, 0.026f, 0.006f, 20);
            b.Paint(0xD0D6E0).Cylinder({0, 0.018f, 0}, 0.01f, 0.02f, 10);
        }
        // The hose begins at 0.035, just inside the stem, which ends at 0.018 + 0.02 = 0.038, so
        // no gap shows between them.
        b.Paint(0x202634).Tube({{0, 0, 0.035f}, {0.04f, -0.05f, 0.08f}, {0.12f, -0.2f, 0.12f}, {0.2f, -0.45f, 0.1f}},
                               0.007f, 8);
    });
    return mesh;
}

// Builds the safe's heading, the loudness bar, the click badge and the two zone hints. The bar
// follows the volume in each frame, while the badge is raised by the click event and lowered again
// by the frame function.
void BuildSafeOverlay(Object& overlay, PKSafeLock& safe) {
    using namespace ui;
    Object& top = Plate(overlay, "Heading", At(kTopLeft, {24, -24}, {420, 96}), theme::kPanel);
    Icon(top, icons::kStethoscope, At(kLeft, {20, 0}, Vec2{44}), theme::kAction);
    Heading(top, "Dial safe", At(kTopLeft, {80, -10}, {320, 40}), Align::Left);
    Muted(top, "Listen for the clicks", At(kBottomLeft, {80, 10}, {320, 36}), Align::Left);

    // What the stethoscope hears, for a player who cannot hear it.
    Object& ear = Plate(overlay, "Listening", At(kTopRight, {-24, -24}, {360, 96}), theme::kPanel);
    Label(ear, "Listening", At(kTopLeft, {20, -8}, {200, 36}), Align::Left);
    Slider& loudness = ProgressBar(ear, At(kBottomLeft, {20, 16}, {320, 24}), theme::kInfo);
    Text& clickText = Badge(overlay, "CLICK", At(kTopRight, {-124, -140}, {160, 56}), theme::kSuccess);
    // The badge's text may sit inside a plate of its own or directly on the overlay. The plate is
    // chosen if there is one; a parent that is the overlay itself is refused, as hiding it would
    // hide the whole display.
    Object& click = clickText.Owner().Parent() && clickText.Owner().Parent() != &overlay ? *clickText.Owner().Parent()
                                                                                         : clickText.Owner();
    click.name = "ClickBadge";
    click.SetActive(false);

    // The two zones' hints sit in the lower corners, above the description, clear of the door's parts.
    Object& dialZone = Group(overlay, "DialZone", At(kBottomLeft, {24, 116 + theme::kBannerStrip}, {300, 120}));
    Icon(dialZone, icons::kRefresh, At(kTop, {0, 0}, Vec2{56}), theme::kText);
    HudLabel(dialZone, "Swipe here to turn the dial", At(kBottom, {0, 0}, {300, 56}));
    Object& earZone = Group(overlay, "EarZone", At(kBottomRight, {-24, 116 + theme::kBannerStrip}, {300, 100}));
    HudLabel(earZone, "Hold the stethoscope still on the door", At(kCenter, {0, 0}, {300, 90}));

    // The seconds for which the badge still shows. Both functions below hold this shared value,
    // because a local variable would be gone by the time they run.
    auto flash = std::make_shared<float>(0.f);
    safe.onClick.Add(safe, [flash, &click, &clickText](float volume) {
        // Only what the stethoscope picks up is shown: a click far from the spot is as silent here as in the ear.
        if (volume < 0.05f) return;
        *flash = 0.6f;
        click.SetActive(true);
        // Louder clicks look larger: a volume of 0.05 gives a scale of 0.63, and a volume of 1
        // gives 1.2.
        click.SetLocalScale(Vec3{0.6f + 0.6f * volume});
        clickText.text = volume > 0.35f ? "CLICK" : "click";
    });
    Follow::On(overlay, [&safe, &loudness, &click, flash] {
        loudness.SetValue(safe.Volume());
        // Counts down while the badge is up and hides it in the frame that reaches zero; after
        // that the first test skips the work. A click in the meantime sets the time back to 0.6,
        // so the badge stays up longer.
        if (*flash > 0 && (*flash -= Time::Delta()) <= 0) click.SetActive(false);
    });
}

void StageSafe(Object& root) {
    auto& safe = root.Add<PKSafeLock>();
    // A level's banner takes the bottom strip of the screen.
    safe.descriptionLift = theme::kBannerStrip;
    // Covers the inner door panel exactly, with its front flush with `kDoorFront`: a centre at
    // 0.02 and a thickness of 0.02 end at 0.03.
    root.Add<BoxCollider>(Vec3{0.76f, 0.66f, 0.02f}, Vec3{0, 0, kDoorFront - 0.01f});
    root.Add<AudioSource>();
    ShowMesh(root.AddChild("SafeBody"), SafeFront());
    Stage stage = BuildStage(root, {0, 0.0f, 0.95f}, {0, 0, 0}, 44);
    // Shares its x of 0.2 with the red mark on the door, so the number at the top of the dial
    // stands under the mark. Move both together.
    Object& dial = root.AddChild("Dial", {0.2f, -0.02f, kDoorFront});
    ShowMesh(dial, DialFace());
    Object& scope = root.AddChild("Stethoscope", {-0.2f, 0.1f, kDoorFront});
    // The scale is set on the model, so the stethoscope object that the safe is given keeps a
    // scale of 1.
    ShowMesh(scope.AddChild("Model"), StethoscopeMesh()).Owner().SetLocalScale(Vec3{1.4f});
    // Has no mesh, so nothing on the screen gives the spot away.
    Object& hotspot = root.AddChild("Hotspot", {0, 0, kDoorFront});

    safe.cameraObject = stage.camera;
    safe.dial = dial;
    safe.stethoscope = scope;
    safe.hotspotObject = hotspot;
    safe.dialSpeed = 60;
    safe.hotspotRange = 0.07f;
    safe.hotspotFalloff = 0.12f;
    // The combination is drawn anew whenever the stage is built.
    int number = Random().Range(15, 86);
    for (int index = 0; index < 3; ++index) {
        safe.sequence.push_back(number);
        // The step of 20 or more, wrapped at 100, keeps neighbouring numbers well apart in both
        // directions. From 80 a step of 45 gives 125, which becomes 25. The first and third number
        // may still be equal, for instance after two steps of 50.
        number = (number + Random().Range(20, 60)) % 100;
    }
    // There is no health bar here, so the button moves up: the heading ends at 24 + 96 = 120, and
    // a gap of 16 gives 136.
    safe.abortRect = {24, 136, 180, 76};
    safe.guiSkin.fontSize = 22;
    safe.soundTurn = ClipOf(Sound::LockTurn);
    safe.soundClick = ClipOf(Sound::LockClick);
    safe.soundReset = ClipOf(Sound::LockClickLow);
    safe.soundUnlock = ClipOf(Sound::LockOpen);
    BuildSafeOverlay(stage.overlay, safe);
    FinishStage(root);
}

// Time bomb: dynamite under a clock, with four wires from the clock's terminals to the caps. Each cap is labelled
// with what its wire does, for whoever follows the wire.

constexpr std::array<std::uint32_t, 4> kBombColours{0xE5484D, 0x4C8DFF, 0xFFD23F, 0x3DD68C};

// Terminals, caps and sticks are spaced by formulas that WirePath and the cap labels in StageBomb
// repeat. Change a spacing here and the wires miss their ends unless those follow.
const MeshPtr& BombBody() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x3A2A22, Finish::Planks).Box({0, -0.16f, 0}, {2.4f, 0.04f, 1.6f});
        b.Paint(0x1A2030).Box({0, 0.5f, -0.8f}, {2.4f, 1.4f, 0.05f});
        b.Smooth();
        for (int stick = 0; stick < 4; ++stick) {
            const float x = -0.105f + 0.07f * float(stick);
            // The sticks lie on the planks: the centre at -0.105 less the radius of 0.034 gives
            // -0.139, just above the table top at -0.14.
            const auto lying = b.At({x, -0.105f, -0.12f}, {90, 0, 0});
            b.Paint(0xC8402E).Cylinder({}, 0.034f, 0.26f, 14);
            b.Paint(0xE8D8B0).Cylinder({0, 0.26f, 0}, 0.028f, 0.01f, 12);
        }
        b.Smooth(false);
        b.Paint(0x8A8E96)
            .Box({0, -0.105f, -0.06f}, {0.3f, 0.074f, 0.03f})
            .Box({0, -0.105f, 0.06f}, {0.3f, 0.074f, 0.03f});
        // The clock module on top.
        b.Paint(0x1C1F26).Box({0, -0.03f, 0.0f}, {0.26f, 0.08f, 0.16f}, 0.01f);
        b.Paint(0x05070A).Box({0, -0.02f, 0.081f}, {0.18f, 0.05f, 0.004f});
        b.Paint(0x5C6270).Box({0, -0.066f, 0.09f}, {0.24f, 0.02f, 0.03f});
        b.Paint(kBrass);
        for (int terminal = 0; terminal < 4; ++terminal)
            b.Box({-0.09f + 0.06f * float(terminal), -0.066f, 0.106f}, {0.018f, 0.018f, 0.006f});
        // The detonator strip in front of the sticks, with a cap for each wire.
        b.Paint(0x5C6270).Box({0, -0.11f, 0.19f}, {0.3f, 0.05f, 0.05f}, 0.006f);
        b.Paint(0xC8CDD6);
        // The caps are 0.07 apart and the terminals 0.06, so the wires fan out slightly. A cap's
        // top lies at -0.085 + 0.012 = -0.073, and a wire ends at -0.074, just inside it.
        for (int cap = 0; cap < 4; ++cap) b.Cylinder({-0.105f + 0.07f * float(cap), -0.085f, 0.19f}, 0.01f, 0.012f, 8);
    });
    return mesh;
}

// Returns five points, and BuildWire relies on that count and order: point 2 is the top of the
// loop, where the wire parts, and points 1 and 3 flank it.
std::vector<Vec3> WirePath(int index) {
    // From a terminal under the clock, up in a loop and forward to a cap on the strip.
    const Vec3 from{-0.09f + 0.06f * float(index), -0.066f, 0.112f};
    const Vec3 to{-0.105f + 0.07f * float(index), -0.074f, 0.19f};
    // Bows the wires away from the middle: -0.018, -0.006, 0.006 and 0.018 for indices 0 to 3, so
    // that the loops keep apart.
    const float spread = (float(index) - 1.5f) * 0.012f;
    return {from, from + Vec3{spread * 0.5f, 0.012f, 0.016f}, Lerp(from, to, 0.5f) + Vec3{spread, 0.028f, 0.012f},
            to + Vec3{spread * 0.5f, 0.02f, -0.004f}, to};
}

// Makes one wire with its collider, a cut version and a ring as a marker, then adds it to the
// bomb's list.
void BuildWire(Object& root, PKBombLock& bomb, int index) {
    const std::vector<Vec3> path = WirePath(index);
    // This name lasts until the bomb renames the wire after its role, so later code should hold a
    // reference and not look for "Wire0".
    Object& wire = root.AddChild("Wire" + std::to_string(index));
    wire.tag = "PKwire";
    // The mesh is painted white, which leaves the colour to the material, and each wire gets a
    // material of its own. The path is captured by value because a deferred mesh may be built
    // after this function has returned.
    wire.Add<MeshRenderer>(
        MeshBuilder::Deferred([path](MeshBuilder& b) { b.Paint(0xFFFFFF).Smooth().Tube(path, 0.005f, 8); }),
        MakeMaterial({.color = Color::Hex(0xB0B0B0), .shine = 0.3f}));
    const Vec3 middle = path[2];
    // Much wider than the wire, to be easy to hit, yet clear of its neighbours: the centres are
    // 0.071 apart and the boxes 0.026 wide.
    wire.Add<BoxCollider>(Vec3{0.026f, 0.05f, 0.06f}, Lerp(path[1], path[3], 0.5f) + Vec3{0, 0.01f, 0});
    Object& cut = wire.AddChild("WireCut");
    const std::vector<Vec3> head{path[0], path[1], middle - Vec3{0, 0, 0.008f}};
    // The front half starts 0.016 further forward than the back half ends, and 0.006 lower, so the
    // cut shows as a gap with a drooping end.
    const std::vector<Vec3> tail{middle + Vec3{0, -0.006f, 0.008f}, path[3], path[4]};
    cut.Add<MeshRenderer>(MeshBuilder::Deferred([head, tail](MeshBuilder& b) {
                              b.Paint(0xFFFFFF).Smooth().Tube(head, 0.005f, 8).Tube(tail, 0.005f, 8);
                              b.Paint(0xE8BC58).Sphere(head.back(), 0.003f, 4).Sphere(tail.front(), 0.003f, 4);
                          }),
                          MakeMaterial({.color = Color::Hex(0xB0B0B0), .shine = 0.3f}));
    Object& icon = wire.AddChild("IconCut", middle + Vec3{0, 0.012f, 0});
    icon.Add<MeshRenderer>(MeshBuilder::Deferred([](MeshBuilder& b) {
                               const auto facing = b.At({}, {90, 0, 0});
                               // Self-lit, so the marker stays readable whatever the lamps do.
                               b.Paint(0xFFFFFF).Torus({}, 0.011f, 0.0018f, 16, 4);
                           }),
                           MakeMaterial({.shader = Shader::SelfLit, .color = Color::Hex(0xF2F4FA)}));
    // Wires are added in index order, which is what ties entry n to the label "Terminal" n.
    bomb.wires.push_back(wire);
}

// The tips of the jaws are at the origin and the handles reach forward to z 0.16, so the cutter's
// position is the point where it cuts.
const MeshPtr& CutterMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0xE5484D).Smooth().Capsule({0.01f, 0, 0.05f}, {0.03f, 0, 0.16f}, 0.008f, 8);
        b.Capsule({-0.01f, 0, 0.05f}, {-0.03f, 0, 0.16f}, 0.008f, 8).Smooth(false);
        b.Paint(kSteel)
            .Beam({0.004f, 0, 0}, {0.008f, 0, 0.05f}, {0.006f, 0.008f})
            .Beam({-0.004f, 0, 0}, {-0.008f, 0, 0.05f}, {0.006f, 0.008f});
        b.Cylinder({0, -0.006f, 0.045f}, 0.008f, 0.012f, 8);
    });
    return mesh;
}

void BuildBombOverlay(Object& overlay, PKBombLock& bomb) {
    using namespace ui;
    Object& top = Plate(overlay, "Heading", At(kTopLeft, {24, -24}, {420, 96}), theme::kPanel);
    Icon(top, icons::kBomb, At(kLeft, {20, 0}, Vec2{44}), theme::kDanger);
    Heading(top, "Time bomb", At(kTopLeft, {80, -10}, {320, 40}), Align::Left);
    Text& clock = Muted(top, "", At(kBottomLeft, {80, 10}, {320, 36}), Align::Left);
    // The bomb itself tells how to cut and turn it, in the words of the hands in use.
    Follow::On(overlay, [&bomb, &clock] {
        // The order decides what shows when several states hold: a failure hides success, and both
        // hide the warning about shaking. The time appears when none of them applies.
        clock.text = bomb.failure    ? "BOOM"
                     : bomb.success  ? "Disarmed"
                     : bomb.Shaken() ? "Steady! Shaking sets it off"
                                     : "Time left " + bomb.ClockText();
        clock.color = bomb.Shaken() ? theme::kDanger : theme::kMuted;
    });
}

// Puts the bomb together. The wires have to be built before the list of them is copied for the
// labels, and the labels before the frame function looks them up.
void StageBomb(Object& root) {
    auto& bomb = root.Add<PKBombLock>();
    bomb.descriptionLift = theme::kBannerStrip;
    root.Add<AudioSource>();
    ShowMesh(root.AddChild("BombBody"), BombBody());
    Stage stage = BuildStage(root, {0, 0.36f, 0.74f}, {0, -0.15f, 0.07f}, 36);
    // The bomb is given the camera's object, where the pin lock and the safe are given the Camera
    // itself.
    bomb.cameraObject = stage.camera.Owner();

    // World texts read from behind; these are read from the front.
    Object& timer = root.AddChild("Timer", {0, -0.028f, 0.085f});
    timer.SetLocalEuler({0, 180, 0});
    auto& digits = timer.Add<WorldText>("01:39:0", 0.034f);
    digits.color = Color::Hex(0xFF3B30);
    bomb.timerObject = timer;
    Object& beeper = root.AddChild("Beeper", {0.105f, 0.016f, 0.05f});
    beeper.Add<MeshRenderer>(MeshBuilder::Deferred([](MeshBuilder& b) { b.Paint(0xFFFFFF).Sphere({}, 0.012f, 8); }),
                             MakeMaterial({.color = Color::Hex(0xB02020)}));
    bomb.beeperObject = beeper;
    for (int index = 0; index < 4; ++index) BuildWire(root, bomb, index);
    // Gives the bomb four colours, one for each wire; a fifth wire would need a fifth colour.
    for (const std::uint32_t colour : kBombColours) bomb.wireColors.push_back(Color::Hex(colour));

    Object& cutter = root.AddChild("Cutter");
    cutter.SetActive(false);
    Object& jaws = cutter.AddChild("Jaws");
    ShowMesh(jaws, CutterMesh());
    auto& snip = cutter.Add<ClipPlayer>();
    // The path "Jaws" is the child's name. The jaws turn by 25 degrees and are back after one
    // second.
    snip.AddClip(AnimationClip("Snip").Rotation("Jaws", {{0, {0, 0, 0}}, {0.5f, {0, 0, 25}}, {1, {0, 0, 0}}}).Share());

    // The labels by the caps follow the roles that the bomb gave its wires when it started.
    for (int index = 0; index < 4; ++index) {
        // The label stands at z 0.2165, just in front of the strip, whose face lies at 0.19 +
        // 0.025 = 0.215. Its x repeats the formula of the caps.
        Object& tag =
            root.AddChild("Terminal" + std::to_string(index), {-0.105f + 0.07f * float(index), -0.118f, 0.2165f});
        tag.SetLocalEuler({0, 180, 0});
        tag.Add<WorldText>("", 0.017f).color = Color::Hex(0xF2F4FA);
    }
    // A copy, so the pairing of wires and labels holds even if the bomb's own list changes later.
    std::vector<Ref<Object>> wires = bomb.wires;
    Follow::On(root, [&root, wires] {
        for (std::size_t index = 0; index < wires.size(); ++index) {
            // The result is used without a test, so every wire needs a child of this name with a
            // WorldText.
            auto* label = root.FindChild("Terminal" + std::to_string(index))->Get<WorldText>();
            // A wire that no longer exists is skipped, and its label keeps the last text.
            if (!wires[index]) continue;
            const std::string& role = wires[index]->name;
            // A name that is none of the three roles gives a dash. That covers a wire without a
            // special role, and also "Wire0" before the bomb has dealt the roles.
            label->text = role == "winWire" ? "SAFE" : role == "failWire" ? "FIRE" : role == "timerWire" ? "FAST" : "-";
        }
    });

    bomb.timeLeft = 60;
    // A deliberate turn of two fingers or of the mouse stays well under this; only a jerk or a shake goes over.
    bomb.rotateFailSpeed = 12;
    // Both descriptions quote the word SAFE from the labels above, so the three have to change
    // together.
    bomb.description = "Point at the wire whose cap reads SAFE and hold the left button to cut it. Hold the right "
                       "button and move slowly to turn the bomb.";
    bomb.descriptionMobile =
        "Touch the wire whose cap reads SAFE and hold to cut it. Drag two fingers slowly to turn the bomb.";
    bomb.soundCut = ClipOf(Sound::WireCut);
    bomb.soundBeep = ClipOf(Sound::Beep);
    bomb.soundFail = ClipOf(Sound::Explosion);
    bomb.soundUnlock = ClipOf(Sound::Success);
    bomb.overlaySkin.fontSize = 20;
    bomb.abortRect = {24, 136, 180, 76};
    BuildBombOverlay(stage.overlay, bomb);
    FinishStage(root);
}

} // namespace

Template SafeLockTemplate() { return {"DialSafe", StageSafe}; }
Template BombLockTemplate() { return {"TimeBomb", StageBomb}; }

// Difficulty matters for the panel alone, where it is passed on as the layout and so has to lie
// from 1 to `kPanelLayouts`. The other three close-ups ignore it.
Template LockTemplate(const LockPlan& plan) {
    switch (plan.kind) {
    case LockKind::Pin: return PinLockTemplate();
    case LockKind::Panel: return PanelLockTemplate(plan.difficulty);
    case LockKind::Safe: return SafeLockTemplate();
    case LockKind::Bomb: return BombLockTemplate();
    }
    // Reached when `kind` holds a value outside the enum. Without a default case, compilers can
    // warn when a new kind is not handled above.
    return PinLockTemplate();
}

} // namespace magpie::lockables
