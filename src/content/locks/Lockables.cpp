/*
 * Puts locks into a level: it reads a lock's plan from JSON, builds the objects that can be locked
 * and hands out the tools to open them. MakeLockable is the shared core, which hangs a badge, a
 * trigger and a container with the matching close-up on an object. When the close-up succeeds, the
 * container's call passes once through LockableState, reveals the contents, hides the badge and
 * raises `onOpened`. The builders attach their own movement or lamp to that event, except for the
 * door, whose leaf goes to the container directly.
 */
#include "content/locks/Lockables.h"

#include "content/art/MeshBuilder.h"
#include "content/locks/LockParts.h"
#include "content/locks/LockStages.h"
#include "content/sound/Sounds.h"
#include "content/ui/HudControls.h"
#include "content/ui/Icons.h"
#include "content/world/Doors.h"
#include "engine/Core.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Json.h"
#include "engine/ui/Button.h"
#include "heist/Switching.h"
#include "kits/touch/TouchControls.h"
#include "kits/tween/Tweens.h"
#include "locks/LockSystem.h"
#include "locks/PKContainer.h"
#include "locks/PKInventory.h"

namespace magpie::lockables {
namespace {

using PKToolkit::PKContainer;
using namespace stage;

/// Where a lockable keeps what it tells its level.
class LockableState final : public Component {
public:
    // Lives in a component on the locked object, so listeners can be added for as long as that
    // object exists, long after MakeLockable has returned.
    EventList<> onOpened;
    // Set on the first success and not cleared here, which makes opening happen once.
    bool opened = false;
};

const MeshPtr& Badge() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0xFFB627).Box({0, 0, 0}, {0.16f, 0.13f, 0.04f}, 0.015f);
        b.Paint(0xFFD27A).Smooth().Torus({0, 0.075f, 0}, 0.05f, 0.012f, 14, 5).Smooth(false);
        b.Paint(0x3A2A10).Cylinder({0, 0.0f, 0.018f}, 0.018f, 0.006f, 10);
    });
    return mesh;
}

// A fallback for an empty caption. The builders below pass their own, so it serves callers that
// use MakeLockable directly.
const char* CaptionOf(LockKind kind) {
    switch (kind) {
    case LockKind::Pin: return "Locked";
    case LockKind::Panel: return "Wired shut";
    case LockKind::Safe: return "Combination lock";
    case LockKind::Bomb: return "Armed bomb";
    }
    return "Locked";
}

} // namespace

// Accepts a bare name such as "pin", or a record such as {"kind": "panel", "difficulty": 2}. A
// bare name keeps the plan's default difficulty.
LockPlan ReadLock(const Json& lock) {
    static const std::pair<std::string_view, LockKind> kKinds[]{
        {"pin", LockKind::Pin}, {"panel", LockKind::Panel}, {"safe", LockKind::Safe}, {"bomb", LockKind::Bomb}};
    LockPlan plan;
    const Json kind = lock.IsRecord() ? lock["kind"] : lock;
    const std::string name = kind.String();
    const auto found = std::ranges::find(kKinds, name, [](const auto& entry) { return entry.first; });
    // The next statement reads through `found`, so this relies on `Fail` not returning.
    if (found == std::end(kKinds)) kind.Fail("a lock is \"pin\", \"panel\", \"safe\" or \"bomb\"");
    plan.kind = found->second;
    if (lock.IsRecord()) {
        lock.AllowOnly({"kind", "difficulty"});
        const Json difficulty = lock["difficulty"];
        // A record without a difficulty counts as 1. The check below reports a bad number at the
        // difficulty itself, so the message points to the right place in the level.
        plan.difficulty = difficulty.Int(1);
        if (plan.difficulty < 1 || plan.difficulty > LockPlan::kHardest)
            difficulty.Fail("a difficulty runs from 1 to " + std::to_string(LockPlan::kHardest));
    }
    return plan;
}

