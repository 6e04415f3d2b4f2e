/*
 * Keeps a count for each tool and lets pickups change it when an object with the right tag enters
 * their trigger. Afterwards a pickup destroys itself, hides until its respawn time has passed, or
 * simply stays.
 */
#include "locks/PKInventory.h"

#include "engine/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Visual.h"

namespace magpie::PKToolkit {

void Misc::PKInventory::UpdateInventory(const std::string& tool, int change) {
    for (InventoryEntry& entry : inventory)
        if (entry.tool == tool) {
            entry.count += change;
            // Only the first entry with this name changes, the same one that Count reads.
            return;
        }
    Log::Warning("Pickupable item '{}' does not exist in the player's inventory. Item will not be added until you "
                 "define it in the player's inventory.",
                 tool);
}

int Misc::PKInventory::Count(std::string_view tool) const {
    for (const InventoryEntry& entry : inventory)
        if (entry.tool == tool) return entry.count;
    return 0;
}

void PKPickup::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != playerTag) return;
    // The inventory is looked for up the hierarchy, so the tagged collider may sit on a child of
    // the player.
    if (auto* inventory = other.Owner().GetInParent<PKInventory>()) inventory->UpdateInventory(pickupName, count);
    if (destroyOnPickup) {
        Owner().Destroy();
    } else if (respawnTime > 0) {
        respawnTimeCount = respawnTime;
        isPickedUp = true;
        Show(false);
    }
}

void PKPickup::OnUpdate() {
    if (respawnTimeCount > 0) respawnTimeCount -= Time::Delta();
    // The flag is needed because the timer also rests at zero while the pickup is visible.
    if (respawnTimeCount <= 0 && isPickedUp) {
        isPickedUp = false;
        respawnTimeCount = 0;
        Show(true);
    }
}

void PKPickup::Show(bool shown) {
    // The object itself stays active, since OnUpdate has to go on counting down to the respawn.
    for (auto* collider : Owner().GetAllInChildren<Collider>(Search::IncludeInactive)) collider->SetEnabled(shown);
    for (auto* visual : Owner().GetAllInChildren<Visual>(Search::IncludeInactive)) visual->SetEnabled(shown);
}

} // namespace magpie::PKToolkit
