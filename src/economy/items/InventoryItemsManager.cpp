/*
 * Counts loot in two lists, one for the running level and one for the lasting stash, and keeps the
 * stash in stored JSON. Thefts enter the level list through StoleItem. When a level completes,
 * SaveStolenItems passes the units not yet counted to ChangeStock, which buying and selling also
 * use and which writes the store after a change. The stash must first be filled with an empty
 * entry for each catalogue item, because loading and ChangeStock alter existing entries and add
 * none.
 */
#include "economy/items/InventoryItemsManager.h"

#include "economy/EconomyHooks.h"
#include "economy/StoredJson.h"
#include "engine/Core.h"
#include "framework/events/EventHandler.h"

#include <limits>

namespace magpie {
namespace {

// Held as 64 bits so that sums and stored numbers can be compared with it before they are narrowed
// to int.
constexpr std::int64_t kMostHeld = std::numeric_limits<int>::max();

} // namespace

int InventoryItemsManager::GetStolenItemIndex(int id) const {
    const StolenItems* entry = GetStolenItem(id);
    // The look-up points into the vector's own storage, so the distance from its start is the
    // index.
    return entry ? int(entry - stolenItems.data()) : 0;
}

// The three lists describe the same level and must be emptied together. A leftover `banked_` would
// make SaveStolenItems subtract units of an earlier level, and leftover `paidUnits_` would let
// DiscardItem answer an old payment.
void InventoryItemsManager::InitCurrentItemsList() {
    currentStolenItems.clear();
    banked_.clear();
    paidUnits_.clear();
}

void InventoryItemsManager::StoleItem(int id, Payment paid) {
    const StolableItems* item = GetStolableItem(id);
    if (!item) return;
    if (id == kCarItemId)
        if (auto* flow = Object::FindComponent<ILevelFlow>()) flow->ShowCarStealCutScene();

    StolenItems* entry = FindById(currentStolenItems, id);
    // The new entry starts with quantity 0, so the next line serves first and later thefts alike:
    // at a price of 50, the third unit gives quantity 3 and value 150.
    if (!entry) entry = &currentStolenItems.emplace_back(StolenItems{*item});
    entry->value = ++entry->quantity * item->price;
    paidUnits_.emplace_back(id, paid);
}

Payment InventoryItemsManager::DiscardItem(int id) {
    StolenItems* entry = FindById(currentStolenItems, id);
    if (!entry) return {};
    Payment paid;
    // Searching from the back finds the latest theft of this id, whose payment is the one to take
    // back.
    const auto unit = std::ranges::find(paidUnits_.rbegin(), paidUnits_.rend(), id, &std::pair<int, Payment>::first);
    if (unit != paidUnits_.rend()) {
        paid = unit->second;
        // The base of a reverse iterator lies one element behind the one it refers to, hence the
        // step before the conversion.
        paidUnits_.erase(std::next(unit).base());
    }
    if (entry->quantity < 2) {
        currentStolenItems.erase(currentStolenItems.begin() + (entry - currentStolenItems.data()));
        return paid;
    }
    // The value covers all units, so the price of one is derived first: 3 units worth 150 give 50,
    // and 100 remains for 2. The quantity is at least 2 here, so the division is sound.
    const int unitPrice = entry->value / entry->quantity;
    entry->value = unitPrice * --entry->quantity;
    return paid;
}

void InventoryItemsManager::SaveStolenItems() {
    // A lost level adds nothing to the stash. Without a level flow in the scene the loot still
    // counts.
    if (const auto* level = Object::FindComponent<ILevelFlow>(); level && level->Lost()) return;
    // A level can report its completion more than once, and its loot must count only once.
    for (StolenItems entry : currentStolenItems) {
        // With 3 units banked and 5 in the list now, a second report adds 2; an unchanged list
        // adds none. The loop works on copies, so the level list keeps its totals.
        if (const StolenItems* earlier = FindById(banked_, entry.ID)) entry.quantity -= earlier->quantity;
        if (entry.quantity > 0) AddStolenItem(entry);
    }
    banked_ = currentStolenItems;
}

// Existing entries are not looked for, so calling this on a filled stash would list items twice,
// and FindById would reach only the first of each.
void InventoryItemsManager::SaveInitialItemsToInventory() {
    for (const StolableItems& item : stolableItemsAsset.stolableItems) stolenItems.push_back({item, 0, item.price});
}

void InventoryItemsManager::LoadItemsFromInventory() {
    StoredJson::Read(ITEMS_INVENTORY, [this](const Json& stored) {
        // The copy replaces the stash only after the whole record is read, so a read that fails
        // halfway leaves the stash as it was.
        std::vector<StolenItems> stash = stolenItems;
        for (const Json& held : stored["items"].Required().Items()) {
            StolenItems* entry = FindById(stash, held["ID"].Int());
            // An id that the catalogue no longer has is skipped, and it drops out of the store
            // with the next save.
            if (!entry) continue;
            const std::int64_t stored = held["quantity"].Int64();
            entry->quantity = int(std::clamp(stored, std::int64_t{0}, kMostHeld));
            if (entry->quantity == stored) continue;
            Log::Warning("Stored \"{}\" holds {} of item {}; taken as {}", ITEMS_INVENTORY, stored, entry->ID,
                         entry->quantity == 0 ? "none" : std::to_string(entry->quantity));
        }
        stolenItems = std::move(stash);
    });
}

// Only quantities are stored, so that a changed catalogue applies to what players already hold.
void InventoryItemsManager::SaveItemsToInventory() const {
    Json held = Json::Array();
    // Empty entries can be left out, because loading on creation starts from quantities of 0.
    for (const StolenItems& entry : stolenItems)
        if (entry.quantity != 0) held.Push(Json::Record({{"ID", entry.ID}, {"quantity", entry.quantity}}));
    StoredJson::Write(ITEMS_INVENTORY, Json::Record({{"items", held}}));
}

void InventoryItemsManager::BuyPerk(std::string_view perkName) {
    Prefs::SetInt(perkName, 1);
    Prefs::Save();
}

bool InventoryItemsManager::CheckPerkBuyStatus(std::string_view perkName) const { return Prefs::GetInt(perkName) != 0; }

void InventoryItemsManager::OnCreate() {
    if (!Settle("[MANAGER]- INVENTORY_MANAGER", Lifetime::Run)) return;
    SaveInitialItemsToInventory();
    Prefs::SetInt(INVENTORY_ITEMS_INIT, 1);
    LoadItemsFromInventory();
}

void InventoryItemsManager::OnEnable() {
    EventHandler::OnLevelComplete.AddListener(*this, &InventoryItemsManager::SaveStolenItems);
}

void InventoryItemsManager::OnDisable() {
    EventHandler::OnLevelComplete.RemoveListener(*this, &InventoryItemsManager::SaveStolenItems);
}

bool InventoryItemsManager::ChangeStock(int id, int units) {
    StolenItems* entry = FindById(stolenItems, id);
    if (!entry) return false;
    // A stack stops at the largest count that can be stored; past it, it would turn negative and be lost.
    const int held = int(std::clamp(std::int64_t{entry->quantity} + units, std::int64_t{0}, kMostHeld));
    // Selling at 0 or buying at the upper limit leaves the count as it was. The false answer tells
    // the market not to charge, and nothing is written.
    if (held == entry->quantity) return false;
    entry->quantity = held;
    SaveItemsToInventory();
    return true;
}

} // namespace magpie
