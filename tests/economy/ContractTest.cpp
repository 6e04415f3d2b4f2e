/*
 * Follows a contract from its making through the briefing or the board to the level where its item
 * is taken. The manager, reached through Office, holds the current contract, and the screens and
 * the level's handler work from that one. BuildLevel assembles a level around whatever contract is
 * current, so a test must choose the contract first. Restarts between the steps show what is kept
 * in storage.
 */
#include "content/ui/HudControls.h"
#include "economy/EconomyTest.h"
#include "economy/LevelSpy.h"
#include "economy/contracts/ContractManager.h"
#include "economy/experience/XPManager.h"
#include "economy/experience/XPSystem.h"
#include "framework/save/DataPersistSystem.h"

#include <gmock/gmock.h>

#include <set>

namespace magpie {
namespace {

class Contracts : public EconomyTest {
protected:
    static ContractManager& Office() { return *ContractManager::instance; }
    // Returns a copy, so a test can compare it with a later contract after the manager has moved
    // on.
    static Contract Current() { return *Office().contract; }

    // Opening the guild is what draws or restores a contract. The screen can still be read after
    // Back, because The also finds inactive objects.
    Contract Briefed() {
        Tap({"Open:Guild", "Back"});
        return *The<ContractUIManager>().contract;
    }
    /// Every item that a contract can ask for at that location, hidden on `spot` and listed with the handler.
    static void AddContractTargets(ContractHandler& handler, int locationID, Object& spot) {
        for (const HouseContracts& target : ContractTargets()) {
            if (target.houseID != locationID) continue;
            Object& item = spot.AddChild(CatalogueItem(target.itemID).Name);
            // Starts hidden, so that an item which is found later must have been revealed by the
            // handler.
            item.SetActive(false);
            MakeStealable(item, target.itemID);
            handler.contractItems.push_back({locationID, target.itemID, item});
        }
    }
    /// A scene with every location, for the current contract.
    ContractHandler& BuildLevel() {
        Object& level = Object::Create("Level");
        // The handler gets its items, doors and cars in the same step that adds it, and the two
        // frames afterwards let it start with all of them in place.
        Assemble([&] {
            ui::Markers();
            level.Add<LevelSpy>();
            auto& handler = level.Add<ContractHandler>();
            // Location numbers start at 1 and kLast is itself a location.
            for (int location = 1; location <= ContractLocation::kLast; ++location)
                AddContractTargets(handler, location, level.AddChild("Spot"));
            handler.bankDoorLocation = level.AddChild("Bank");
            handler.jewelShopDoorLocation = level.AddChild("Jeweller");
            handler.watchShopDoorLocation = level.AddChild("Watchmaker");
            for (const char* car : {"Car1", "Car2", "Car3", "Car4"})
                handler.CarLocations.push_back(level.AddChild(car));
        });
        Frames(2);
        return level.Require<ContractHandler>();
    }
    static std::string Marked() { return HudMarkers::instance->markers[0].target->name; }
};

TEST_F(Contracts, GeneratedOnesKeepToTheirTerms) {
    struct Terms {
        int minCash, maxCash, minXP, maxXP;
        float minBonus, maxBonus;
    };
    // Indexed by the contract's difficulty, so the rows must keep the order of that enumeration.
    // All bounds are inclusive.
    constexpr Terms kTerms[]{
        {1000, 2999, 100, 199, 1.1f, 1.3f}, {3500, 4999, 250, 399, 1.4f, 1.4f}, {5500, 8999, 450, 599, 1.5f, 1.6f}};
    // The 12 is the player's level, which enters the reward below.
    XPManager::instance->playerXP->playerXP = {100, 12, 0, 1000, 100, 0.25f};
    // With four contracts completed the draw starts at location 4; the fifth opens locations 1 to
    // 3 as well.
    for (auto [completed, firstLocation] : {std::pair{4, 4}, {5, 1}}) {
        Prefs::SetInt("NewContractsCount", completed);
        std::set<int> locations, bankItems;
        for (int draw = 0; draw < 300; ++draw) {
            Office().CreateContract();
            const Contract made = Current();
            const Terms& terms = kTerms[int(made.difficulty)];
            // The reward is a random part plus 16 for each player level plus 250. At level 12 the
            // fixed part is 442, so an easy contract pays 542 to 641.
            const int randomXP = made.xpReward - (12 * 16 + 250);
            ASSERT_TRUE(made.cashOut >= terms.minCash && made.cashOut <= terms.maxCash) << made.cashOut;
            ASSERT_TRUE(randomXP >= terms.minXP && randomXP <= terms.maxXP) << randomXP;
            ASSERT_TRUE(made.bonusFactor >= terms.minBonus && made.bonusFactor <= terms.maxBonus) << made.bonusFactor;
            // The statement and the separate details share this wording and differ in what follows
            // it: a comma in the one, a space in the other.
            const std::string details =
                "Go to " + made.location + ". locate the " + CatalogueItem(made.itemToStole).Name;
            ASSERT_THAT(made.contractStatement, testing::HasSubstr(details + ", "));
            ASSERT_THAT(made.contractStatement, testing::Not(testing::ContainsRegex("big job|Escape &")));
            ASSERT_EQ(Office().ContractLocationAndItemDetails(), details + " ");
            locations.insert(made.locationID);
            if (made.locationID == ContractLocation::kBank) bankItems.insert(made.itemToStole);
        }
        // The set is sorted, so its first element is the lowest location drawn. Starting at 4
        // leaves 11 - 4 = 7 different ones, starting at 1 all 10; the 300 draws are there to meet
        // each of them.
        EXPECT_EQ(*locations.begin(), firstLocation);
        EXPECT_EQ(int(locations.size()), 11 - firstLocation);
        EXPECT_EQ(bankItems, (std::set{59, 61})) << "the last candidate is never drawn";
    }
}

TEST_F(Contracts, TheBriefingShowsTheStoredOneForTwelveHours) {
    const Contract first = Briefed();
    // The pattern also fixes the order of the stored fields, not just their presence.
    EXPECT_THAT(
        Prefs::GetString("SavedContract"),
        testing::ContainsRegex(
            "itemToStole.*cashOut.*locationID.*location.*difficulty.*bonusFactor.*xpReward.*contractStatement"));
    // A look at the board must not replace the briefed contract. Its statement is not yet complete
    // right after the guild opens, but is within three seconds.
    Tap({"Open:Board", "Back", "Open:Guild"});
    EXPECT_FALSE(UiInspector::ShowsText(first.contractStatement));
    RunFor(3);
    EXPECT_TRUE(UiInspector::ShowsText(first.contractStatement));

    // The two waits add up to 12.1 hours. The briefing in between must not start the period again,
    // or the last one would still show the first contract.
    Relaunch(11.9);
    EXPECT_EQ(Briefed(), first);
    device.unixTime += 0.2 * DateTime::kHour;
    EXPECT_NE(Briefed(), first);
}

TEST_F(Contracts, APickedCardIsKeptAndALockedOneIsRefused) {
    Tap("Open:Board");
    EXPECT_EQ(Current().locationID, 1);
    // Card 3 is locked at this point. Tapping it takes Next away, but the contract and the
    // selector stay with card 2, which is index 1 in Contracts.
    Tap({"OnClickMission:2", "OnClickMission:3"});
    const ContractPanel& board = The<ContractPanel>();
    EXPECT_FALSE(Offers("Next"));
    EXPECT_EQ(Office().contract, board.Contracts[1]->contract);
    EXPECT_EQ(board.selector->Parent(), &board.Contracts[1]->Owner());

    // Level 2 unlocks card 3. The board goes by the level in XPSystem, not by the one in
    // XPManager.
    XPSystem::Instance->GetValue("Player")->currentLevel = 2;
    Tap({"OnClickMission:3", "Next"});
    const Contract picked = Current();
    EXPECT_EQ(picked.location, "City Watch Shop");
    // The pick survives the restart, and the guild then briefs on it instead of drawing a new one.
    Relaunch();
    EXPECT_EQ(Current(), picked);
    EXPECT_EQ(Briefed(), picked);
}

TEST_F(Contracts, TheUnlockNoticeComesOnceAfterTheTutorial) {
    // Closes the notice if there is one, so that Back can be reached and the board is ready to be
    // opened again.
    const auto noticeOnOpening = [this] {
        Tap("Open:Board");
        RunFor(1.2f);
        const bool shown = UiInspector::ShowsText("CONTRACT MODE IS UNLOCKED");
        if (shown) Tap("DialogCancel");
        Tap("Back");
        return shown;
    };
    EXPECT_FALSE(noticeOnOpening());
    // Stands for the finished tutorial; before it is recorded, opening the board gives no notice.
    DataPersistSystem::Instance().Add("ContractTutorial", 1);
    EXPECT_TRUE(noticeOnOpening());
    EXPECT_FALSE(noticeOnOpening());
}

TEST_F(Contracts, EveryCardsTargetIsRevealedAndMarked) {
    // Where the marker points first, by location number less one. The first three are left empty,
    // because there it points straight at the item; location 4 gives places[3], the bank.
    const std::array<std::string, 10> places{"",           "",     "",     "Bank", "Jeweller",
                                             "Watchmaker", "Car1", "Car2", "Car3", "Car4"};
    for (int location = 1; location <= ContractLocation::kLast; ++location) {
        // A fresh scene for each card, so that no marker or item of the previous level is left to
        // be found.
        LoadScene();
        Office().contract = BoardContract(location);
        ContractHandler& level = BuildLevel();
        const std::string item = CatalogueItem(Current().itemToStole).Name;
        const auto targets = Object::FindAllWithTag("ContractItem");
        // The level holds the possible items of every location, yet only the one the contract asks
        // for may carry the tag.
        ASSERT_EQ(targets.size(), 1u) << location;
        EXPECT_EQ(targets[0]->name, item);
        EXPECT_EQ(Marked(), location <= 3 ? item : places[location - 1]);
        // Moves the marker from the door or car on to the item; at the first three locations it is
        // there already.
        level.VisibleBankContractItem();
        EXPECT_EQ(Marked(), item);
    }
}

TEST_F(Contracts, CompletionCountsOnceAndEndsTheStoredContract) {
    const Contract job = Briefed();
    ContractHandler& level = BuildLevel();
    // The call is no mere question: the first one completes the contract and reports to the level,
    // and a repeat for the same item is refused and counts nothing.
    EXPECT_TRUE(level.IsContractItem(job.itemToStole));
    EXPECT_FALSE(level.IsContractItem(job.itemToStole));
    EXPECT_EQ(Prefs::GetInt("NewContractsCount"), 1);
    EXPECT_EQ(The<LevelSpy>().alerts, 1);
    EXPECT_EQ(The<LevelSpy>().finishPoints, 1);
    EXPECT_EQ(Current(), job) << "the level has yet to pay it";
    // The stored contract has ended, so the next briefing draws another, well within the twelve
    // hours.
    EXPECT_NE(Briefed(), job);
}

TEST_F(Contracts, TheTargetsPictureSlidesAsideAndEnlarges) {
    BuildLevel();
    Assemble([] {
        Object& hud = ui::ScreenCanvas("Hud", theme::order::kDialog);
        screens::ContractTarget(hud, hud);
    });
    Frames(2);
    Tap("ActiveImageScalePanel");
    EXPECT_EQ(The<InfoPanel>().itemScaleImage->sprite, Items().GetItemUI(Current().itemToStole)->image);
    // The markers are hidden while the enlarged picture is open and return when it closes.
    EXPECT_FALSE(HudMarkers::visible);
    Tap("DisableImageScalePanel");
    EXPECT_TRUE(HudMarkers::visible);
    // The panel starts in view, so the first tap slides it out, the second brings it back and the
    // third hides it again. The picture can be tapped only while the panel is in view.
    for (bool shown : {false, true, false}) {
        Tap("ChangeInfoPanelState");
        RunFor(0.5f);
        EXPECT_EQ(Offers("ActiveImageScalePanel"), shown);
    }
}

TEST_F(Contracts, EachShopGetsAPlotOfItsOwn) {
    auto& dealer = Object::Create("Street").Add<ContractShopsManager>();
    for (float x : {10.f, 20.f, 30.f}) {
        dealer.shops.push_back(Object::Create("Shop"));
        dealer.shopPositions.push_back(Object::Create("Plot", {x, 0, 0}));
    }
    // A copy taken before the manager runs, so the check covers all three shops whatever happens
    // to its own list.
    const auto shops = dealer.shops;
    Frames(2);
    // Two shops on one plot would fall together in the set and leave fewer than three places.
    std::set<float> places;
    for (const Ref<Object>& shop : shops) places.insert(shop->Position().x);
    EXPECT_EQ(places, (std::set{10.f, 20.f, 30.f}));
}

} // namespace
} // namespace magpie
