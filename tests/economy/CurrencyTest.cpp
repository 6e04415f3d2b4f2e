/*
 * Checks the three kinds of money: silver and gold, the named currencies and the coin wallet.
 * Amounts are changed through the managers or the gift screen, and a restart then shows whether
 * the stored values and the displayed texts agree with them.
 */
#include "economy/EconomyTest.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/currency/Money.h"
#include "economy/currency/coinmanager.h"

namespace magpie {
namespace {

using Currencies = EconomyTest;

TEST_F(Currencies, SilverAndGoldHaveNoFloorAndOutliveTheRun) {
    const int gold = VirtualCurrencyManager::instance->currentGold;
    SetSilver(0);
    VirtualCurrencyManager::instance->AddSilverCurrency(250);
    // 250 - 300 leaves -50: spending does not check the balance, so that is up to the caller.
    VirtualCurrencyManager::instance->SubtractSilverCurrency(300);
    VirtualCurrencyManager::instance->AddGoldCurrency(5);
    Tap("Open:Skills");
    EXPECT_TRUE(UiInspector::ShowsText("-50"));

    Relaunch();
    EXPECT_EQ(Silver(), -50);
    EXPECT_EQ(VirtualCurrencyManager::instance->currentGold, gold + 5);
}

TEST_F(Currencies, AnEditedBalanceBeyondAnyEarningsIsBroughtBackAndNeverWraps) {
    // The extreme values are written straight to the preferences, and the restart makes the
    // managers read them. Each is brought to the limit of its own sign and logged once.
    Prefs::SetInt("Silver", std::numeric_limits<int>::max());
    Prefs::SetInt("CoinsValue", std::numeric_limits<int>::min());
    Relaunch();
    EXPECT_EQ(Silver(), kMostMoney);
    // At the limit a further gain changes nothing, and the sum does not overflow.
    VirtualCurrencyManager::instance->AddSilverCurrency(450);
    EXPECT_EQ(Silver(), kMostMoney);
    EXPECT_EQ(CoinWallet::Add(-200), -kMostMoney);
    EXPECT_EQ(Logged("The preference \"Silver\" is 2147483647"), 1);
    EXPECT_EQ(Logged("The preference \"CoinsValue\" is -2147483648"), 1);
}

TEST_F(Currencies, NamedOnesStartOnceAndTellTheirTexts) {
    ZNGS::CurrencyManager& named = ZNGS::CurrencyManager::Instance();
    EXPECT_EQ(named.GetValue("cash"), 100);
    EXPECT_TRUE(named.IsAvailable("gems"));
    named.AddValue("cash", 677);
    // By index, which starts at 0: 1 is gems, as the last line shows. An unknown name such as
    // shells is ignored and leaves no preference behind.
    named.SetValue(1, 3);
    named.AddValue("shells", 9);
    EXPECT_TRUE(UiInspector::ShowsText("777"));
    EXPECT_FALSE(Prefs::Has("shells"));

    // The starting 100 is not given again: 100 + 677 stays 777.
    Relaunch();
    EXPECT_TRUE(UiInspector::ShowsText("777"));
    EXPECT_EQ(ZNGS::CurrencyManager::Instance().GetValue("gems"), 3);
}

TEST_F(Currencies, TheCoinGiftCountsFromTheStoredWalletOnceADayAndAVideoDoublesIt) {
    device.unixTime = DateTime{2026, 5, 4, 8}.SecondsSince1970();
    Prefs::SetInt("CoinsValue", 7);
    // The wallet was changed in the preferences while the game ran, and the gift must add to that:
    // 7 + 200 = 207.
    Tap({"Open:Gift", "Addcoin"});
    EXPECT_EQ(CoinWallet::Balance(), 207);
    Tap({"Open:Gift", "Addcoin"});
    EXPECT_EQ(CoinWallet::Balance(), 207) << "today's gift is taken";
    // Twelve hours after eight in the morning is still the same day; the 24 hours below lead into
    // the next.
    Relaunch(12);
    Tap({"Open:Gift", "Addcoin"});
    EXPECT_EQ(CoinWallet::Balance(), 207) << "also after a restart on the same day";

    Relaunch(24);
    WaitForAds();
    Tap({"Open:Gift", "DoubleReward"});
    WatchVideo();
    // A doubled gift is 400, so 207 becomes 607, and the plain one is used up with it.
    EXPECT_EQ(CoinWallet::Balance(), 607);
    EXPECT_FALSE(Offers("Addcoin"));
}

TEST_F(Currencies, ManagersAreMadeOnceAndADuplicateGivesWay) {
    const Ref first = InventoryItemsManager::instance;
    // Neither a second call nor a second component nor a reload of the scene may replace the first
    // manager.
    EnsureEconomy();
    Object::Create("Second").Add<InventoryItemsManager>();
    LoadScene();
    EXPECT_EQ(InventoryItemsManager::instance, first);
    EXPECT_EQ(Object::FindComponents<InventoryItemsManager>().size(), 1u);
    EXPECT_EQ(Object::FindComponents<VirtualCurrencyManager>().size(), 1u);
}

} // namespace
} // namespace magpie
