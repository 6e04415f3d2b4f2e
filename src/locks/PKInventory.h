#pragma once

// The thieves' tools that a player carries, and the pick-ups that refill them.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace magpie::PKToolkit::Misc {

struct InventoryEntry {
    std::string tool;
    int count = 0;
};

/// On the player character. A lock finds its required tool here.
class PKInventory : public Component {
public:
    std::vector<InventoryEntry> inventory;

    /// Changes the count of the first entry of that name; an unknown name is logged and ignored.
    void UpdateInventory(const std::string& tool, int change);
    /// The count of the first entry of that name, or 0.
    int Count(std::string_view tool) const;
};

} // namespace magpie::PKToolkit::Misc

namespace magpie::PKToolkit {

using Misc::PKInventory;

/// Gives tools to whoever walks into its trigger, and comes back after `respawnTime` unless it is used up.
class PKPickup : public Component {
public:
    std::string pickupName = "bobbypins";
    int count = 2;
    std::string playerTag = "Player";
    bool destroyOnPickup = false;
    float respawnTime = 10;
    bool isPickedUp = false;
    float respawnTimeCount = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnUpdate() override;

private:
    void Show(bool shown);
};

} // namespace magpie::PKToolkit
