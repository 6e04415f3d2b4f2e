/*
 * Puts together a small room with a thief, one lockable thing, a camera and an unlock button. The
 * plan passes through one choice that tests the two special difficulties first and the lock kind
 * after them, and gives back the finished lock. That lock's callbacks then drive the rest: opening
 * it swings the door on the benches that have one, and its container hides and restores the
 * controls. The scene list at the end pairs names with the plans and toolkits that lead to each
 * branch.
 */
#include "content/locks/LockBench.h"

#include "content/ads/AdObjects.h"
#include "content/art/MeshBuilder.h"
#include "content/art/people/Person.h"
#include "content/art/people/PersonLook.h"
#include "content/framework/FrameworkObjects.h"
#include "content/sound/Sounds.h"
#include "content/ui/Widgets.h"
#include "content/world/Doors.h"
#include "engine/Core.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "heist/player/PlayerSpawner.h"
#include "locks/PKContainer.h"

namespace magpie::lockables {
namespace {

// Benches of other furniture with the same locks, told apart by a difficulty that no lock has.
constexpr int kDrawerBench = 11, kVaultBench = 12;

// The floor's top lies at y = 0, where the thief is placed: the collider is 0.1 thick and centred
// at -0.05. Only the floor gets a collider here; the walls are just drawn. There is no wall on the
// negative z side, where the camera stands. The mesh is static, so further benches share it.
void BuildRoom(Object& root) {
    static const MeshPtr room = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x8A7A66, Finish::Planks).Block({0, -0.1f, 0}, {8, 0.1f, 8});
        b.Paint(0x5A6478, Finish::Wallpaper).Box({0, 1.6f, 3.1f}, {8, 3.2f, 0.2f});
        b.Paint(0x4A5266, Finish::Wallpaper)
            .Box({-3.1f, 1.6f, 0}, {0.2f, 3.2f, 8})
            .Box({3.1f, 1.6f, 0}, {0.2f, 3.2f, 8});
        b.Paint(0x3A3226).Box({0, 0.06f, 3.0f}, {8, 0.12f, 0.04f});
    });
    Object& shell = root.AddChild("Room");
    auto& shown = ShowMesh(shell, room);
    shown.isStatic = true;
    shell.Add<BoxCollider>(Vec3{8, 0.1f, 8}, Vec3{0, -0.05f, 0});
    auto& lamp = root.AddChild("Lamp", {0.8f, 2.8f, 1.2f}).Add<Light>(Color{1, 0.82f, 0.6f}, 7, 1.2f);
    lamp.halo = 0.2f;
}

// The tools are given before the spawner gets the player as its only entry, so the figure it is
// handed is already equipped.
Object& BuildThief(Object& root, Toolkit tools) {
    Object& player = root.AddChild("Player", {0, 0, 0});
    player.tag = "Player";
    player.SetLayer(layers::kPlayer);
    player.Add<CharacterController>();
    people::BuildPerson(player.AddChild("Figure"), people::Thief(0));
    GiveTools(player, tools);
    auto& spawner = root.AddChild("Spawner").Add<DevArchitecture::PlayerSpawner>();
    spawner.playerObject = {player};
    spawner.testMode = true;
    return player;
}

} // namespace

