/*
 * Covers experience in its two separate forms: the skill tracks of XPManager, which the training
 * and perk screens use, and the records of XPSystem, fed by events and the skills panel. A level
 * on one side does not show on the other, so each test reads the side it has changed. Most tests
 * first write known starting values, act through a screen, an event or a manager, and then restart
 * to see what was stored.
 */
#include "economy/EconomyHooks.h"
#include "economy/EconomyTest.h"
#include "economy/experience/PerkPointsManager.h"
#include "economy/experience/PlayerStatsHandler.h"
#include "economy/experience/XPManager.h"
#include "economy/experience/XPSystem.h"
#include "framework/events/EventHandler.h"

#include <filesystem>

namespace magpie {
namespace {

class Experience : public EconomyTest {
protected:
    // Level 1 with no experience, a threshold of 1000 and a cap of 100, so a single amount decides
    // whether a level is gained.
    static constexpr XP kPlain{100, 1, 0, 1000, 100, 0.25f};

    static XPManager& Tracks() { return *XPManager::instance; }
    static int Points() { return PerkPointsManager::instance->GetPerkPoints(); }
    static VirtualExperience& Record(std::string_view type) { return *XPSystem::Instance->GetValue(type); }
};

// Counts the tutorial steps that buying a perk sets off, in place of a real tutorial.
struct TutorialSpy : Component, IPerkTutorial {
    int unlockSteps = 0, trainSteps = 0;
    void PlayUnlockPerkStep() override { ++unlockSteps; }
    void PlayTrainSkillsStep() override { ++trainSteps; }
};

TEST_F(Experience, ASkillLevelPaysThePlayerTrackWhichPaysAPerkPoint) {
    Tracks().playerXP->playerXP = Tracks().lockPickXP->lockPickXP = kPlain;
    // Exactly 1000 is enough for a skill. Its new level then pays 1087 to the player track, which
    // passes 1000, keeps 87 and adds a perk point.
    Tracks().AddLockPickXP(1000);
    EXPECT_EQ(Tracks().GetPlayerLockPickLevel(), 2);
    EXPECT_EQ(Tracks().GetPlayerLockpickXPToLevelUP(), 1075);
    EXPECT_EQ(Tracks().GetPlayerLevel(), 2);
    EXPECT_EQ(Tracks().GetPlayerXP(), 1087 - 1000);
    EXPECT_EQ(Points(), 2);
}

TEST_F(Experience, ThePlayerMustPassTheThresholdAndRisesOneLevelAtATime) {
    Tracks().playerXP->playerXP = kPlain;
    // Unlike a skill, the player must exceed the threshold: 1000 leaves level 1. With 5000 more
    // the total is 6000, and a single level takes 1000 of it, however much remains.
    Tracks().AddPlayerXP(1000);
    EXPECT_EQ(Tracks().GetPlayerLevel(), 1);
    Tracks().AddPlayerXP(5000);
    EXPECT_EQ(Tracks().GetPlayerLevel(), 2);
    EXPECT_EQ(Tracks().GetPlayerXP(), 5000);
}

TEST_F(Experience, SkillsJumpWithinTheirCap) {
    // Cap 4, level 1, and 5000 experience that the granted level has to clear.
    XP& stealth = Tracks().stealthXP->stealthXP = {4, 1, 5000, 1000, 100, 0.25f};
    Tracks().AddStealthLevel();
    EXPECT_EQ(stealth.currentLevel, 2);
    EXPECT_EQ(stealth.currentXP, 0);
    // Leads from level 2 to the cap of 4, not to level 3.
    Tracks().stealthXP->SetLevel(3);
    EXPECT_EQ(stealth.currentLevel, 4);
    EXPECT_EQ(stealth.xpToLevelUp, 1300);

    // The factor depends on the level's band: up to 10, from 11 to 20, and above. Level 0 lies in
    // none, so the 9 set before each call stays as it was.
    for (auto [level, factor] : {std::pair{0, 9.f}, {10, 0.25f}, {11, 0.35f}, {20, 0.35f}, {21, 0.45f}}) {
        stealth.currentLevel = level;
        stealth.xpScaleFactor = 9;
        Tracks().stealthXP->AdjustXPScaleFactor();
        EXPECT_EQ(stealth.xpScaleFactor, factor) << level;
    }
}

TEST_F(Experience, TrainingChargesThePriceShownAndAVideoPaysWhenSilverIsShort) {
    WaitForAds();
    // Exactly the price. Here that is enough, while the skills panel asks for more than the price.
    SetSilver(225);
    Tap({"Open:Training", "TrainLockPickSkill"});
    EXPECT_EQ(Silver(), 0);
    EXPECT_TRUE(UiInspector::ShowsText("450"));
    EXPECT_TRUE(UiInspector::ShowsText("+225"));

    // One short of the next price, 450, so the video is offered. It pays 1000, and 449 + 1000 -
    // 450 = 999 remain.
    SetSilver(449);
    Tap({"TrainLockPickSkill", "Show"});
    WatchVideo();
    Tap("TrainLockPickSkill");
    // Read before the restart, to compare with the stored value afterwards.
    const int playerExperience = Tracks().GetPlayerXP();

    Relaunch();
    EXPECT_EQ(Silver(), 449 + 1000 - 450);
    EXPECT_EQ(Tracks().GetPlayerLockPickLevel(), 3);
    EXPECT_EQ(Tracks().GetPlayerLevel(), 2);
    EXPECT_EQ(Tracks().GetPlayerXP(), playerExperience);
    EXPECT_EQ(Points(), 2);
}

TEST_F(Experience, PerksAreBoughtWithPointsAndAVideoGrantsOneMissingRequirement) {
    const auto& tutorial = Object::Create("Menu").Add<TutorialSpy>();
    // The video must be ready before a panel can offer it.
    WaitForAds();
    Tap({"Open:Training", "Back", "Open:Perks", "OpenStealthDetailPanel:2"});
    EXPECT_FALSE(Offers("Show")) << "two requirements are missing";
    // The first perk lacks a single requirement, so its panel offers the video; once that is
    // granted the offer goes and the perk can be bought.
    Tap({"BuyPerk", "CloseLockedPanel", "ClosePerkDetailPanel", "OpenStealthDetailPanel:1", "Show"});
    WatchVideo();
    EXPECT_FALSE(Offers("Show"));
    Tap("BuyPerk");
    EXPECT_EQ(Points(), 0);
    // The stealth perk sets off no tutorial step; the lock perk bought next sets off both.
    EXPECT_EQ(tutorial.unlockSteps + tutorial.trainSteps, 0);

    WaitForAds();
    Tap({"OpenLockPerkDetailPanel:1", "Show"});
    WatchVideo();
    Tap("BuyPerk");
    EXPECT_EQ(tutorial.unlockSteps, 1);
    EXPECT_EQ(tutorial.trainSteps, 1);
    Tap({"Back", "Open:Training"});
    // Stealth was never trained here, so its new level came from a video, and the training price
    // has to follow it.
    EXPECT_EQ(The<TrainingUIManager>().currentValueToTrainStealth, 400) << "the granted level has its own price";

    Relaunch();
    EXPECT_EQ(Tracks().GetPlayerStealthLevel(), 2);
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(Items().CheckPerkBuyStatus("Soft Soles"));
    Tap({"Open:Perks", "OpenLockPerkDetailPanel:1"});
    EXPECT_FALSE(Offers("BuyPerk") || Offers("Show"));
}

TEST_F(Experience, TheStoreLevelsUpAboveEachThresholdAndStopsAtItsCap) {
    // The numbers are the level, its cap, the threshold, the total, the progress within the level
    // and the growth of the threshold.
    Record("Player") = {"Player", 1, 30, 100, 0, 90, 0.5f};
    Record("Stealth") = {"Stealth", 1, 30, 100, 0, 0, 0};
    Record("Tech") = {"Tech", 3, 3, 100, 0, 0, 0};
    Tap("Open:Board");
    EventHandler::AddExperience.Send("Tech", 500);
    // There is no record of this name, so the event must pass without effect.
    EventHandler::AddExperience.Send("Cooking", 500);
    // Reaches the Player record: 90 + 35 = 125 passes 100, which leaves 25 and raises the
    // threshold by half to 150. The text shows the total, 35.
    EventHandler::AddExperience.Send("Play", 35);
    // Several levels at once: 300 passes 100, then 200 does, but the last 100 only equals the
    // threshold, so it stops at level 3.
    EventHandler::AddExperience.Send("Stealth", 300);
    EXPECT_TRUE(UiInspector::ShowsText("Level :2 EXP:35"));

    Relaunch();
    EXPECT_EQ(Record("Player").extraExp, 25);
    EXPECT_EQ(Record("Player").levelMaxAmount, 150);
    EXPECT_EQ(Record("Stealth").currentLevel, 3);
    EXPECT_EQ(Record("Tech").currentLevel, 3);
    // At the cap the level stays, yet the total goes on counting.
    EXPECT_EQ(Record("Tech").totalExp, 500);
}

TEST_F(Experience, EveryLessonOfTheSkillsPanelGivesALevelUntilThePricesEnd) {
    SetSilver(200);
    // Button 2 trains Tech; the numbers start at 0, as in SkillEntities.
    Tap({"Open:Skills", "TrainButtonClick:2", "CloseTooExpensive"});
    EXPECT_EQ(Silver(), 200) << "exactly the price is not enough";

    SetSilver(100'000);
    // Nine lessons lead from level 1 to 10 and cost 12,400 together. After the last price the
    // button is gone.
    for (int level = 2; level <= 10; ++level) {
        Tap("TrainButtonClick:2");
        ASSERT_EQ(Record("Tech").currentLevel, level);
    }
    EXPECT_FALSE(Offers("TrainButtonClick:2"));
    EXPECT_EQ(Silver(), 100'000 - 12'400);
    RunFor(2);
    EXPECT_EQ(The<SkillsPanel>().SkillEntities[2]->levelBar->fillAmount, 1);
}

// Silver and gold are preferences, and experience is in the save store: two files, each written whole.
TEST_F(Experience, ALessonIsPaidForAndLearntOrNeitherWhereverTheRunEnds) {
    namespace fs = std::filesystem;
    const auto dataDirectory = fs::path{settings.dataDirectory};
    // Copies the whole data directory as it is after that frame, as if the run had ended there. An
    // older copy is removed first, so no stale file can mix in.
    const auto snapshot = [&](int frame) {
        const fs::path copy = dataDirectory.string() + "-" + std::to_string(frame);
        fs::remove_all(copy);
        fs::copy(dataDirectory, copy, fs::copy_options::recursive);
        return copy;
    };
    SetSilver(1000);
    Tap("Open:Skills");
    Frames(12 * 60); // the save store's own round
    const VirtualExperience before = Record("Tech");
    const int silverBefore = Silver();

    const Vec2 train = UiInspector::FindButton("TrainButtonClick:2")->rect.Center();
    // Sent by hand, because Tap would run frames of which no copy is taken.
    InputFeed::TouchDown(0, train);
    InputFeed::TouchUp(0, train);
    std::vector<fs::path> snapshots;
    for (int frame = 0; frame < 4; ++frame) {
        Frames();
        snapshots.push_back(snapshot(frame));
    }
    ASSERT_LT(Silver(), silverBefore);
    // Taken from the change in silver, so the test does not depend on the price list.
    const int price = silverBefore - Silver();

    for (const fs::path& copy : snapshots) {
        // The log goes on over all restarts, so only a rise in the count shows that this one
        // recovered a lesson.
        const int recoveredBefore = Logged("paid for in the last run");
        // The files are exchanged between the runs, so the new run reads nothing but the copy.
        Restart([&] {
            fs::remove_all(dataDirectory);
            fs::copy(copy, dataDirectory, fs::copy_options::recursive);
        });
        LoadScene();
        // The silver decides which outcome is expected: with the price gone, a whole level's
        // experience and the level must be there, otherwise neither.
        const bool paid = Silver() == silverBefore - price;
        EXPECT_TRUE(paid || Silver() == silverBefore) << copy;
        EXPECT_EQ(Record("Tech").totalExp, before.totalExp + (paid ? before.levelMaxAmount : 0)) << copy;
        EXPECT_EQ(Record("Tech").currentLevel, before.currentLevel + (paid ? 1 : 0)) << copy;
        if (Logged("paid for in the last run") > recoveredBefore) {
            // A second restart must not add the recovered lesson again.
            Relaunch();
            EXPECT_EQ(Record("Tech").totalExp, before.totalExp + before.levelMaxAmount) << "added once only";
        }
    }
    // Without this the test could pass although no copy caught the silver written and the
    // experience not yet.
    EXPECT_GT(Logged("paid for in the last run"), 0) << "no run ended between the two writes";
}

TEST_F(Experience, TheDoubleRewardPaysTheTalliesOnceMore) {
    auto& stats = Object::Create("Stats").Add<PlayerStatsHandler>();
    // The tallies of one level. The event pays them out and doubles them: silver rises by 45, and
    // the tally shows 45 + 45 = 90.
    stats.levelCurrency = 45;
    stats.levelPlayerXP = 101;
    stats.levelLockpickXP = 40;
    SetSilver(0);
    EventHandler::OnLevelCompleteReward.Send();
    EXPECT_EQ(Silver(), 45);
    EXPECT_EQ(Record("Player").totalExp, 101);
    EXPECT_EQ(Record("LockPick").totalExp, 40);
    EXPECT_EQ(stats.levelCurrency, 90);
}

} // namespace
} // namespace magpie
