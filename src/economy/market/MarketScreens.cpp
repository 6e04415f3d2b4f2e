/*
 * Runs two market screens over the same stash, each with a grid of tiles and the price of the
 * chosen item at the day's rate. The shared class makes the trade: it changes the stash, then the
 * purse, calls a hook through which the screen can react, and reloads the entry. The inventory and
 * market managers must exist before a tile is chosen, because the details are drawn from both.
 */
#include "economy/market/MarketScreens.h"

#include "economy/EconomyHooks.h"
#include "economy/Feedback.h"
#include "economy/currency/VirtualCurrencyManager.h"
#include "economy/items/InventoryItemsManager.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "framework/events/EventHandler.h"
#include "framework/panels/PopupManager.h"
#include "framework/save/DataPersistSystem.h"
#include "framework/timing/CoroutineStatic.h"

namespace magpie {
namespace {

// The same key is used to look up the step in the store and to highlight its button, so the two
// must not drift apart.
constexpr const char* kSaleStep = "BlackMarketSale";

/// Brings tiles up to date with the stash, which the other market may have changed.
void ReloadTiles(const Object& grid) {
    for (ItemTile* tile : grid.GetAllInChildren<ItemTile>())
        if (const StolenItems* entry = InventoryItemsManager::instance->GetStolenItem(tile->GetStolenItem().ID))
            tile->LoadItemAttibutes(*entry);
}

} // namespace

void BlackMarketItem::UpdateUI() {
    const bool held = stolenItem.quantity > 0;
    SetShown(*qtyImage, held);
    itemBackground->color = held ? colors::kWhite : stolenColor;
    itemImage->sprite = itemUI.squareImage;
}

void MarketScreen::LoadStolableItems() {
    // Entries with quantity 0 get a tile too, since the player can buy what the stash lacks.
    for (const StolenItems& entry : InventoryItemsManager::instance->stolenItems)
        if (Lists(entry.Category)) PopulateBlackMarketItems(entry);
}

void MarketScreen::ShowItemStats(const StolenItems& entry) {
    Log::Info("Black Market Item : {}", entry.Name);
    // Comes first because it sets the catalogue item from which the prices below are worked out.
    Select(entry);
    const MarketRate* rate = BlackMarketManager::instance->GetMarketRate(ToString(entry.Category));
    // Without a rate for the category the multiplier is 1, so the catalogue price applies.
    marketRate = rate ? *rate : MarketRate{};
    itemBasePriceText->text = std::to_string(stolableItem.price);
    itemMarketPriceText->text = fmt::format("{}", marketRate.marketRate);
    itemCurrentPriceText->text = std::to_string(CurrentPrice());
    SetShown(*sellButton, entry.quantity > 0);
    SetShown(*buyButton, true);
}

void MarketScreen::BuyItem() {
    VirtualCurrencyManager& purse = *VirtualCurrencyManager::instance;
    // At a price of 80, a purse of 80 is refused and one of 81 is enough.
    if (CurrentPrice() >= purse.currentSilver) return OnTooExpensive();
    // A full stack takes no more, and nothing is paid for it.
    if (!InventoryItemsManager::instance->BuyItem(selectedStolenItem)) return;
    purse.SubtractSilverCurrency(CurrentPrice());
    OnBought();
    // Renews the copied entry; the quantity on show and the test at the start of SellItem depend
    // on it.
    ReloadData();
}

void MarketScreen::SellItem() {
    // The tutorial can press the button while it is hidden.
    if (selectedStolenItem.quantity <= 0) return;
    InventoryItemsManager::instance->SellItem(selectedStolenItem);
    VirtualCurrencyManager::instance->AddSilverCurrency(CurrentPrice());
    OnSold();
    PlaySellSound();
    ReloadData();
}

// Before the first choice the id is 0. If the stash has no such item, the look-up gives null and
// the screen stays as it is.
void MarketScreen::ReloadData() { Reload(InventoryItemsManager::instance->GetStolenItem(selectedStolenItem.ID)); }

void MarketScreen::ResetValues() {
    ClearDetails();
    SetShown(*sellButton, false);
    SetShown(*buyButton, false);
    itemBasePriceText->text = itemMarketPriceText->text = itemCurrentPriceText->text = kNoValue;
    // The tiles are renewed before the press, because the press shows the tile's own copy of its
    // entry. With an empty grid the dashes set above remain.
    ReloadTiles(*blackMarketContentPanel);
    PressFirstTile();
}

void MarketScreen::PlaySellSound() const { PlayScreenSound(SoundsEnum::Checkpoint); }

void MarketScreen::PressFirstTile() {
    // Runs the same handlers as a click, so the tile is also marked and remembered as the
    // selection.
    if (auto* tile = blackMarketContentPanel->GetInChildren<Button>()) tile->onClick.Invoke();
}

// At a rate of 1.27, an item of 30 silver costs 38, rounded from 38.1. Buying and selling use the
// same figure.
int MarketScreen::CurrentPrice() const { return RoundToInt(marketRate.marketRate * float(stolableItem.price)); }

void BlackMarketUIManager::PopulateBlackMarketItems(const StolenItems& entry) {
    AddTile(*this, blackMarketItem, *blackMarketContentPanel, entry);
}

// Reload and PressFirstTile end up here as well, so the button sound also plays after a trade and
// when the screen picks a tile itself.
void BlackMarketUIManager::ShowItemStats(const StolenItems& entry) {
    MarketScreen::ShowItemStats(entry);
    PlayButtonSFX();
}

void BlackMarketUIManager::ChangeNoCashPanelState(bool state) {
    noCashPanel->SetActive(state);
    PlayButtonSFX();
}

void BlackMarketUIManager::OnEnable() {
    ResetValues();
    okButton->onClick.Add(*this, &BlackMarketUIManager::ChangeNoCashPanelState, false);
}

void BlackMarketUIManager::OnStart() {
    LoadStolableItems();
    // A ResetValues that ran on the still empty grid had no tile to press, so the first choice is
    // made here.
    PressFirstTile();
}

void BlackMarketUIManager::OnDisable() {
    if (okButton) okButton->onClick.Remove(*this);
}

void BackMarketPanel::PopulateBlackMarketItems(const StolenItems& entry) {
    ItemTile& tile = AddTile(*this, blackMarketItem, *blackMarketContentPanel, entry);
    marketItems.push_back(tile.Owner().Require<BlackMarketItem>());
    // While the store lacks the sale step, the tutorial's item is chosen as soon as its tile
    // exists.
    if (entry.ID == kTutorialItemId && !DataPersistSystem::Instance().Contains(kSaleStep)) ShowItemStats(entry, tile);
}

void BackMarketPanel::Activate() {
    PanelBehaviour::Activate();
    if (okButton) SetShown(*okButton, false);
    ZNGS::CoroutineStatic::AfterWait(
        *this, [this] { PlayTutorial(); }, 1);
}

void BackMarketPanel::Deactivate() {
    PanelBehaviour::Deactivate();
    if (okButton) SetShown(*okButton, true);
}

void BackMarketPanel::OnCreate() {
    LoadStolableItems();
    // A tutorial item chosen while the grid was being filled keeps the selection.
    if (!selectedItem) PressFirstTile();
}

void BackMarketPanel::OnEnable() {
    ReloadTiles(*blackMarketContentPanel);
    // Renews the entry by its id and so keeps the player's choice, unlike ResetValues, which goes
    // back to the first tile.
    ReloadData();
}

void BackMarketPanel::OnTooExpensive() { PopupManager::Instance()->DialogueBox("Not Enough Successfully"); }

void BackMarketPanel::OnBought() { PopupManager::Instance()->DialogueBoxSpecial("Bought Successfully", "BuyPanel"); }

void BackMarketPanel::OnSold() {
    // The tutorial event is sent from the dialog's callback, not at the moment of the sale.
    PopupManager::Instance()->DialogueBoxWithOkOrCancelSpecial(
        "Note", "Sold Successfully", "OK", [] { EventHandler::ContractTutorial.Send(); }, "SalePanel");
}

// The casts keep the division from being cut to a whole number: with 4 steps a press moves the
// view by 0.25. `steps` must not be 0.
void BackMarketPanel::Scroll(int direction) { rect->SetValue(rect->Value() + float(direction) / float(steps)); }

void BackMarketPanel::PlayTutorial() {
    const DataPersistSystem& store = DataPersistSystem::Instance();
    // Starts at 0, so unless the store supplies a 1 the method returns below without highlighting
    // anything.
    int marketStepDone = 0;
    store.CanGet("BlackMarket", marketStepDone);
    // With nothing to sell there is no button to point at, and the step waits for a later visit.
    if (store.Contains(kSaleStep) || marketStepDone != 1 || !sellButton->Owner().ActiveSelf()) return;
    if (auto* highlighter = Object::FindComponent<IButtonHighlighter>())
        highlighter->HighlightButton(kSaleStep, *sellButton, "Click Sale Item");
}

} // namespace magpie
