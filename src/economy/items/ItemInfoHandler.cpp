/*
 * Finds the name and price of a level object, and passes its theft to the backpack by item id.
 */
#include "economy/items/ItemInfoHandler.h"

#include "economy/backpack/StolenItemsInventory.h"
#include "economy/items/InventoryItemsManager.h"
#include "engine/Core.h"

namespace magpie {

const StolableItems* ItemInfoHandler::GetItemInfo() const {
    return InventoryItemsManager::instance ? InventoryItemsManager::instance->GetStolableItem(itemID) : nullptr;
}

std::string ItemInfoHandler::GetItemName() const {
    if (!itemName.empty()) return itemName;
    const StolableItems* item = GetItemInfo();
    return item && !item->Name.empty() ? item->Name : fmt::format("Item {0}", itemID);
}

int ItemInfoHandler::GetItemPrice() const {
    constexpr int kUnknownPrice = 100;
    // A price of 0 or less counts as not set: with a catalogue price of 250 the answer is then
    // 250, and without a catalogue entry it is 100.
    if (itemPrice > 0) return itemPrice;
    const StolableItems* item = GetItemInfo();
    return item ? item->price : kUnknownPrice;
}

void ItemInfoHandler::OnItemStolen() const {
    if (StolenItemsInventory::Instance) StolenItemsInventory::Instance->AddStolenItem(itemID);
}

} // namespace magpie
