#pragma once

#include "engine/core/Template.h"
#include "engine/ui/Image.h"

#include <optional>

namespace magpie {

class ItemInfoHandler;
class Text;

/// The backpack: every objective item taken since the game started. It is kept across scenes, and each level hands
/// it a panel and a button of its own.
class StolenItemsInventory : public Component {
public:
    /// All units of one item.
    struct StolenItem {
        int itemID = 0;
        std::string itemName;
        std::optional<Sprite> itemIcon;
        float value = 0; ///< Of one unit.
        int quantity = 1;
    };

    inline static Ref<StolenItemsInventory> Instance;

    Ref<Object> inventoryPanel;
    Template inventorySlotPrefab;
    Ref<Object> inventoryGrid;
    Ref<Object> backpackButton; ///< Shown while the backpack holds anything.
    bool debugMode = true;
    std::vector<StolenItem> stolenItems;
    std::vector<Ref<Object>> inventorySlots;

    /// Takes name, picture and price from the first active object with that id.
    void AddStolenItem(int itemID);
    void AddStolenItem(const ItemInfoHandler* itemHandler);
    /// Pauses the game and hides the level's controls.
    void OpenInventory();
    void CloseInventory();
    void RefreshInventoryUI();
    void UpdateBackpackVisibility();

    /// Kept without a caller: a backpack query that no screen of this game shows.
    std::vector<StolenItem> GetAllStolenItems() const { return stolenItems; }
    /// Kept without a caller: a backpack query that no screen of this game shows.
    int GetTotalItemCount() const;
    /// Kept without a caller: a backpack query that no screen of this game shows.
    float GetTotalValue() const;

    void OnCreate() override;
    void OnStart() override;

private:
    void Trace(const std::string& line) const;
};

/// One slot of the backpack's panel. Any of its parts may be missing.
class InventorySlotUI : public Component {
public:
    Ref<Image> itemIcon;
    Ref<Text> itemNameText, quantityText, valueText;
    Sprite defaultItemIcon;

    void SetupSlot(const StolenItemsInventory::StolenItem& entry);
};

} // namespace magpie
