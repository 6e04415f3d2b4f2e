#pragma once

#include "economy/Manager.h"
#include "economy/items/Items.h"
#include "economy/perks/Perk.h"

namespace magpie {

/// The catalogue, what has been stolen in this level, and the stash that the black market trades; kept across
/// scenes. Look-ups give null when nothing matches. An entry of the level list moves when the list changes: keep a
/// copy or the id.
class InventoryItemsManager : public Manager<InventoryItemsManager> {
public:
    static constexpr const char* INVENTORY_ITEMS_INIT = "InventoryItemsInit";
    static constexpr const char* ITEMS_INVENTORY = "ItemsInventory";

    StolableItemsAsset stolableItemsAsset;
    StolableItemsUIAsset itemsUIAsset;
    StealthPerkAsset stealthPerkAsset;
    LockPickPerkAsset lockPickPerkAsset;
    std::vector<StolenItems> stolenItems;        ///< The stash: one entry for each catalogue item.
    std::vector<StolenItems> currentStolenItems; ///< The level list, in order of first theft.

    const StolableItems* GetStolableItem(int id) const { return FindById(stolableItemsAsset.stolableItems, id); }
    const ItemUI* GetItemUI(int id) const { return FindById(itemsUIAsset.itemsUI, id); }
    const StolenItems* GetStolenItem(int id) const { return FindById(stolenItems, id); }
    const StolenItems* GetCurrentStolenItem(int id) const { return FindById(currentStolenItems, id); }
    /// The place in the stash; 0 also when there is none.
    /// Kept without a caller: an item operation that no screen of this game calls.
    int GetStolenItemIndex(int id) const;

    // The level list

    void InitCurrentItemsList();
    /// Adds a unit to the level list, with what taking it paid.
    void StoleItem(int id, Payment paid = {});
    /// Takes off the unit of that item taken last, and answers what taking it paid.
    Payment DiscardItem(int id);
    Payment DiscardItem(const StolenItems& entry) { return DiscardItem(entry.ID); }

    // The stash. Every change is saved; paying for a trade is the caller's job.

    /// Adds the level list to the stash, each unit only once. Runs on `OnLevelComplete`.
    void SaveStolenItems();
    void AddStolenItem(const StolenItems& entry) { ChangeStock(entry.ID, entry.quantity); }
    /// Kept without a caller: the same as AddStolenItem, which the screens call instead.
    void AddStolableItem(const StolenItems& entry) { AddStolenItem(entry); }
    /// False when the stash holds no more of it.
    bool BuyItem(const StolenItems& entry) { return ChangeStock(entry.ID, 1); }
    void SellItem(const StolenItems& entry) { ChangeStock(entry.ID, -1); }
    /// Appends an empty entry for each catalogue item.
    void SaveInitialItemsToInventory();
    void LoadItemsFromInventory();
    void SaveItemsToInventory() const;

    // Perks

    const LockPerk* GetLockPerk(int id) const { return FindById(lockPickPerkAsset.lockPerks, id); }
    const StealthPerk* GetStealthPerk(int id) const { return FindById(stealthPerkAsset.stealthPerk, id); }
    void BuyPerk(std::string_view perkName);
    bool CheckPerkBuyStatus(std::string_view perkName) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Whether the count changed: it stays within 0 and the largest that can be stored.
    bool ChangeStock(int id, int units);

    std::vector<StolenItems> banked_; ///< The level list as it was when it last reached the stash.
    /// Each unit of the level list by item id, with what it paid, in the order of the thefts.
    std::vector<std::pair<int, Payment>> paidUnits_;
};

} // namespace magpie
