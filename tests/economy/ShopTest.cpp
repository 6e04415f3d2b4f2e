/*
 * Covers the shop where thieves, accessories and skins are tried on, bought or unlocked by video.
 * The preview shows what is being tried, while a level shows only what was saved, so the tests
 * look at both through Preview and WornInALevel. Browsing already writes the selected thief to the
 * preferences, and leaving the shop has to put an owned one back. Skins are the exception to all
 * this and are not kept.
 */
#include "content/art/people/Accessories.h"
#include "content/economy/Thieves.h"
#include "economy/EconomyTest.h"
#include "engine/render/MeshRenderer.h"

namespace magpie {
namespace {

class Shop : public EconomyTest {
protected:
    using Names = std::vector<std::string>;

    // Looked up again on each call, since browsing changes the index and a relaunch replaces the
    // shop.
    static Object& Preview() {
        const CharacterSelection& shop = *CharacterSelection::ins;
        return *shop.characters.at(shop.currentIndex);
    }
    // Finds accessories by mesh and lists all that are shown, so comparing with a single name also
    // proves that nothing else is worn.
    static Names Worn(const Object& thief) {
        Names worn;
        for (auto kind : {people::Accessory::Hat, people::Accessory::Mask, people::Accessory::Glasses})
            for (int index = 0; index < people::kAccessoriesPerKind; ++index)
                for (const MeshRenderer* shown : thief.GetAllInChildren<MeshRenderer>())
                    if (shown->mesh == people::AccessoryMesh(kind, index)) worn.push_back(shown->Owner().name);
        return worn;
    }
    // Builds new thieves from the saved choice and gives the chosen one two frames to dress.
    Names WornInALevel() {
        Object& thief = *BuildThieves(Object::Create("Thieves")).at(Wardrobe::SelectedCharacter());
        thief.SetActive(true);
        Frames(2);
        return Worn(thief);
    }
};

TEST_F(Shop, AThiefIsBoughtAndDressedForGood) {
    // The thief takes 500, the hat 300 and the first mask 200, which leaves nothing for the second
    // mask.
    CoinWallet::Add(500 + 300 + 200);
    Tap({"Open:Shop", "SelectNext"});
    EXPECT_FALSE(Offers("Selectcharter"));
    Tap({"Check_status", "Customization_click", "SelectItem:2", "BuyItem"});
    EXPECT_EQ(Worn(Preview()), Names{"Viking"});
    // Mask 1 is bought and replaces the hat, as a thief wears one accessory at a time. Mask 3
    // cannot be paid for and stays on only until customization is left.
    Tap({"BtnPressed:Mask", "SelectItem:1", "BuyItem", "SelectItem:3", "BuyItem"});
    EXPECT_EQ(CoinWallet::Balance(), 0);
    EXPECT_EQ(Worn(Preview()), Names{"Fox"}) << "it is only tried on";
    EXPECT_TRUE(UiInspector::ShowsText("Not enough coins"));
    RunFor(3.1f);
    EXPECT_FALSE(UiInspector::ShowsText("Not enough coins"));
    Tap("Customization_Back");
    EXPECT_EQ(Worn(Preview()), Names{"Hockey"});
    // Accessories belong to one thief, so the first thief is still bare.
    Tap("SelectPrevious");
    EXPECT_EQ(Worn(Preview()), Names{});
    Tap({"SelectNext", "Selectcharter"});

    Relaunch();
    EXPECT_EQ(Wardrobe::SelectedCharacter(), 1);
    EXPECT_EQ(WornInALevel(), Names{"Hockey"});
    Tap("Open:Shop");
    EXPECT_EQ(Worn(Preview()), Names{"Hockey"});
    // The hat was paid for before the restart, so it is equipped without buying, and the mask
    // comes off.
    Tap({"Customization_click", "BtnPressed:Hats", "SelectItem:2", "EquipItem", "Customization_Back"});
    EXPECT_EQ(Worn(Preview()), Names{"Viking"});
    EXPECT_EQ(WornInALevel(), Names{"Viking"});
}

TEST_F(Shop, AVideoUnlocksAnAccessory) {
    WaitForAds();
    Tap({"Open:Shop", "Customization_click", "BtnPressed:Glasses", "SelectItem:2", "WatchRewardedVideoAd"});
    WatchVideo();
    // The unlocked glasses count as owned and are worn without a separate tap to equip them.
    EXPECT_FALSE(Offers("BuyItem"));
    EXPECT_EQ(WornInALevel(), Names{"Stars"});
}

TEST_F(Shop, LeavingOnAnUnboughtThiefGoesBackToTheLastOwnedOne) {
    CoinWallet::Add(500);
    // The coins pay for thief 1. Browsing on to thief 3, the last one, stores that index although
    // the thief is not owned.
    Tap({"Open:Shop", "SelectNext", "Check_status", "SelectNext", "SelectNext"});
    EXPECT_EQ(Prefs::GetInt("SelectedPlayer"), 3);
    EXPECT_FALSE(Offers("SelectNext"));
    // There are no coins left, so this purchase fails and leaving must fall back to thief 1.
    CharacterSelection::ins->Check_status();
    Tap("Back_Mainmenu");
    EXPECT_EQ(Prefs::GetInt("SelectedPlayer"), 1);

    Tap({"Open:Shop", "SelectNext"});
    // While paused, the stored choice is the owned thief, so an app that ends there leaves no
    // unbought one selected. Resuming brings back the thief being looked at.
    CharacterSelection::ins->OnAppPause(true);
    EXPECT_EQ(Prefs::GetInt("SelectedPlayer"), 1);
    CharacterSelection::ins->OnAppPause(false);
    EXPECT_EQ(Prefs::GetInt("SelectedPlayer"), 2);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("SelectedPlayer"), 1) << "quitting is leaving too";
}

TEST_F(Shop, StoredIndicesOutOfRangeMeanTheFirstEntry) {
    // One index lies below the range and one above it. Either must act as 0, both in a level and
    // in the shop.
    for (int index : {-1, 99}) {
        for (const char* key : {"SelectedPlayer", "SelectedItem", "EquipItem"}) Prefs::SetInt(key, index);
        for (const char* key : {"CharacterSavedItem0", "Hats", "Item"}) Prefs::SetInt(key, 1);
        Relaunch();
        EXPECT_EQ(WornInALevel(), Names{"Fedora"});
        Tap({"Open:Shop", "OpenSkins", "CloseSkins", "Customization_click"});
        EXPECT_EQ(Preview().name, people::ThiefName(0));
        EXPECT_EQ(Worn(Preview()), Names{"Fedora"});
    }
}

TEST_F(Shop, ASkinLastsOneVisit) {
    // Compares palette pixels for the first thief, the one shown while nothing else has been
    // selected.
    const auto wears = [](int skin) {
        const TexturePtr expected = people::PaletteTexture(people::Thief(0, skin).palette);
        return Preview().Require<MeshRenderer>().SharedMaterial()->texture->Pixels().pixels ==
               expected->Pixels().pixels;
    };
    WaitForAds();
    Tap({"Open:Shop", "OpenSkins", "UnlockSkinByVideo:2"});
    WatchVideo();
    EXPECT_TRUE(wears(2));
    // No video is watched between these taps, so an unlocked skin must stay available while the
    // panel is open.
    Tap({"UnlockSkinByVideo:0", "UnlockSkinByVideo:2"});
    EXPECT_TRUE(wears(2)) << "no second video is needed";
    // Closing the skins panel ends the visit and brings back skin 0.
    Tap("CloseSkins");
    EXPECT_TRUE(wears(0));

    // Without a network there is no video to watch. The skin is locked again after the relaunch,
    // and the tap must not hand it out.
    device.network = Reachability::NotReachable;
    Relaunch();
    Tap({"Open:Shop", "OpenSkins", "UnlockSkinByVideo:2", "CloseAdNotAvailable"});
    EXPECT_TRUE(wears(0));
}

} // namespace
} // namespace magpie