// Makes an object lockable. `reach` is half the trigger's width and depth, `ahead` shifts the
// trigger along the object's z axis, and `badgeAt` is local to the object.
Lockable MakeLockable(Object& object, LockPlan plan, std::string caption, Vec3 badgeAt, Vec2 reach, float ahead) {
    auto& state = object.GetOrAdd<LockableState>();
    Object& holder = object.AddChild("Lock", badgeAt);
    // A child of the holder, so that the badge can be switched off while the container beside it
    // keeps working.
    Object& badge = holder.AddChild("Badge");
    auto& shown = badge.Add<MeshRenderer>(Badge(), MakeMaterial({.rimColor = Color::Hex(0xFFD27A), .rimExponent = 4}));
    shown.OwnMaterial();
    auto& spin = badge.Add<ClipPlayer>();
    // The clip sets the badge's local position outright, starting from zero. The place in the
    // world has to come from the holder, or the bobbing would pull the badge to the object's
    // origin.
    spin.AddClip(AnimationClip("Bob", Wrap::PingPong).Position("", {{0, {0, 0, 0}}, {1.2f, {0, 0.05f, 0}}}).Share());
    spin.playOnEnable = true;

    auto& container = holder.Add<PKContainer>();
    container.lockObj = LockTemplate(plan);
    container.lockedCaption = caption.empty() ? CaptionOf(plan.kind) : std::move(caption);
    container.unlockedCaption = "";
    container.soundLocked = ClipOf(Sound::Denied);
    container.soundActivate = ClipOf(Sound::DoorOpen);
    container.ispanel = plan.kind == LockKind::Panel;
    container.showLockImageHint = true;
    // The collider sits on the holder, so `badgeAt` is subtracted to place it relative to the
    // object. For the drawer chest the centre comes out at {0, 1.2, 1.05} and the size at 1.8 by
    // 2.4 by 2.6: from the floor to 2.4, and from 0.25 behind the chest's centre to 2.35 in front.
    auto& trigger = holder.Add<BoxCollider>(Vec3{2 * reach.x, 2.4f, 2 * reach.y}, Vec3{0, 1.2f, ahead} - badgeAt);
    trigger.isTrigger = true;

    Object* inside = nullptr;
    // Safe and pin locks guard contents; for a panel or a bomb `inside` stays null, and callers
    // must expect that. What is placed under it remains hidden until the lock opens.
    if (plan.kind == LockKind::Safe || plan.kind == LockKind::Pin) {
        inside = &object.AddChild("Inside");
        inside->SetActive(false);
    }
    Ref<Object> contents = inside;
    Ref<Object> marker = badge;
    container.SuccessCalls.Add(state, [&state, contents, marker] {
        if (state.opened) return;
        // Set before anything else happens, so a listener that triggers success again returns at
        // the test above.
        state.opened = true;
        magpie::Switch(contents, true);
        magpie::Switch(marker, false);
        // Comes last, so listeners find the contents already shown and the badge gone.
        state.onOpened.Invoke();
    });
    return {object, container, state.onOpened, inside};
}

namespace {

/// Gives a lock its level record, which starts at the difficulty of the level's plan.
template <class Level>
void RecordLevel(const Lockable& lock, LockPlan plan) {
    // The record joins the container on the holder, not on the locked object itself. In these
    // builders, doors and safes get one.
    auto& level = lock.container.Owner().Add<Level>();
    level.baseLevel = level.currentLevel = plan.difficulty;
}

/// Turns a door on its hinge, the way a hand pulls it, once the lock is open.
void SwingOpen(const Lockable& lock, Object& hinge, float degrees, float seconds) {
    // The listener belongs to the hinge and also tests its reference, so a hinge that has been
    // removed is left alone.
    lock.onOpened.Add(hinge, [swing = Ref<Object>{hinge}, degrees, seconds] {
        if (swing) Tweens::LocalRotate(*swing, {0, -degrees, 0}, seconds);
    });
}

} // namespace

Lockable LockDoor(const world::Door& door, LockPlan plan) {
    // The badge hangs by the handle; the trigger reaches through the door to both sides.
    Object& root = door.root;
    const Vec3 handle{0.35f, 1.15f, 0.2f};
    Lockable lock = MakeLockable(root, plan, "Locked Door", handle, {0.9f, 1.3f}, 0);
    // The container gets the leaf itself, so unlike the safe and the panel a door needs no
    // SwingOpen.
    lock.container.door = door.leaf;
    RecordLevel<DevArchitecture::DoorLock>(lock, plan);
    return lock;
}

