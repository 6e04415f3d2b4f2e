#pragma once

#include "economy/items/Items.h"
#include "framework/DevBehaviour.h"

#include <optional>

namespace magpie {

/// Makes an object of a level a catalogue item. Its own name and price, when set, go before the catalogue's.
class ItemInfoHandler : public DevBehaviour {
public:
    int itemID = 0;
    std::string itemName = "Unknown Item";
    std::optional<Sprite> itemIcon;
    int itemPrice = 100;

    /// Null for an id that the catalogue lacks, and without a manager.
    const StolableItems* GetItemInfo() const;
    std::string GetItemName() const;
    std::optional<Sprite> GetItemIcon() const { return itemIcon; }
    int GetItemPrice() const;
    /// Puts one unit into the backpack. The object must still be active.
    void OnItemStolen() const;
};

} // namespace magpie
