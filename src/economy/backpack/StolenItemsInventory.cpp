#include "economy/backpack/StolenItemsInventory.h"

#include "economy/EconomyHooks.h"
#include "economy/items/ItemBrowser.h"
#include "economy/items/ItemInfoHandler.h"
#include "engine/Core.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHandler.h"

namespace magpie {

void StolenItemsInventory::AddStolenItem(int itemID) {
    Trace(fmt::format("AddStolenItem called with ID: {0}", itemID));
    for (const ItemInfoHandler* handler : Object::FindComponents<ItemInfoHandler>())
        if (handler->itemID == itemID) return AddStolenItem(handler);
    Log::Warning("Could not find ItemInfoHandler with ID {0}", itemID);
}

void StolenItemsInventory::AddStolenItem(const ItemInfoHandler* itemHandler) {
    if (!itemHandler) return Log::Warning("ItemInfoHandler is null");
    const StolenItem item{itemHandler->itemID, itemHandler->GetItemName(), itemHandler->GetItemIcon(),
                          float(itemHandler->GetItemPrice())};
    Log::Error("Iem Handler: {}", itemHandler->Owner().name);
    Trace(fmt::format("Adding stolen item: ID={0}, Name={1}, Value={2}", item.itemID, item.itemName, item.value));

    if (const auto held = std::ranges::find(stolenItems, item.itemID, &StolenItem::itemID); held != stolenItems.end()) {
        ++held->quantity;
        Trace(fmt::format("Increased quantity of {0} to {1}", item.itemName, held->quantity));
    } else {
        stolenItems.push_back(item);
        Trace("Added new item " + item.itemName + " to inventory");
    }
    UpdateBackpackVisibility();
}

void StolenItemsInventory::OpenInventory() {
    if (!inventoryPanel) return;
    inventoryPanel->SetActive(true);
    RefreshInventoryUI();
    Time::SetScale(0);
    if (Object::FindComponent<ILevelFlow>()) EventHandler::OnDisableGUI.Send();
    Trace("Inventory opened");
}

void StolenItemsInventory::CloseInventory() {
    if (!inventoryPanel) return;
    inventoryPanel->SetActive(false);
    Time::SetScale(1);
    if (Object::FindComponent<ILevelFlow>()) EventHandler::OnEnableGUI.Send();
    Trace("Inventory closed");
}

void StolenItemsInventory::RefreshInventoryUI() {
    Trace(fmt::format("Refreshing inventory UI with {0} items", stolenItems.size()));
    for (const Ref<Object>& slot : std::exchange(inventorySlots, {}))
        if (slot) RemoveGridTile(*slot);

    for (const StolenItem& item : stolenItems) {
        if (!inventorySlotPrefab || !inventoryGrid) {
            Log::Warning("inventorySlotPrefab or inventoryGrid is null");
            continue;
        }
        Object& slot = AddGridTile(inventorySlotPrefab, *inventoryGrid);
        inventorySlots.push_back(slot);
        if (auto* view = slot.Get<InventorySlotUI>()) {
            view->SetupSlot(item);
            Trace("Created slot for " + item.itemName);
        } else {
            Log::Warning("InventorySlotUI component not found on slot prefab");
        }
    }
}

void StolenItemsInventory::UpdateBackpackVisibility() {
    if (!backpackButton) return;
    backpackButton->SetActive(!stolenItems.empty());
    Trace(fmt::format("Backpack visibility: {0}, Items count: {1}", !stolenItems.empty(), stolenItems.size()));
}

int StolenItemsInventory::GetTotalItemCount() const {
    int count = 0;
    for (const StolenItem& item : stolenItems) count += item.quantity;
    return count;
}

float StolenItemsInventory::GetTotalValue() const {
    float total = 0;
    for (const StolenItem& item : stolenItems) total += item.value * float(item.quantity);
    return total;
}

void StolenItemsInventory::OnCreate() {
    if (Instance) return Owner().Destroy();
    Instance = this;
    Owner().KeepAcrossScenes();
}

void StolenItemsInventory::OnStart() {
    if (inventoryPanel) inventoryPanel->SetActive(false);
    UpdateBackpackVisibility();
    Trace("StolenItemsInventory initialized");
}

void StolenItemsInventory::Trace(const std::string& line) const {
    if (debugMode) Log::Write(Log::Level::Info, line);
}

void InventorySlotUI::SetupSlot(const StolenItemsInventory::StolenItem& entry) {
    if (itemIcon) {
        itemIcon->sprite = entry.itemIcon.value_or(defaultItemIcon);
        itemIcon->color = colors::kWhite;
    }
    if (itemNameText) itemNameText->text = entry.itemName;
    if (quantityText) quantityText->text = std::to_string(entry.quantity);
    if (valueText) valueText->text = fmt::format("${0:.0f}", entry.value);
}

} // namespace magpie
