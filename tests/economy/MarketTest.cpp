/*
 * Checks trading on the two market screens, the daily rates behind their prices, and what is
 * stored of both. The two screens work on the same stash, silver and rates, so a trade on one has
 * to show on the other. Rates are rolled at random, and a test that names a price therefore fixes
 * the rate first. The later tests read the saved file directly or damage the stored text before a
 * relaunch.
 */
#include "economy/EconomyHooks.h"
#include "economy/EconomyTest.h"
#include "economy/experience/XPManager.h"
#include "engine/storage/Json.h"
#include "framework/save/DataPersistSystem.h"

#include <fstream>

namespace magpie {
namespace {

class Market : public EconomyTest {
protected:
    // The category's number is its place in the rate list. Only the running manager is changed, so
    // a relaunch loses the rate unless SaveMarketRates is called.
    static void SetRate(eItem category, float rate) {
        BlackMarketManager::instance->marketRateList.at(std::size_t(category)).marketRate = rate;
    }
    static std::vector<float> Rates() {
        std::vector<float> rates;
        for (const MarketRate& rate : BlackMarketManager::instance->marketRateList) rates.push_back(rate.marketRate);
        return rates;
    }
};

// Keeps the name of the object that owns each highlighted button, in the order of the calls.
struct HighlighterSpy : Component, IButtonHighlighter {
    std::vector<std::string> targets;
    void HighlightButton(const std::string&, Button& target, const std::string&) override {
        targets.push_back(target.Owner().name);
    }
};

TEST_F(Market, TheGuildsMarketTradesAtTheDaysRate) {
    // Item 1 costs 90 at rate 1, so this makes 112.5, which is shown and charged as 112.
    SetRate(eItem::Electronics, 1.25f);
    SetSilver(112);
    Tap("Open:GuildMarket");
    EXPECT_EQ(The<BlackMarketUIManager>().itemCurrentPriceText->text, "112") << "112.5 rounds to even";
    EXPECT_FALSE(Offers("SellItem") || Offers("ShowItemStats:7"));
    Tap({"BuyItem", "ChangeNoCashPanelState:false"});
    EXPECT_EQ(Held(1), 0) << "exactly the price is not enough";

    // Twice the price and one more is the least that buys two: 225 falls to 113, then to 1, and
    // the sale brings it back to 113.
    SetSilver(225);
    Tap({"BuyItem", "BuyItem", "SellItem"});
    Relaunch();
    EXPECT_EQ(Held(1), 1);
    EXPECT_EQ(Silver(), 113);
}

TEST_F(Market, AFullStackIsNotSoldMore) {
    Prefs::SetString("ItemsInventory", R"({"items":[{"ID":1,"quantity":2147483647}]})");
    Relaunch();
    // Set after the relaunch, since the new manager would not know a rate given to the old one.
    SetRate(eItem::Electronics, 1);
    SetSilver(1000);
    Tap({"Open:GuildMarket", "BuyItem"});
    EXPECT_EQ(Silver(), 1000);
    EXPECT_EQ(Held(1), 2147483647);
}

TEST_F(Market, ThePanelConfirmsEachTradeAndSeesWhatTheOtherMarketDid) {
    // Item 7 then costs 90, hence 910 after one purchase.
    SetRate(eItem::Cash, 2);
    SetSilver(1000);
    Tap({"Open:MarketPanel", "ShowItemStats:7", "BuyItem"});
    EXPECT_TRUE(UiInspector::ShowsText("Bought Successfully"));
    EXPECT_EQ(Silver(), 910);
    Tap({"DialogCancel", "SellItem"});
    EXPECT_TRUE(UiInspector::ShowsText("Sold Successfully"));
    Tap("DialogCancel");
    EXPECT_FALSE(Offers("SellItem"));
    // Called past the missing button, the method itself must refuse to sell what is not held.
    The<BackMarketPanel>().SellItem();
    EXPECT_EQ(Silver(), 1000) << "there is nothing left to sell";

    // The panel has item 1 selected before the other market buys it, so it can sell the unit only
    // if it looks at the stash again on opening. Both trades use one rate, and the silver comes
    // out even.
    Tap({"ShowItemStats:1", "Back", "Open:GuildMarket", "BuyItem", "Back", "Open:MarketPanel", "SellItem",
         "DialogCancel"});
    Tap({"Right", "Right", "Right", "ShowItemStats:110", "BuyItem"});
    EXPECT_TRUE(UiInspector::ShowsText("Not Enough Successfully"));
    EXPECT_EQ(Silver(), 1000);
}

TEST_F(Market, TheTutorialPointsAtTheSaleOnceThereIsSomethingToSell) {
    const auto& highlighter = Object::Create("Tutorial").Add<HighlighterSpy>();
    const auto visit = [this] {
        Tap("Open:MarketPanel");
        RunFor(1.2f);
        Tap("Back");
    };
    // With this set from the start, the first visit lacks only something to sell.
    DataPersistSystem::Instance().Add("BlackMarket", 1);
    visit();
    EXPECT_TRUE(highlighter.targets.empty());
    Items().BuyItem(*Items().GetStolenItem(10));
    visit();
    // Once this is set the third visit adds no highlight, although item 10 is still held.
    DataPersistSystem::Instance().Add("BlackMarketSale", 1);
    visit();
    EXPECT_EQ(highlighter.targets, std::vector<std::string>{"SellItem"});
}

TEST_F(Market, AtNoFrameDoesTheFileHoldHalfATrade) {
    SetRate(eItem::Electronics, 1);
    SetSilver(1000);
    Tap("Open:GuildMarket");
    const auto onDisk = [this] {
        std::ifstream file{settings.dataDirectory + "/prefs.json"};
        const Json prefs = Json::Parse(std::string{std::istreambuf_iterator<char>{file}, {}}, "prefs");
        // The stash is stored as JSON text inside a string of the outer file, so it is parsed a
        // second time.
        const auto held = Json::Parse(prefs["ItemsInventory"].String("{}"), "stash")["items"].Items();
        return std::pair{prefs["Silver"].Int(), held.empty() ? 0 : held[0]["quantity"].Int()};
    };
    // Calling the method directly lets the file be read before a frame has run. Silver and stash
    // must both still be old there, and both be new after the frame.
    The<BlackMarketUIManager>().BuyItem();
    EXPECT_EQ(onDisk(), std::pair(1000, 0));
    Frames();
    EXPECT_EQ(onDisk(), std::pair(910, 1));
    The<BlackMarketUIManager>().SellItem();
    EXPECT_EQ(onDisk(), std::pair(910, 1));
    Frames();
    EXPECT_EQ(onDisk(), std::pair(1000, 0));
}

TEST_F(Market, RatesLastTwentyFourHours) {
    for (int roll = 0; roll < 200; ++roll) {
        // Four characters leave room for two decimals, as in 1.25.
        const float rate = BlackMarketManager::instance->GetMarketRate();
        EXPECT_TRUE(rate >= 0.5f && rate <= 2 && fmt::format("{}", rate).size() <= 4) << rate;
    }
    SetRate(eItem::Gold, 0.51f);
    BlackMarketManager::instance->SaveMarketRates();
    const std::vector<float> first = Rates();
    Relaunch(23.9);
    EXPECT_EQ(Rates(), first);
    // The two steps make 24.1 hours. The launch at 23.9 must not have restarted the clock, or the
    // rates would still stand here.
    Relaunch(0.2);
    EXPECT_NE(Rates(), first);
    EXPECT_EQ(Rates().size(), first.size());
}

TEST_F(Market, UnreadableStoredTextFallsBackOnTheStartValues) {
    const std::vector<std::string> keys{"ItemsInventory", "MarketRates",   "PlayerXP",
                                        "SavedContract",  "CurrentEnergy", "XPBought"};
    // The texts are broken JSON, valid JSON of the wrong shape, and a list whose second entry is
    // bad. The last must be refused whole, so its good first entry with four units does not count.
    for (const char* text : {"{not json", "[1, 2]", R"({"items": [{"ID": 1, "quantity": 4}, {"ID": "x"}]})"}) {
        // The log keeps growing over the three rounds, so each round counts only its own lines.
        const int loggedBefore = Logged("is unreadable");
        for (const std::string& key : keys) Prefs::SetString(key, text);
        Relaunch();
        EXPECT_EQ(Logged("is unreadable") - loggedBefore, int(keys.size())) << text;
        EXPECT_EQ(Held(1), 0);
        EXPECT_EQ(Rates().size(), std::size_t(kItemCategoryCount));
        EXPECT_EQ(XPManager::instance->GetPlayerLevel(), 1);
        EXPECT_EQ(EnergyHandler::instance->currentEnergy, 10);
    }
}

} // namespace
} // namespace magpie
