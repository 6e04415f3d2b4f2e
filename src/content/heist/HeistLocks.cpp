// Turns the locks of a level file into doors, furniture and vault doors, and ties them to the level's targets.

#include "content/heist/HeistLocks.h"

#include "content/art/MeshBuilder.h"
#include "content/economy/EconomyObjects.h"
#include "content/sound/Sounds.h"
#include "content/ui/HudControls.h"
#include "content/ui/Icons.h"
#include "content/world/Doors.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "heist/Switching.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/missions/Doors.h"
#include "heist/missions/Explosives.h"
#include "kits/touch/TouchControls.h"
#include "kits/tween/Tweens.h"
#include "locks/PKContainer.h"

namespace magpie::content {
namespace {

constexpr int kVaultColumns = 3, kVaultRows = 3;

/// What a lock keeps for the targets that wait on it.
class LockOpenedFlag final : public Component {
public:
    EventList<> onOpened;
    bool opened = false;
};

/// A target that is reached by opening a lock. It may have been opened before its turn came.
class LockGoal final : public Component {
public:
    Ref<LockOpenedFlag> lock;

    void OnUpdate() override {
        GamePlayManager* level = GamePlayManager::instance.Get();
        if (lock && lock->opened && level && level->CurrentTarget().Get() == &Owner()) level->GetNextTarget();
    }
};

/// The charge spot in front of a vault door: it offers to plant the charge, which blows the door in.
class VaultCharge final : public Component {
public:
    Ref<VaultDoorHandler> vault;
    Ref<NavGate> gate;
    Ref<LockOpenedFlag> flag;
    Ref<Object> button;
    Ref<AudioSource> bang;
    bool planted = false;

    void OnStart() override {
        GamePlayManager* level = GamePlayManager::instance.Get();
        if (!level || !level->controlCanvas) return;
        TouchButton& plant =
            ui::OfferButton(*level->controlCanvas, "PlantCharge", icons::kBomb, "Plant charge", ui::ActionSlot(3));
        plant.onClick.Add(*this, &VaultCharge::Plant);
        button = plant.Owner();
        button->SetActive(false);
    }

    void OnTriggerEnter(Collider& other) override {
        if (IsPlayer(other) && !planted) Switch(button, true);
    }
    void OnTriggerExit(Collider& other) override {
        if (IsPlayer(other)) Switch(button, false);
    }

    void Plant() {
        if (planted || !vault) return;
        planted = true;
        Switch(button, false);
        vault->InvokeBlastVault();
        Schedule("Blast", vault->timeToBlast, [this] {
            if (bang) bang->Play();
            // The charge went with the door.
            Switch(vault ? vault->explosionBombObject : nullptr, false);
            if (gate) gate->blocked = false;
            if (flag) {
                flag->opened = true;
                flag->onOpened.Invoke();
            }
        });
        // The flash dies down soon after.
        Schedule("Flash", vault->timeToBlast + 0.5f,
                 [this] { Switch(vault ? vault->explosionObject : nullptr, false); });
    }
};

LockOpenedFlag& FlagOn(Object& root, EventList<>& opened) {
    auto& flag = root.GetOrAdd<LockOpenedFlag>();
    opened.Add(flag, [&flag] {
        flag.opened = true;
        flag.onOpened.Invoke();
    });
    return flag;
}

BuiltLock BuildVault(const world::Place& place, const LevelLock& plan) {
    const world::Doorway& doorway = place.DoorwayNamed(plan.at);
    // The charge spot shares the door's name: "Vault door X" and "Charge spot X".
    Object& root = place.Root().AddChild(fmt::format("Vault door {}", plan.id), doorway.position);
    root.SetLocalEuler({0, doorway.yaw, 0});
    // Routes lead through once it has been blown open.
    auto& gate = root.Add<NavGate>(true);
    auto& vault = root.Add<VaultDoorHandler>();
    vault.force = 420;
    vault.radious = 0; // The pieces are thrown however far they are from the blast.
    vault.timeToBlast = plan.charge;

    // Steel plates, riveted together, each a body of its own for the blast to throw.
    const Vec2 plate{doorway.width / kVaultColumns, doorway.height / kVaultRows};
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x7C8590, Finish::Metal).Box({}, {1, 1, 1}, 0.02f);
        b.Paint(0x4E555E).Box({0, 0, 0.5f}, {0.8f, 0.8f, 0.04f});
    });
    for (int row = 0; row < kVaultRows; ++row)
        for (int column = 0; column < kVaultColumns; ++column) {
            const Vec3 at{(float(column) - float(kVaultColumns - 1) / 2) * plate.x, (float(row) + 0.5f) * plate.y, 0};
            Object& piece = root.AddChild(fmt::format("Plate {}", row * kVaultColumns + column + 1), at);
            piece.SetLocalScale({plate.x - 0.02f, plate.y - 0.02f, 0.22f});
            ShowMesh(piece, mesh);
            piece.Add<BoxCollider>(Vec3{1});
            auto& body = piece.Add<RigidBody>();
            body.isKinematic = true;
            body.mass = 2;
        }

    // The charge, stuck to the door's front, blinking red until it goes off.
    static const MeshPtr charge = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0xC8402E)
            .Box({-0.06f, 0, 0}, {0.1f, 0.3f, 0.08f}, 0.01f)
            .Box({0.06f, 0, 0}, {0.1f, 0.3f, 0.08f}, 0.01f);
        b.Paint(0x1C1F26).Box({0, 0.05f, 0.05f}, {0.2f, 0.08f, 0.03f});
        b.Glow(0xE5484D).Sphere({0.05f, 0.05f, 0.07f}, 0.015f);
    });
    Object& bomb = root.AddChild("Charge", {0, 1.2f, 0.16f});
    ShowMesh(bomb, charge);
    bomb.Add<Light>(Color::Hex(0xE5484D), 1.5f, 0.8f).baked = false;
    bomb.SetActive(false);
    vault.explosionBombObject = bomb;
    Object& flash = root.AddChild("Flash", {0, 1.2f, 0.8f});
    auto& light = flash.Add<Light>(Color::Hex(0xFFB040), 9, 3);
    light.baked = false;
    light.halo = 0.8f;
    flash.SetActive(false);
    vault.explosionObject = flash;

    // Beside the door rather than under it: what lies under the gate is barred to routes until the blast.
    Object& spot =
        place.Root().AddChild(fmt::format("Charge spot {}", plan.id), doorway.position + doorway.Front() * 1.1f);
    spot.SetLocalEuler({0, doorway.yaw, 0});
    spot.SetLayer(layers::kIgnoreRaycast);
    spot.Add<BoxCollider>(Vec3{doorway.width + 0.6f, 2.4f, 1.6f}, Vec3{0, 1.2f, 0}).isTrigger = true;
    auto& offer = spot.Add<VaultCharge>();
    offer.vault = vault;
    offer.gate = gate;
    auto& bang = spot.Add<AudioSource>();
    bang.clip = ClipOf(Sound::Explosion);
    bang.positional = true;
    bang.maxDistance = 40;
    offer.bang = bang;
    auto& flag = root.Add<LockOpenedFlag>();
    offer.flag = flag;
    return {root, flag.onOpened, nullptr, doorway.position + kUp * 1.2f + doorway.Front() * 0.3f};
}

} // namespace