void BuildLockBench(LockPlan plan, Toolkit tools) {
    content::EnsureAds();
    AddSoundManager(nullptr);
    Object& root = Object::Create("LockBench");
    BuildRoom(root);
    BuildThief(root, tools);
    // The lambda runs at once, so each branch can return early and the lock can still be const.
    const Lockable lock = [&] {
        // These two tests must precede the switch: a plan of {Pin, 11} would otherwise end as an
        // ordinary pin door. Both branches pass on a fresh plan with only the kind, so 11 and 12
        // never reach a lock.
        if (plan.difficulty == kDrawerBench) return BuildDrawerChest(root, {0, 0, 1.4f}, 180, {LockKind::Pin});
        if (plan.difficulty == kVaultBench) {
            world::Doorway vault{.id = "vault", .position = {0, 0, 1.5f}, .yaw = 180, .width = 1.4f, .height = 2.3f};
            vault.leaf = world::Leaf::Vault;
            const world::Door door = world::BuildDoor(root, vault);
            Lockable safe = LockDoor(door, {LockKind::Safe});
            Ref<Object> hinge = door.hinge;
            // The handler outlives this block, so it holds its own reference to the hinge and
            // tests it before turning it.
            safe.onOpened.Add(root, [hinge] {
                if (hinge) hinge->SetLocalEuler({0, world::Door::kOpenYaw, 0});
            });
            return safe;
        }
        switch (plan.kind) {
        case LockKind::Panel: {
            // A cabinet hangs on a wall: a pillar stands behind this one.
            static const MeshPtr pillar = MeshBuilder::Deferred([](MeshBuilder& b) {
                b.Paint(0x5A6478, Finish::Wallpaper).Block({}, {1.4f, 3.2f, 0.3f});
            });
            // The pillar's front face is at z = 1.85 - 0.15 = 1.7, which is 0.18 behind the
            // cabinet's position at 1.52.
            Object& wall = root.AddChild("Pillar", {0, 0, 1.85f});
            ShowMesh(wall, pillar).isStatic = true;
            wall.Add<BoxCollider>(Vec3{1.4f, 3.2f, 0.3f}, Vec3{0, 1.6f, 0});
            return BuildElectricalPanel(root, {0, 0, 1.52f}, 180, plan);
        }
        case LockKind::Safe: return BuildSafe(root, {0, 0, 1.5f}, 180, plan);
        case LockKind::Bomb: return BuildBomb(root, {0, 0, 1.3f}, 180, plan);
        // A pin lock needs a door to sit in, which is built below the switch.
        case LockKind::Pin: break;
        }
        world::Doorway doorway{.id = "bench", .position = {0, 0, 1.4f}, .yaw = 180, .width = 1.0f, .height = 2.2f};
        const world::Door door = world::BuildDoor(root, doorway);
        Lockable pinned = LockDoor(door, plan);
        Ref<Object> hinge = door.hinge;
        pinned.onOpened.Add(root, [hinge] {
            if (hinge) hinge->SetLocalEuler({0, world::Door::kOpenYaw, 0});
        });
        BuildSparePicks(root, {-1.2f, 0, 0.6f});
        return pinned;
    }();

    // Stands to the right of the thief and behind him, aimed at z = 1.4, close to where the
    // benches place their locks (1.3 to 1.52).
    Object& eye = root.AddChild("Camera", {1.7f, 1.8f, -1.6f});
    eye.tag = std::string(Camera::kMainTag);
    eye.LookAt({0, 1.0f, 1.4f});
    eye.Add<Camera>().fieldOfView = 55;

    // A level hides its controls while a lock is on screen; the bench has no level flow to do it.
    Object& controls = ui::ScreenCanvas("Controls", theme::order::kControls);
    BuildUnlockButton(controls).SetActive(true);
    Ref<Object> shown = controls;
    // The whole canvas is switched, so whatever else is put under it hides and returns with the
    // button.
    lock.container.openCalls.Add(controls, [shown] { shown->SetActive(false); });
    lock.container.closeCalls.Add(controls, [shown] { shown->SetActive(true); });
}

std::vector<BenchScene> BenchScenes() {
    // Fields left out take their defaults, so most scenes use the standard toolkit. The name plays
    // no part in the choice: "LockBenchDrawer" gets its chest through difficulty 11.
    return {{"LockBenchPin", {LockKind::Pin}},
            {"LockBenchPanel", {LockKind::Panel, 1}},
            {"LockBenchPanel2", {LockKind::Panel, 2}},
            {"LockBenchPanel3", {LockKind::Panel, 3}},
            {"LockBenchSafe", {LockKind::Safe}},
            {"LockBenchBomb", {LockKind::Bomb}},
            {"LockBenchDrawer", {LockKind::Pin, kDrawerBench}},
            {"LockBenchVault", {LockKind::Safe, kVaultBench}},
            {"LockBenchLastPick", {LockKind::Pin}, {.picks = 1}},
            {"LockBenchNoTools", {LockKind::Safe}, {.picks = 0, .safeTools = false, .bombTools = false}}};
}

} // namespace magpie::lockables
