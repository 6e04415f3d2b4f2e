/*
 * Tests the open world's quests, boosters, cash, passers-by and ad breaks in two small scenes
 * built by hand. The quest scene runs in a circle: a delay, a countdown, an offer, then a skip or
 * a start and a steal, which lead to the next countdown. The ad scene counts play time up to a
 * break that halts the game. Most checks fall just before and just after a time limit, so a
 * changed duration in the game shows up here at once.
 */
#include "content/framework/FrameworkObjects.h"
#include "economy/currency/coinmanager.h"
#include "economy/items/ItemInfoHandler.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/shooter/ShooterCharacter.h"
#include "modes/openworld/OpenWorldAd.h"
#include "modes/openworld/QuestSystem.h"
#include "services/AttributionService.h"
#include "services/local/StandIns.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <sstream>

namespace magpie {
namespace {

constexpr int kQuests = 3;

// An inactive object lets a builder add a component and fill in its references before the
// component starts.
Object& Hidden(std::string name) {
    Object& object = Object::Create(std::move(name));
    object.SetActive(false);
    return object;
}

/// Three quests, whose items are worth 100, 110 and 120, and the HUD they switch.
void BuildQuestScene() {
    EnsureFramework();
    Object& holder = Hidden("Quests");
    auto& quests = holder.Add<QuestSystem>();
    for (int quest = 0; quest < kQuests; ++quest) {
        // The quest number is captured by value, because the item is built long after this loop
        // has ended. The prices come to 100, 110 and 120.
        quests.questItems.push_back({fmt::format("Item{}", quest), [quest](Object& root) {
                                         root.Add<ItemInfoHandler>().itemPrice = 100 + 10 * quest;
                                     }});
        quests.objectives.push_back(fmt::format("Steal thing {}", quest));
    }
    quests._QuestPanel = Hidden("Offer");
    quests.timerTextUi = Hidden("Countdown");
    quests.questTextParent = Hidden("Objective");
    quests.timerText = Object::Create("Timer").Add<Text>();
    quests.questText = Object::Create("OfferText").Add<Text>();
    quests.questTextGameplay = Object::Create("ObjectiveText").Add<Text>();
    quests._GameplayUi = {Object::Create("Controls")};
    quests._RunButton = Object::Create("Run").Add<Button>();
    // The run button starts out barred with its lock showing, which is the state the booster lifts
    // and later restores.
    quests._RunButton->interactable = false;
    quests._RunButtonLock = Object::Create("RunLock");
    quests.runFillerImage = Object::Create("RunFill").Add<Image>();
    quests._AvoidGuardsButton = Object::Create("AvoidGuards").Add<Button>();
    quests._SpeedBoosterRwdPanel = Hidden("SpeedOffer");
    quests._IgnoreCopsRwdPanel = Hidden("GuardsOffer");
    quests._AdNotAvailablePanel = Hidden("NoVideo");
    Object& thief = Object::Create("Thief");
    thief.AddChild("Eyes").Add<Camera>();
    quests.simpleFps = thief.Add<ShooterCharacter>();
    // The builder adds nothing: the name alone lets a test find the particles after a death.
    quests.deathParticles = {"Puff", [](Object&) {}};
    // Must stay last: the quest system starts here and needs the references set above.
    holder.SetActive(true);
}

struct QuestTest : EngineTest {
    // Loads the scene for the tests, so two frames of the delay before the first countdown are
    // already spent when a test body begins.
    QuestTest() : EngineTest({{"Quests", BuildQuestScene}}) {
        Scenes::Load("Quests");
        Frames(2);
    }
    static QuestSystem& Quests() { return *QuestSystem::instance; }
    static std::string TimerText() { return Quests().timerText->text; }
    /// Runs until the next quest is offered.
    void Offered() {
        // Twenty seconds leave room for the delay and the whole countdown, and an offer that never
        // comes fails the test instead of hanging it.
        ASSERT_TRUE(RunUntil([] { return Quests().CurrentPhase() == QuestSystem::Phase::Offer; }, 20));
    }
    // Counts the lines of the attribution file that hold the text anywhere. A file that does not
    // exist reads as empty and gives 0.
    int Count(std::string_view prefix) const {
        std::istringstream lines{Files::Read(Application::DataPath("services/attribution.jsonl")).value_or("")};
        int found = 0;
        for (std::string line; std::getline(lines, line);) found += line.find(prefix) != std::string::npos;
        return found;
    }
};

TEST_F(QuestTest, TheCountdownShowsElevenValuesAfterItsDelayAndOffersTheQuestsInTurn) {
    // The delay is about two seconds, so the countdown must still be hidden here.
    RunFor(1.9f);
    EXPECT_FALSE(Quests().timerTextUi->ActiveSelf());
    std::vector<std::string> shown;
    while (Quests().CurrentPhase() == QuestSystem::Phase::Countdown && shown.size() < 20) {
        Frames(1);
        // A text is noted only when it differs from the last one, so many frames of one second
        // give one entry. From 10 down to 0, both included, that makes eleven.
        if (Quests().timerTextUi->ActiveSelf() && (shown.empty() || shown.back() != TimerText()))
            shown.push_back(TimerText());
    }
    ASSERT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown.front(), "NEXT QUEST IN: 10");
    EXPECT_EQ(shown.back(), "NEXT QUEST IN: 0");
    EXPECT_TRUE(Quests()._QuestPanel->ActiveSelf());
    EXPECT_FALSE(Quests()._GameplayUi[0]->ActiveSelf());
    EXPECT_EQ(Quests().questText->text, "Steal thing 0");

