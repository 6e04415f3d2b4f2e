/*
 * Follows stolen goods from the catalogue through the list of the current level into the stash
 * that is kept between launches. Taking an item only fills the current list, and the
 * level-complete event moves that list into the stash. Relaunch then shows what was really stored,
 * which is why most stash checks come after it. The objectives' backpack is separate and is tested
 * on its own at the end.
 */
#include "content/art/items/ItemModels.h"
#include "economy/EconomyTest.h"
#include "economy/LevelSpy.h"
#include "economy/backpack/StolenItemsInventory.h"
#include "economy/currency/coinmanager.h"
#include "economy/items/ItemInfoHandler.h"
#include "engine/storage/Json.h"
#include "framework/events/EventHandler.h"

#include <set>

namespace magpie {
namespace {

using Loot = EconomyTest;

TEST_F(Loot, EveryCatalogueItemHasAModelOfItsOwnThatStandsOnItsOrigin) {
    std::set<int> ids;
    std::set<eItem> categories;
    for (const StolableItems& item : Catalogue()) {
        // Insertion fails on a repeated ID, so this catches two items that share one.
        EXPECT_TRUE(ids.insert(item.ID).second) << item.Name;
        categories.insert(item.Category);
        const Bounds bounds = art::ItemMesh(item.ID)->LocalBounds();
        EXPECT_NEAR(bounds.min.y, 0, 0.02f) << item.Name;
        EXPECT_LT(Length(bounds.Size()), 1) << item.Name;
    }
    // With the set free of repeats, equal sizes mean that no category is left without an item.
    EXPECT_EQ(categories.size(), std::size_t(kItemCategoryCount));
    EXPECT_THROW(CatalogueItem(999), DataError);
}

TEST_F(Loot, OnlyACompletedLevelReachesTheStashAndOnlyOnce) {
    // Item 3 is taken before the list is started anew, so it is dropped and never reaches the
    // stash.
    Items().StoleItem(3);
    Items().InitCurrentItemsList();
    // The repeated 4 joins its first entry and the unknown 999 is ignored, which leaves two
    // entries.
    for (int id : {4, 7, 4, 999}) Items().StoleItem(id);
    ASSERT_EQ(Items().currentStolenItems.size(), 2u);
    EXPECT_EQ(Items().GetCurrentStolenItem(4)->value, 2 * CatalogueItem(4).price);
    EventHandler::OnLevelComplete.Send();
    // The first event must have emptied the current list. Otherwise the second would add the old
    // units again, giving four of item 4 and three of item 7 instead of two each.
    Items().StoleItem(7);
    EventHandler::OnLevelComplete.Send();

    Relaunch();
    EXPECT_EQ(Held(3), 0);
    EXPECT_EQ(Held(4), 2);
    EXPECT_EQ(Held(7), 2);
    // The stash has an entry for every catalogue item, also for those of which none is held.
    EXPECT_EQ(Items().stolenItems.size(), Catalogue().size());
}

TEST_F(Loot, AnEditedStashKeepsOnlyWhatCanBeHeld) {
    // A negative count becomes zero and is logged, an ID outside the catalogue is passed over, and
    // the sound entry after them is still read.
    Prefs::SetString("ItemsInventory",
                     R"({"items":[{"ID":4,"quantity":-5},{"ID":99999,"quantity":3},{"ID":7,"quantity":2}]})");
    Relaunch();
    EXPECT_EQ(Held(4), 0);
    EXPECT_EQ(Held(7), 2);
    EXPECT_EQ(Logged("Stored \"ItemsInventory\" holds -5 of item 4; taken as none"), 1);
}

// The largest count that a stack can hold stays put, whether more is stolen or bought, and is read back as it was.
TEST_F(Loot, AFullStackTakesNoMoreAndSurvivesARestart) {
    // The first count is the largest int, and the second does not fit in an int and is cut down to
    // it.
    Prefs::SetString("ItemsInventory", R"({"items":[{"ID":4,"quantity":2147483647},{"ID":7,"quantity":9999999999}]})");
    Relaunch();
    EXPECT_EQ(Held(7), 2147483647);
    EXPECT_EQ(Logged("holds 9999999999 of item 7; taken as 2147483647"), 1);
    Items().InitCurrentItemsList();
    Items().StoleItem(4);
    EventHandler::OnLevelComplete.Send();
    EXPECT_FALSE(Items().BuyItem(*Items().GetStolenItem(4)));
    Relaunch();
    EXPECT_EQ(Held(4), 2147483647);
    Items().SellItem(*Items().GetStolenItem(4));
    EXPECT_EQ(Held(4), 2147483646);
}

TEST_F(Loot, OnlyTheCarPlaysItsCutScene) {
    // The spy stands in the scene as the level, so a cut scene asked for by the item code shows up
    // in its counter.
    const auto& level = Object::Create("Level").Add<LevelSpy>();
    Items().StoleItem(1);
    Items().StoleItem(kCarItemId);
    EXPECT_EQ(level.cutScenes, 1);
    EXPECT_TRUE(Items().GetCurrentStolenItem(kCarItemId));
}

TEST_F(Loot, DiscardingTakesOneUnitAndBackWhatTakingItPaidInItsOwnMoney) {
    const int price = CatalogueItem(10).price, coins = CoinWallet::Add(500);
    SetSilver(1000);
    // An objective pays nothing when taken; loose loot pays silver in a story level and coins in a contract.
    Items().StoleItem(10);
    // Taking only records the payment and does not add it to the purse. That is why silver ends at
    // 1000 minus the price after the discard, not at 1000.
    Items().StoleItem(10, {Payment::In::Silver, price});
    Items().StoleItem(1, {Payment::In::Coins, 40});
    Tap("Open:Inventory");
    EXPECT_FALSE(Offers("DiscardItem"));
    // Units go in reverse order of taking: the paid one first, then the objective.
    Tap({"ShowItemStats:10", "DiscardItem"});
    EXPECT_EQ(Items().GetCurrentStolenItem(10)->value, price);
    EXPECT_EQ(The<InventoryUIManager>().itemPriceText->text, std::to_string(price));
    EXPECT_EQ(Silver(), 1000 - price) << "the unit taken last paid its price";

    Tap("DiscardItem");
    EXPECT_EQ(Silver(), 1000 - price) << "the objective paid nothing";
    EXPECT_FALSE(Offers("ShowItemStats:10") || Offers("DiscardItem"));
    // Opening the panel again builds it from the current list, where only item 1 is left.
    Tap({"Back", "Open:Inventory"});
    EXPECT_EQ(The<InventoryUIManager>().inventoryContentPanel->ChildCount(), 1);
    Tap({"ShowItemStats:1", "DiscardItem"});
    EXPECT_EQ(CoinWallet::Balance(), coins - 40);
    EXPECT_EQ(Silver(), 1000 - price);
}

TEST_F(Loot, AnItemFallsBackOnTheCatalogueAndThenOnItsId) {
    auto& info = Object::Create("Thing").Add<ItemInfoHandler>();
    // The handler's own name still wins here. The catalogue is asked only once the name is empty
    // and the price is zero.
    info.itemID = 2;
    EXPECT_EQ(info.GetItemName(), "Unknown Item");
    info.itemName.clear();
    info.itemPrice = 0;
    EXPECT_EQ(info.GetItemName(), "Laptop");
    EXPECT_EQ(info.GetItemPrice(), CatalogueItem(2).price);
    // This ID is not in the catalogue either, so the name is made from the number and the price is
    // a fixed 100.
    info.itemID = 777;
    EXPECT_EQ(info.GetItemName(), "Item 777");
    EXPECT_EQ(info.GetItemPrice(), 100);
}

TEST_F(Loot, TheBackpackGathersObjectivesAcrossScenesAndPausesWhileOpen) {
    EXPECT_FALSE(Offers("OpenStolenItemsInventory"));
    const ItemInfoHandler& crown = MakeStealable(Object::Create("Crown"), 53);
    crown.OnItemStolen();
    crown.OnItemStolen();
    // No object in the scene carries ID 51, so the call is logged and adds nothing: the total
    // stays at two crowns of 1200 each.
    StolenItemsInventory::Instance->AddStolenItem(51);
    EXPECT_EQ(Logged("Could not find ItemInfoHandler with ID 51"), 1);
    EXPECT_EQ(StolenItemsInventory::Instance->GetTotalValue(), 2400);

    LoadScene();
    Tap("OpenStolenItemsInventory");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(UiInspector::ShowsText("$1200"));
    // A second opening must neither leave time stopped nor list the crowns twice. Both crowns
    // share one entry in the grid.
    Tap({"CloseStolenItemsInventory", "OpenStolenItemsInventory", "CloseStolenItemsInventory"});
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(StolenItemsInventory::Instance->inventoryGrid->ChildCount(), 1);
}

} // namespace
} // namespace magpie
