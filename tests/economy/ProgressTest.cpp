/*
 * Plays through every way of gaining something on the economy screens by tapping, then starts a
 * new engine on the same data and compares. Now gathers the whole state into one Gains value,
 * which makes the comparison before and after the relaunch a single equality. Along the way each
 * purchase is checked against the price on its screen, as the market rates are random. The steps
 * share one purse of silver and coins, so their order and amounts depend on each other.
 */
#include "content/art/people/Accessories.h"
#include "content/economy/Thieves.h"
#include "economy/EconomyTest.h"
#include "economy/contracts/ContractManager.h"
#include "economy/experience/PerkPointsManager.h"
#include "economy/experience/XPManager.h"
#include "engine/render/MeshRenderer.h"

namespace magpie {
namespace {

class Progress : public EconomyTest {
protected:
    /// Everything that a player can gain on these screens.
    struct Gains {
        int silver, coins, phones, wallets;
        int lockPickLevel, stealthLevel, playerLevel, playerXP, perkPoints;
        bool perkBought, thiefHired;
        int thief;
        std::string hat;
        Contract contract;
        // The defaulted comparison takes in every member, so a gain added to the struct is
        // compared without further work.
        bool operator==(const Gains&) const = default;
    };

    /// The hat that the thief wears in a level.
    Gains Now() {
        const XPManager& tracks = *XPManager::instance;
        Object& thieves = Object::Create("Thieves");
        // Builds the thieves as a level does, from the saved choice, rather than asking the shop
        // what it shows.
        Object& thief = *BuildThieves(thieves).at(Wardrobe::SelectedCharacter());
        thief.SetActive(true);
        // The frames let the activated thief put on its accessory before the meshes are searched.
        Frames(2);
        std::string hat;
        // A hat is known by its mesh, and its name is that of the object showing it. The name
        // stays empty if no hat is worn.
        for (int index = 0; index < people::kAccessoriesPerKind; ++index)
            for (const MeshRenderer* shown : thief.GetAllInChildren<MeshRenderer>())
                if (shown->mesh == people::AccessoryMesh(people::Accessory::Hat, index)) hat = shown->Owner().name;
        // Values are matched to members by position. Two ints in the wrong order would still
        // compile, so keep this in step with the struct.
        const Gains gains{Silver(),
                          CoinWallet::Balance(),
                          Held(1),
                          Held(7),
                          tracks.GetPlayerLockPickLevel(),
                          tracks.GetPlayerStealthLevel(),
                          tracks.GetPlayerLevel(),
                          tracks.GetPlayerXP(),
                          PerkPointsManager::instance->GetPerkPoints(),
                          Items().CheckPerkBuyStatus("Soft Soles"),
                          Prefs::GetInt("CharacterUnlock1") == 1,
                          Wardrobe::SelectedCharacter(),
                          hat,
                          *ContractManager::instance->contract};
        // Removes the thieves built for this look, so that later taps and the next call do not
        // meet them.
        thieves.Destroy();
        Frames();
        return gains;
    }
    // Compares pixels with the expected palette, so it does not matter whether the texture is the
    // same object. It holds for thief 1 only.
    static bool WearsSkin(int skin) {
        const Object& thief = *CharacterSelection::ins->characters.at(CharacterSelection::ins->currentIndex);
        const TexturePtr expected = people::PaletteTexture(people::Thief(1, skin).palette);
        return thief.Require<MeshRenderer>().SharedMaterial()->texture->Pixels().pixels == expected->Pixels().pixels;
    }
};

// Each gain by touch alone, then a new engine on the same data.
TEST_F(Progress, EverythingGainedByTouchOutlivesARestart) {
    const int silver = 2000;
    SetSilver(silver);
    // The thief costs 500 and the hat 300, so the balance must be zero after the shop.
    CoinWallet::Add(500 + 300);
    WaitForAds();

    // Two phones are bought and one is sold, which leaves one to sell on the other screen.
    Tap({"Open:GuildMarket", "ShowItemStats:1", "BuyItem", "BuyItem", "SellItem", "Back"});
    const int phonePrice = std::stoi(The<BlackMarketUIManager>().itemCurrentPriceText->text);
    EXPECT_EQ(Held(1), 1);
    EXPECT_EQ(Silver(), silver - phonePrice);
    // Three wallets are bought and one is sold. The phone goes for what it cost, as both screens
    // use the same rate, so only two wallet prices are missing from the silver. Item 7 is selected
    // last because its price is read from the screen next.
    Tap({"Open:MarketPanel", "ShowItemStats:7", "BuyItem", "DialogCancel", "BuyItem", "DialogCancel", "SellItem",
         "DialogCancel", "ShowItemStats:1", "SellItem", "DialogCancel", "ShowItemStats:7", "BuyItem", "DialogCancel",
         "Back"});
    const int walletPrice = std::stoi(The<BackMarketPanel>().itemCurrentPriceText->text);
    EXPECT_EQ(Held(1), 0);
    EXPECT_EQ(Held(7), 2);
    EXPECT_EQ(Silver(), silver - 2 * walletPrice);

    const int beforeTraining = Silver();
    Tap("Open:Training");
    // Read before the tap, so that it is the price this training costs and not that of the next
    // level.
    const int trainingPrice = The<TrainingUIManager>().currentValueToTrainLockPick;
    Tap({"TrainLockPickSkill", "Back"});
    EXPECT_EQ(XPManager::instance->GetPlayerLockPickLevel(), 2);
    EXPECT_EQ(Silver(), beforeTraining - trainingPrice);

    // Soft Soles wants stealth level 2, which only the video grants here.
    Tap({"Open:Perks", "OpenStealthDetailPanel:1"});
    // Shows that the level comes from the video and was not there already.
    EXPECT_EQ(XPManager::instance->GetPlayerStealthLevel(), 1);
    Tap("Show");
    WatchVideo();
    Tap({"BuyPerk", "Back"});
    EXPECT_TRUE(Items().CheckPerkBuyStatus("Soft Soles"));
    EXPECT_EQ(XPManager::instance->GetPlayerStealthLevel(), 2);

    Tap({"Open:Board", "OnClickMission:2", "Next"});
    EXPECT_EQ(ContractManager::instance->contract->locationID, 7);

    // Check_status buys the thief, and only then is the hat bought for it. The skin comes last and
    // is paid for with a video instead of coins.
    Tap({"Open:Shop", "SelectNext", "Check_status", "Customization_click", "SelectItem:2", "BuyItem",
         "Customization_Back", "OpenSkins", "UnlockSkinByVideo:1"});
    WatchVideo();
    EXPECT_TRUE(WearsSkin(1));
    Tap({"CloseSkins", "Selectcharter"});
    EXPECT_EQ(CoinWallet::Balance(), 0);

    const Gains gained = Now();
    // The equality below would also hold if no hat were found either time, so the name is checked
    // once by itself.
    EXPECT_EQ(gained.hat, "Viking");
    Relaunch();
    EXPECT_EQ(Now(), gained);
    Tap("Open:Shop");
    EXPECT_TRUE(WearsSkin(0)) << "a skin lasts one visit";
    Tap({"Back_Mainmenu", "Open:MarketPanel", "ShowItemStats:7"});
    EXPECT_EQ(The<BackMarketPanel>().itemQtyText->text, "2") << "the guild's market does not deal in cash";
    Tap({"Back", "Open:Training"});
    EXPECT_TRUE(UiInspector::ShowsText("2/20"));
}

} // namespace
} // namespace magpie