BuiltLock BuildLevelLock(const world::Place& place, const LevelLock& plan) {
    using Thing = LevelLock::Thing;
    Object& root = place.Root();
    if (plan.thing == Thing::Vault) return BuildVault(place, plan);
    if (plan.thing == Thing::Door) {
        const world::Door door = world::BuildDoor(root, place.DoorwayNamed(plan.at));
        // Routes lead through it once it has opened. The gate is on the hinge, so that the lock's trigger, which
        // reaches out to both sides, stays walkable ground.
        auto& gate = door.hinge.Add<NavGate>(true);
        const lockables::Lockable lock = lockables::LockDoor(door, plan.lock);
        Ref<Object> hinge = door.hinge;
        Ref<NavGate> way = gate;
        lock.onOpened.Add(door.root, [hinge, way] {
            if (hinge) Tweens::LocalRotate(*hinge, {0, world::Door::kOpenYaw, 0}, 0.9f);
            if (way) way->blocked = false;
        });
        return {door.root, FlagOn(door.root, lock.onOpened).onOpened, nullptr, lock.container.Owner().Position()};
    }
    const Vec3 at = Flat(place.Point(plan.at));
    const lockables::Lockable lock = [&] {
        switch (plan.thing) {
        case Thing::Safe: return lockables::BuildSafe(root, at, plan.yaw, plan.lock);
        case Thing::Drawers: return lockables::BuildDrawerChest(root, at, plan.yaw, plan.lock);
        case Thing::Panel: return lockables::BuildElectricalPanel(root, at, plan.yaw, plan.lock);
        case Thing::Door:
        case Thing::Vault:
        case Thing::Bomb: break;
        }
        return lockables::BuildBomb(root, at, plan.yaw, plan.lock);
    }();
    if (lock.inside)
        for (std::size_t index = 0; index < plan.loot.size(); ++index) {
            // Side by side on the shelf, facing the door.
            const float across = (float(index) - float(plan.loot.size() - 1) / 2) * 0.3f;
            Object& item = lock.inside->AddChild(CatalogueItem(plan.loot[index]).Name, {across, 0, 0});
            MakeStealable(item, plan.loot[index]);
        }
    return {lock.root, FlagOn(lock.root, lock.onOpened).onOpened, lock.inside, lock.container.Owner().Position()};
}

Object& BuildOpenTarget(const BuiltLock& lock, int index) {
    Object& target = Object::Create(fmt::format("Target {}: open {}", index + 1, lock.root.name), lock.mark);
    target.Add<LockGoal>().lock = lock.root.Get<LockOpenedFlag>();
    target.SetActive(false);
    return target;
}

SecurityCamerasHandler& MakeCameraBreakable(Object& camera) {
    Object& head = *camera.FindChild("Head");
    auto& handler = head.Add<SecurityCamerasHandler>();
    static const MaterialPtr dead = MakeMaterial({.color = Color::Hex(0x5A5A5A)});
    handler.cameraDamagedMaterial = dead;
    Ref<Object> root = camera;
    Ref<Object> lens = head;
    // Its head stops and droops: it sees nothing now.
    handler.OnCameraDestroy.Add([root, lens] {
        if (auto* sweep = root ? root->Get<ClipPlayer>() : nullptr) sweep->SetEnabled(false);
        if (lens) Tweens::LocalRotate(*lens, {40, lens->LocalEuler().y, 0}, 0.8f);
    });
    return handler;
}

} // namespace magpie::content