    // Skipping takes the item away, pays nothing, and counts down from 10 again; the last quest wraps to the first.
    for (int quest = 1; quest <= kQuests; ++quest) {
        // The reference turns empty when its object is destroyed, which is how the check below
        // knows that the item is gone.
        const Ref<Object> item = Quests().currentItem;
        Quests().SkipQuest();
        Frames(2);
        EXPECT_FALSE(item) << quest;
        EXPECT_EQ(Quests().timer, 10);
        Offered();
        // After the third skip 3 % 3 is 0, so the first quest is offered again.
        EXPECT_EQ(Quests().questNo, quest % kQuests);
        EXPECT_EQ(Quests().questText->text, fmt::format("Steal thing {}", quest % kQuests));
    }
    EXPECT_EQ(CoinWallet::Balance(), 0);
}

TEST_F(QuestTest, AStealPaysTheItemsPriceOnceAndReportsItsQuestFromOne) {
    AttributionService::Current().Start("", ""); // as the start-up does, so that its events are written
    Offered();
    Quests().StealItem(); // not started yet
    EXPECT_EQ(CoinWallet::Balance(), 0);
    Quests().StartQuest();
    EXPECT_TRUE(Quests().questTextParent->ActiveSelf());
    EXPECT_TRUE(Quests()._GameplayUi[0]->ActiveSelf());
    Quests().StealItem();
    // The first steal ended the quest, so the second finds none running and the balance stays at
    // 100.
    Quests().StealItem();
    EXPECT_EQ(CoinWallet::Balance(), 100);
    // The quest number has already moved on to 1, while the event for quest 0 reads 1 because
    // reports count from one.
    EXPECT_EQ(Quests().questNo, 1);
    EXPECT_EQ(Count("af_level_achieved_OpenWorld_Quest_1"), 1);
    Offered();
    Quests().StartQuest();
    Quests().StealItem();
    // The second item adds 110 to the first one's 100.
    EXPECT_EQ(CoinWallet::Balance(), 210);
    EXPECT_EQ(Count("af_level_achieved_OpenWorld_Quest_2"), 1);
}

TEST_F(QuestTest, EachBoosterLastsItsTimePlusOneSecondAndThenCanBeHadAgain) {
    Quests().simpleFps->SetRunning(true);
    Quests().BoosterReward();
    EXPECT_TRUE(Quests()._RunButton->interactable);
    EXPECT_FALSE(Quests()._RunButtonLock->ActiveSelf());
    EXPECT_FLOAT_EQ(Quests().runFillerImage->fillAmount, 1);
    // Ten seconds and the one extra: the booster still holds at 10.9 and has ended at 11.1.
    RunFor(10.9f);
    EXPECT_TRUE(Quests()._RunButton->interactable);
    RunFor(0.2f);
    EXPECT_FALSE(Quests()._RunButton->interactable);
    EXPECT_TRUE(Quests()._RunButtonLock->ActiveSelf());
    // The end of the booster also stops a thief who is still running.
    EXPECT_FALSE(Quests().simpleFps->running);
    EXPECT_FLOAT_EQ(Quests().runFillerImage->fillAmount, 0);
    // The timer is back at its full ten seconds, so that the next reward lasts as long as the
    // first.
    EXPECT_FLOAT_EQ(Quests().runBoosterTimer, 10);

    Quests().GuardsAlertReward();
    // This flag is static and would outlive the scene, so its return to false matters to whatever
    // runs next.
    EXPECT_TRUE(QuestSystem::avoidGuardsAlert);
    EXPECT_TRUE(Quests().GuardsIgnorePlayer());
    EXPECT_FALSE(Quests()._AvoidGuardsButton->interactable);
    RunFor(10.9f);
    EXPECT_TRUE(QuestSystem::avoidGuardsAlert);
    RunFor(0.2f);
    EXPECT_FALSE(QuestSystem::avoidGuardsAlert);
    EXPECT_TRUE(Quests()._AvoidGuardsButton->interactable);
    EXPECT_FLOAT_EQ(Quests().guardsAlertTimer, 10);
}

TEST_F(QuestTest, WithoutAVideoTheNoticeShowsAndNoBoosterStarts) {
    StandIns::Current().ads = AdSupply::None;
    Quests().EnableRwdPanel(0);
    EXPECT_TRUE(Quests()._SpeedBoosterRwdPanel->ActiveSelf());
    Quests().UnlockRewardByVideo(0);
    EXPECT_TRUE(Quests()._AdNotAvailablePanel->ActiveSelf());
    EXPECT_FALSE(Quests()._RunButton->interactable);
    StandIns::Current().ads = AdSupply::Fill;
}

TEST_F(QuestTest, OnlyThePlayerPicksUpCashAndAShotPasserByFallsAndGoes) {
    Object& cash = Object::Create("Cash");
    Object& trigger = cash.AddChild("Pickup");
    auto& pickup = trigger.Add<PickReward>();
    Object& dog = Object::Create("Dog");
    // The dog carries no player tag, so the cash stays. A pickup takes away the parent of the
    // trigger and not just the trigger.
    pickup.OnTriggerEnter(dog.Add<SphereCollider>());
    EXPECT_TRUE(cash.ActiveSelf());
    Object& player = Object::Create("Player");
    player.tag = "Player";
    pickup.OnTriggerEnter(player.Add<SphereCollider>());
    EXPECT_FALSE(cash.ActiveSelf());
    EXPECT_EQ(CoinWallet::Balance(), PickReward::kCash);

    Object& walker = Object::Create("Walker");
    walker.tag = "Civilian";
    auto& npc = walker.Add<NpcController>();
    Frames(1);
    npc.Die();
    // The tag is dropped at once, while the body stays for three seconds: still there at 2.9, gone
    // at 3.1.
    EXPECT_EQ(walker.tag, "Untagged");
    RunFor(2.9f);
    EXPECT_TRUE(walker.ActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(walker.ActiveSelf());
    EXPECT_TRUE(Object::Find("Puff"));
}

/// The ad break alone, with its backdrop and text.
void BuildAdScene() {
    EnsureFramework();
    Object& holder = Hidden("AdBreak");
    auto& ad = holder.Add<OpenWorldAd>();
    ad.Bg = Hidden("Backdrop");
    ad.controls = Object::Create("Controls");
    ad.AdsText = Object::Create("AdsText").Add<Text>();
    holder.SetActive(true);
}

struct AdBreakTest : EngineTest {
    AdBreakTest() : EngineTest({{"AdBreak", BuildAdScene}}) {}
    // The language is stored before the load, so that the new scene already finds it.
    void Load(int language) {
        Prefs::SetInt("languageindex", language);
        Scenes::Load("AdBreak");
        Frames(2);
    }
    // Looked up at each call, since a Load() brings a new ad break.
    static OpenWorldAd& Ad() { return *Object::FindComponent<OpenWorldAd>(); }
};

TEST_F(AdBreakTest, ABreakComesAfterNinetySecondsOfPlayAndTicksWhileALockIsOpenDoNotCount) {
    Load(1);
    RunFor(89.5f);
    EXPECT_FALSE(Ad().Bg->ActiveSelf());
    RunFor(0.6f);
    EXPECT_TRUE(Ad().Bg->ActiveSelf());
    Frames(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Ad().controls->ActiveSelf());
    EXPECT_EQ(Ad().AdsText->text, "Ads Starting in 3 seconds");
    // The three seconds pass although the time scale is 0, so this countdown runs on real time.
    // Controls and scale must both come back after it.
    RunFor(3.1f);
    EXPECT_FALSE(Ad().Bg->ActiveSelf());
    EXPECT_TRUE(Ad().controls->ActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Prefs::GetInt(OpenWorldAd::kAdNumberKey), 1);

    // A lock held open across two ticks puts the next break back by twenty seconds.
    Ad().stopTime = true;
    // Two ticks in twenty seconds make a tick ten seconds long, so ninety seconds of play are nine
    // counted ticks.
    RunFor(20);
    Ad().stopTime = false;
    RunFor(89);
    // 109 seconds have gone by since the lock was opened, but 20 of them did not count, and 89 are
    // too few for a break.
    EXPECT_FALSE(Ad().Bg->ActiveSelf());
    RunUntil([] { return Ad().Bg->ActiveSelf(); }, 30);
    EXPECT_EQ(Prefs::GetInt(OpenWorldAd::kAdNumberKey), 2);
}

TEST_F(AdBreakTest, TheCountdownSpeaksThePlayersLanguage) {
    // The test above gets the same English text with index 1 that is expected here with 0.
    for (const auto& [language, text] : {std::pair{3, "Annonces à partir de 3 seconds"},
                                         {6, "Anzeigen ab 3 Sekunden"},
                                         {0, "Ads Starting in 3 seconds"}}) {
        Load(language);
        RunFor(90.1f);
        Frames(2);
        EXPECT_EQ(Ad().AdsText->text, text) << language;
        // Lets the break run out, so the game is no longer halted when the next language is
        // loaded.
        RunFor(3.1f);
    }
}

} // namespace
} // namespace magpie
