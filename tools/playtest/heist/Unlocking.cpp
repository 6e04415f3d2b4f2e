// The bot's way past a locked door in a heist level.

#include "heist/Unlocking.h"

#include "LockBot.h"
#include "economy/items/ItemInfoHandler.h"
#include "engine/Core.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "heist/missions/Explosives.h"

#include <algorithm>

namespace magpie::playtest {
namespace {

constexpr float kSolveSeconds = 8; ///< How long the spot at the door should stay safe: the close-up takes a while.

/// The lock's door, when it is on one: routes are barred by its gate until it opens.
bool OnDoor(const Object& lock) {
    const Object* root = lock.Parent();
    return root && root->GetInChildren<NavGate>(Search::IncludeInactive);
}

/// Goes to the lock, presses its button and beats it.
bool OpenLock(Pilot& pilot, Sneak& sneak, Object& lock) {
    const Vec3 spot = PlaceToUnlock(lock, Pilot::Position());
    // A bomb's button is offered all round it, and the crate stands on that spot.
    const auto* box = lock.Get<BoxCollider>();
    const float reach = box ? std::max(0.35f, std::min(box->size.x, box->size.z) / 2 - 0.15f) : 0.35f;
    if (sneak.To({.point = spot, .reach = reach, .stay = kSolveSeconds}) != Sneak::Result::Arrived) return false;
    pilot.LetGo();
    bool opened = false;
    sneak.WatchWhile(
        [&] { opened = pilot.Game().RunUntil(LockOffered, 1) && OpenOfferedLock(pilot.Game(), Hands::Touch); });
    if (opened) pilot.Wait(1); // The door swings out of the way.
    return opened;
}

/// A vault door whose charge has not been planted, and the spot in front of it where the charge is offered.
struct ShutVault {
    VaultDoorHandler* vault;
    Object* spot;
};

std::vector<ShutVault> ShutVaults() {
    std::vector<ShutVault> shut;
    for (auto* vault : Object::FindComponents<VaultDoorHandler>())
        if (const auto* gate = vault->Owner().Get<NavGate>();
            gate && gate->blocked && !vault->IsScheduled("BlastVault") && !vault->IsScheduled("ActiveBomb"))
            if (Object* spot =
                    Object::Find("Charge spot" + vault->Owner().name.substr(std::string("Vault door").size())))
                shut.push_back({vault, spot});
    return shut;
}

bool BlastVault(Pilot& pilot, Sneak& sneak, const ShutVault& shut) {
    const Vec3 spot = Flat(shut.spot->Position());
    const float wait = shut.vault->timeToBlast + 1.5f;
    if (sneak.To({.point = spot, .reach = 0.4f, .stay = 4}) != Sneak::Result::Arrived) return false;
    pilot.LetGo();
    bool planted = false;
    for (int frame = 0; frame < 60 && !planted; ++frame) {
        planted = pilot.TakeOffer();
        pilot.Step();
    }
    if (!planted) return false;
    // Back off from the door while the charge counts down.
    const Vec3 back = spot + (spot - Flat(shut.vault->Owner().Position())) * 1.5f;
    sneak.To({.point = back, .reach = 0.6f, .stay = wait});
    pilot.LetGo();
    sneak.WatchWhile([&] { pilot.Game().RunUntil([] { return false; }, wait); });
    return !pilot.interrupted();
}

} // namespace

std::optional<bool> OpenLockKeeping(Pilot& pilot, Sneak& sneak, const Object& target) {
    for (const Object* up = target.Parent(); up; up = up->Parent())
        if (Object* lock = ShutLockOf(*up)) return OpenLock(pilot, sneak, *lock);
    if (target.Get<ItemInfoHandler>() || target.Get<Collider>()) return std::nullopt;
    // Nothing to take and nowhere to walk into: the target stands at a lock to open.
    const Vec3 at = target.Position();
    for (Object* lock : ShutLocks())
        if (Distance(lock->Position(), at) < 0.5f) return OpenLock(pilot, sneak, *lock);
    for (const ShutVault& vault : ShutVaults())
        if (Distance(Flat(vault.vault->Owner().Position()), Flat(at)) < 1.5f) return BlastVault(pilot, sneak, vault);
    return std::nullopt;
}

bool UnlockDoorTowards(Pilot& pilot, Sneak& sneak, Vec3 goal) {
    std::vector<Object*> doors = ShutLocks();
    std::erase_if(doors, [](const Object* lock) { return !lock->ActiveInHierarchy() || !OnDoor(*lock); });
    std::ranges::sort(doors, {}, [goal](const Object* lock) { return Distance(Flat(lock->Position()), Flat(goal)); });
    for (Object* lock : doors) {
        const Ref<Object> shut = lock;
        const Vec3 spot = PlaceToUnlock(*lock, Pilot::Position());
        if (sneak.To({.point = spot, .reach = 0.35f, .stay = kSolveSeconds}) != Sneak::Result::Arrived) continue;
        pilot.LetGo();
        bool opened = false;
        sneak.WatchWhile(
            [&] { opened = pilot.Game().RunUntil(LockOffered, 1) && OpenOfferedLock(pilot.Game(), Hands::Touch); });
        if (opened) {
            pilot.Wait(1); // The door swings out of the way.
            return true;
        }
        if (!shut || pilot.interrupted()) return false;
    }
    return false;
}

} // namespace magpie::playtest