// Needs a safe or pin plan, because the contents are placed through `inside`, which is null for
// the other kinds.
Lockable BuildSafe(Object& parent, Vec3 position, float yaw, LockPlan plan) {
    Object& root = parent.AddChild("Safe", position);
    root.SetLocalEuler({0, yaw, 0});
    static const MeshPtr body = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x26332E).Block({0, 0, -0.05f}, {1.0f, 1.1f, 0.7f}, 0.03f);
        b.Paint(0x1A1F2A).Box({0, 0.55f, 0.31f}, {0.86f, 0.96f, 0.02f});
        b.Paint(0x5A4630, Finish::Planks).Box({0, 0.45f, -0.05f}, {0.8f, 0.02f, 0.6f});
    });
    static const MeshPtr door = MeshBuilder::Deferred([](MeshBuilder& b) {
        // Drawn from x 0 to 0.86, so the origin is the hinged edge. With the hinge at -0.43 the
        // closed door spans -0.43 to 0.43.
        b.Paint(0x33473F).Box({0.43f, 0, 0.03f}, {0.86f, 0.96f, 0.06f}, 0.015f);
        b.Paint(0xC9A046).Smooth();
        {
            const auto dial = b.At({0.3f, 0.05f, 0.06f}, {90, 0, 0});
            b.Cylinder({}, 0.1f, 0.03f, 24);
        }
        {
            const auto wheel = b.At({0.62f, 0.0f, 0.1f});
            b.Paint(0xB8C0CC).Around(
                3,
                [&] {
                    b.Rod({}, {0, 0.1f, 0}, 0.012f, 6);
                },
                kForward);
        }
        b.Smooth(false);
    });
    ShowMesh(root.AddChild("Body"), body);
    root.Add<BoxCollider>(Vec3{1.0f, 1.1f, 0.8f}, Vec3{0, 0.55f, 0});
    Object& hinge = root.AddChild("Hinge", {-0.43f, 0.55f, 0.33f});
    ShowMesh(hinge.AddChild("Door"), door);
    Lockable lock = MakeLockable(root, plan, "Safe", {0, 1.25f, 0.3f}, {0.8f, 1.4f}, 1.2f);
    SwingOpen(lock, hinge, 100, 1.2f);
    RecordLevel<DevArchitecture::SafeLock>(lock, plan);
    // On the lip of the shelf, where it can be seen and reached past the swung door.
    lock.inside->SetLocalPosition({0, 0.5f, 0.47f});
    return lock;
}

// Like the safe, this needs a plan that has an `inside`. The body shows two fixed drawer fronts,
// and the third, on top, is an object of its own that can slide.
Lockable BuildDrawerChest(Object& parent, Vec3 position, float yaw, LockPlan plan) {
    Object& root = parent.AddChild("DrawerChest", position);
    root.SetLocalEuler({0, yaw, 0});
    static const MeshPtr body = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x6E4630, Finish::Planks).Block({}, {1.2f, 0.9f, 0.6f}, 0.02f);
        b.Paint(0x5A3826).Box({0, 0.9f, 0}, {1.26f, 0.04f, 0.64f}, 0.01f);
        for (const float y : {0.18f, 0.46f}) b.Paint(0x7E5438).Box({0, y, 0.3f}, {1.1f, 0.24f, 0.02f}, 0.01f);
        b.Paint(kBrass);
        for (const float y : {0.18f, 0.46f}) b.Box({0, y, 0.32f}, {0.16f, 0.03f, 0.03f}, 0.006f);
    });
    static const MeshPtr drawer = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x7E5438).Box({0, 0, 0}, {1.1f, 0.24f, 0.03f}, 0.01f);
        // The tray reaches 0.53 behind the front and stays hidden in the body until the drawer
        // slides out.
        b.Paint(0x4A2E1C).Box({0, -0.02f, -0.27f}, {1.04f, 0.18f, 0.52f});
        b.Paint(kBrass)
            .Box({0, 0, 0.025f}, {0.16f, 0.03f, 0.03f}, 0.006f)
            .Box({0, 0.07f, 0.02f}, {0.04f, 0.05f, 0.01f});
    });
    ShowMesh(root.AddChild("Body"), body);
    root.Add<BoxCollider>(Vec3{1.2f, 0.9f, 0.6f}, Vec3{0, 0.45f, 0});
    Object& top = root.AddChild("TopDrawer", {0, 0.74f, 0.31f});
    ShowMesh(top, drawer);
    Lockable lock = MakeLockable(root, plan, "Locked drawer", {0, 1.15f, 0.25f}, {0.9f, 1.3f}, 1.05f);
    Ref<Object> slide = top;
    lock.onOpened.Add(root, [slide] {
        // The target is worked out on opening, from where the drawer is then: 0.31 + 0.4 = 0.71.
        if (slide) Tweens::LocalMove(*slide, slide->LocalPosition() + Vec3{0, 0, 0.4f}, 0.6f);
    });
    // The contents do not ride on the drawer. They wait where it will stop: the open tray spans z
    // 0.18 to 0.7, and 0.5 lies within it.
    lock.inside->SetLocalPosition({0, 0.78f, 0.5f});
    return lock;
}

