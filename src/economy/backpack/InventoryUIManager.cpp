/*
 * Shows the stolen items as a grid of tiles with a detail view, and lets the player discard them.
 * Enabling the screen clears the details and rebuilds the grid from `InventoryItemsManager`. A
 * chosen tile sets the selection that discarding, taking back the payment and reloading all work
 * on.
 */
#include "economy/backpack/InventoryUIManager.h"

#include "economy/Feedback.h"
#include "economy/currency/VirtualCurrencyManager.h"
#include "economy/currency/coinmanager.h"
#include "economy/experience/PlayerStatsHandler.h"
#include "economy/items/InventoryItemsManager.h"
#include "engine/Ui.h"

namespace magpie {

void InventoryUIManager::ResetValues() {
    ClearDetails();
    itemPriceText->text = kNoValue;
    SetShown(*discardButton, false);
}

void InventoryUIManager::LoadStolableItems() {
    ClearGrid(*inventoryContentPanel);
    for (const StolenItems& entry : InventoryItemsManager::instance->currentStolenItems)
        if (entry.quantity > 0) PopulateBlackMarketItems(entry);
}

void InventoryUIManager::PopulateBlackMarketItems(const StolenItems& entry) {
    AddTile(*this, inventoryItem, *inventoryContentPanel, entry);
}

void InventoryUIManager::ShowItemStats(const StolenItems& entry) {
    Select(entry);
    itemPriceText->text = std::to_string(stolableItem.price * entry.quantity);
    SetShown(*discardButton, true);
    // This has to come after the price and the button are set, since it resets both.
    if (entry.quantity <= 0) RemoveChosenTile();
    PlayButtonSFX();
}

void InventoryUIManager::DiscardItem() {
    InventoryItemsManager& items = *InventoryItemsManager::instance;
    const StolenItems* entry = items.GetCurrentStolenItem(selectedStolenItem.ID);
    if (!entry) return;
    // Read before the discard, which may change or remove the entry that `entry` points to.
    const bool lastUnit = entry->quantity <= 1;
    // Discarding reports what the item had paid, and that sum is taken back from the same
    // currency.
    TakeBack(items.DiscardItem(selectedStolenItem));
    if (lastUnit)
        RemoveChosenTile();
    else
        ReloadData();
}

void InventoryUIManager::TakeBack(const Payment& paid) {
    // An objective, or loot that a level pays only at its end, paid nothing to give back.
    if (paid.currency == Payment::In::Coins) CoinWallet::Add(-paid.amount);
    if (paid.currency != Payment::In::Silver) return;
    if (VirtualCurrencyManager::instance) VirtualCurrencyManager::instance->SubtractSilverCurrency(paid.amount);
    // The level's result counts only what it still pays.
    if (PlayerStatsHandler::instance) PlayerStatsHandler::instance->levelCurrency -= paid.amount;
}

void InventoryUIManager::ReloadData() {
    Reload(InventoryItemsManager::instance->GetCurrentStolenItem(selectedStolenItem.ID));
}

void InventoryUIManager::OnEnable() {
    ResetValues();
    LoadStolableItems();
}

void InventoryUIManager::RemoveChosenTile() {
    // The tile goes first, while the selection still names it; the details are cleared even when
    // there is none.
    if (selectedItem) RemoveGridTile(selectedItem->Owner());
    ResetValues();
}

void TutorialStolableItems::OnEnable() {
    ClearGrid(*inventoryContentPanel);
    // Lists the whole catalogue, whether or not the player holds an item.
    for (const StolableItems& item : InventoryItemsManager::instance->stolableItemsAsset.stolableItems)
        AddGridTile(stolableItem, *inventoryContentPanel).Require<StolableItem>().LoadItemAttibutes(item.ID);
}

} // namespace magpie