Lockable BuildElectricalPanel(Object& parent, Vec3 position, float yaw, LockPlan plan) {
    Object& root = parent.AddChild("ElectricalPanel", position);
    root.SetLocalEuler({0, yaw, 0});
    static const MeshPtr body = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x6C7890, Finish::Metal).Block({0, 0.7f, 0}, {0.9f, 1.1f, 0.35f}, 0.02f);
        b.Paint(0x2A3142).Box({0, 1.25f, 0.1f}, {0.8f, 0.95f, 0.2f});
        b.Paint(0xFFB627).Box({0, 1.55f, 0.178f}, {0.3f, 0.16f, 0.004f});
        b.Paint(0x141A2E).Taper({0, 1.5f, 0.181f}, {0.12f, 0.002f}, {0, 0.002f}, 0.1f);
    });
    static const MeshPtr door = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x7E8AA2, Finish::Metal).Box({0.42f, 0, 0.01f}, {0.84f, 1.04f, 0.03f}, 0.01f);
        b.Paint(0x2A3142).Box({0.75f, 0, 0.035f}, {0.04f, 0.16f, 0.03f}, 0.008f);
    });
    ShowMesh(root.AddChild("Body"), body);
    root.Add<BoxCollider>(Vec3{0.9f, 1.1f, 0.35f}, Vec3{0, 1.25f, 0});
    // The door's mesh starts at its hinged edge, as on the safe, so this sits at half its width of
    // 0.84 to the side.
    Object& hinge = root.AddChild("Hinge", {-0.42f, 1.25f, 0.19f});
    ShowMesh(hinge.AddChild("Door"), door);
    Lockable lock = MakeLockable(root, plan, "Electrical panel", {0, 1.95f, 0.2f}, {0.8f, 1.3f}, 1.0f);
    SwingOpen(lock, hinge, 110, 1.0f);
    return lock;
}

Lockable BuildBomb(Object& parent, Vec3 position, float yaw, LockPlan plan) {
    Object& root = parent.AddChild("BombCrate", position);
    root.SetLocalEuler({0, yaw, 0});
    static const MeshPtr crate = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x8A6A44, Finish::Planks).Block({}, {0.8f, 0.8f, 0.8f}, 0.02f);
        b.Paint(0x5A4630);
        for (const float y : {0.1f, 0.7f}) b.Box({0, y, 0}, {0.84f, 0.08f, 0.84f});
        b.Smooth();
        for (int stick = 0; stick < 4; ++stick) {
            // The sticks rest on the crate: 0.835 less the radius of 0.034 is 0.801, just above
            // the top at 0.8.
            const auto lying = b.At({-0.105f + 0.07f * float(stick), 0.835f, -0.13f}, {90, 0, 0});
            b.Paint(0xC8402E).Cylinder({}, 0.034f, 0.26f, 12);
        }
        b.Smooth(false);
        b.Paint(0x1C1F26).Box({0, 0.9f, 0}, {0.26f, 0.08f, 0.16f}, 0.01f);
    });
    ShowMesh(root.AddChild("Crate"), crate);
    root.Add<BoxCollider>(Vec3{0.8f, 0.95f, 0.8f}, Vec3{0, 0.475f, 0});
    Object& lamp = root.AddChild("Beeper", {0.1f, 0.95f, 0.05f});
    auto& bulb =
        lamp.Add<MeshRenderer>(MeshBuilder::Deferred([](MeshBuilder& b) { b.Paint(0xFFFFFF).Sphere({}, 0.02f, 8); }),
                               MakeMaterial({.shader = Shader::SelfLit, .color = Color::Hex(0xE5484D)}));
    // With no shift ahead and a reach of 1 both ways, the bomb can be approached from any side.
    Lockable lock = MakeLockable(root, plan, "Armed bomb", {0, 1.3f, 0}, {1.0f, 1.0f}, 0);
    // Turns the lamp green on a material of its own, so other bombs keep their red. The listener
    // is tied to the bulb because it holds a plain reference to it.
    lock.onOpened.Add(bulb, [&bulb] { bulb.OwnMaterial()->color = Color::Hex(0x3DD68C); });
    return lock;
}

Object& BuildSparePicks(Object& parent, Vec3 position, int count) {
    Object& root = parent.AddChild("SparePicks", position);
    static const MeshPtr tin = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x33416F).Box({0, 0.015f, 0}, {0.16f, 0.03f, 0.1f}, 0.008f);
        b.Paint(0xFFB627).Box({0, 0.031f, 0}, {0.12f, 0.002f, 0.06f});
        b.Paint(0x2A2E38).Smooth();
        for (const float x : {-0.03f, 0.0f, 0.03f}) b.Rod({x, 0.035f, -0.04f}, {x + 0.01f, 0.035f, 0.05f}, 0.003f, 5);
        b.Smooth(false);
    });
    Object& model = root.AddChild("Tin", {0, 0.05f, 0});
    ShowMesh(model, tin);
    auto& bob = model.Add<ClipPlayer>();
    // Starts and ends at the same height and after one full turn, so the loop has no visible jump.
    // Its first key repeats the model's height of 0.05.
    bob.AddClip(AnimationClip("Hover", Wrap::Loop)
                    .Position("", {{0, {0, 0.05f, 0}}, {1, {0, 0.12f, 0}}, {2, {0, 0.05f, 0}}})
                    .Rotation("", {{0, {0, 0, 0}}, {2, {0, 360, 0}}})
                    .Share());
    bob.playOnEnable = true;
    auto& glow = root.AddChild("Glow", {0, 0.3f, 0}).Add<Light>(Color::Hex(0xFFB627), 1.5f, 0.8f);
    // The pickup is destroyed when taken, and a baked light would leave its glow behind.
    glow.baked = false;
    auto& pickup = root.Add<PKToolkit::PKPickup>();
    // Has to match the key in GiveTools, or the picks found would be counted apart from those the
    // player starts with.
    pickup.pickupName = "lockpicks";
    pickup.count = count;
    pickup.destroyOnPickup = true;
    root.Add<SphereCollider>(0.6f, Vec3{0, 0.5f, 0}).isTrigger = true;
    return root;
}

// Sets the whole inventory and does not add to it, so a later call discards picks gathered since.
// Tools that are not owned are listed with a count of 0.
void GiveTools(Object& player, Toolkit tools) {
    auto& inventory = player.GetOrAdd<PKToolkit::PKInventory>();
    inventory.inventory = {{"lockpicks", tools.picks},
                           {"safecracking tools", tools.safeTools ? 1 : 0},
                           {"bomb defusal set", tools.bombTools ? 1 : 0}};
}

Object& BuildUnlockButton(Object& controlCanvas) {
    TouchButton& button = ui::OfferButton(controlCanvas, "Interact", icons::kLock, "Unlock", ui::ActionSlot(3));
    // Starts hidden; the returned object is what the caller switches on when there is something to
    // unlock.
    button.Owner().SetActive(false);
    return button.Owner();
}

} // namespace magpie::lockables
