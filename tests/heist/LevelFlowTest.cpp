/*
 * Plays whole levels in a bare scene and checks how they are won, lost, revived, paid for and
 * recorded. A builder wires up a player, a guard, a clock, panels and a chain of objectives, and
 * the fixture loads that scene for a stored set number. Tests then move the player, send events or
 * call the level manager, let simulated time pass, and read panels, currency, stash and
 * preferences. The scene objects are replaced at each load, while preferences, wallets and event
 * listeners carry over, so amounts are compared with a value taken earlier.
 */
#include "content/economy/EconomyObjects.h"
#include "content/framework/FrameworkObjects.h"
#include "content/sound/Sounds.h"
#include "economy/currency/VirtualCurrencyManager.h"
#include "economy/currency/coinmanager.h"
#include "economy/experience/PlayerStatsHandler.h"
#include "economy/items/InventoryItemsManager.h"
#include "economy/items/ItemInfoHandler.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHandler.h"
#include "framework/state/DevGameConstants.h"
#include "framework/state/PrefsHandler.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/PanelHooks.h"
#include "heist/flow/SelectedMode.h"
#include "heist/goals/Countdowns.h"
#include "heist/goals/GoalTriggers.h"
#include "heist/missions/StepTutorials.h"
#include "heist/player/PlayerSpawner.h"
#include "heist/watchers/EnemyController.h"
#include "heist/watchers/Laser.h"
#include "heist/watchers/PlayerDetectionCheck.h"
#include "heist/watchers/ViewCone.h"
#include "services/AttributionService.h"
#include "services/SecondAnalytics.h"
#include "support/EngineTest.h"

#include <sstream>

namespace magpie {
namespace {

// The loose item belongs to no objective, so its stash count changes only through the thefts a
// test makes. The other number is carried by the first set's item.
constexpr int kLooseItem = 10, kObjectiveItem = 51;
// The first is where the place of the second set lies. The second is three metres in front of the
// guard, inside its cone.
constexpr Vec3 kPlaceTarget{10, 0, 0}, kInSight{0, 0, 17};

// Makes an object that starts switched off, so a panel counts as shown only once the level
// switches it on.
Object& Hidden(std::string name) {
    Object& object = Object::Create(std::move(name));
    object.SetActive(false);
    return object;
}

/// Four levels with no scenery. The one being played has two sets: an item, then a place. A guard at (0, 0, 20)
/// looks back towards the spawn point. The first-person scenes teach with a lesson of their own.
void BuildLevelTaught(bool firstPerson) {
    EnsureFramework();
    EnsureEconomy();
    Object::Create("Stats").Add<PlayerStatsHandler>();
    Object& player = Object::Create("Player");
    player.tag = "Player";
    player.SetLayer(layers::kPlayer);
    player.Add<CharacterController>();
    player.Add<PlayerDetectionCheck>().AlertbarFiller = Object::Create("Meter").Add<Image>();
    auto& spawner = Object::Create("Spawner").Add<PlayerSpawner>();
    spawner.playerObject = {player};
    // The entry is built once and copied, so the five positions share one spawn object. A test
    // that wants another spot replaces the reference in a single entry instead of moving that
    // object.
    spawner.playerPositions.assign(5, {1, Object::Create("Spawn")});

    auto& level = Object::Create("Level").Add<GamePlayManager>();
    // Five sets, each the last of its level unless replaced below. Set 0 is not a last one and
    // leads on to set 1, so those two form the first level, while sets 2, 3 and 4 are a level
    // each.
    level.gameObjectives.assign(5, {.isLastItem = true});
    Object &item = Hidden("Item"), &place = Hidden("Place");
    item.Add<ItemInfoHandler>().itemID = kObjectiveItem;
    place.SetPosition(kPlaceTarget);
    place.Add<BoxCollider>(Vec3{2}).isTrigger = true;
    level.gameObjectives[0] = {{item}, "Steal it", false};
    level.gameObjectives[1] = {{place}, "Get out", true};
    level.levelCompletePanel = Hidden("Complete").Add<PanelActive>("c").Owner();
    Object& silver = level.levelCompletePanel->AddChild("Silver");
    silver.Add<TextCounter>();
    level.currencyText = silver.Add<Text>();
    level.levelFailPanel = Hidden("Fail").Add<PanelActive>("f").Owner();
    level.revivePanel = Hidden("Revive").Add<PanelActive>("r").Owner();
    level.controlCanvas = Object::Create("Controls");
    level.alertMessage = Object::Create("Alert").Add<Text>();
    // Ten metres behind the spawn point; the distances in the snore test are measured from here.
    auto& snore = Object::Create("Sleeper", {0, 0, -10}).Add<AudioSource>();
    snore.clip = ClipOf(Sound::Snore);
    snore.loop = true;
    level.snoreSoundSource = snore;
    level.playerTransform = player;
    if (firstPerson)
        Object::Create("Tutorial").Add<FPSTutorial>();
    else
        Object::Create("Tutorial").Add<ShortTutorial>().tutorialpref = "taught";

    Object& guard = Object::Create("Guard", {0, 0, 20});
    // Half a turn, so that the guard at z = 20 faces back towards the origin.
    guard.SetEulerAngles({0, 180, 0});
    guard.Add<EnemyController>();
    guard.AddChild("Cone").Add<ViewCone>().Owner().tag = "Detection";

    auto& dial = Object::Create("Dial").Add<StopWatch>();
    dial.pin = Object::Create("Hand");
    dial.filBar = dial.pin->Add<Image>();
    Object::Create("End").Add<LevelEnd>();
}
// Scene builders take no arguments, so each kind of lesson gets a wrapper of its own.
void BuildBareLevel() { BuildLevelTaught(false); }
void BuildFirstPersonLevel() { BuildLevelTaught(true); }

struct LevelFlowTest : EngineTest {
    LevelFlowTest() : EngineTest({{"Level", BuildBareLevel}, {"First-person level", BuildFirstPersonLevel}}) {
        DevGameConstants::gamePlayMode = GamePlayMode::StoryMode;
        // Marks the short tutorial as already learnt, which leaves the objectives to start at
        // once. It must be stored before the scene is built.
        Prefs::SetInt("taught", 1);
        Load(0);
        // Taken after the first load, when the currency manager exists. Tests compare with this
        // value rather than with a fixed amount.
        startingSilver = Silver();
    }

    // Takes the index of a set, not the number of a level: 0 and 1 both belong to the first level.
    // The index is stored before the load because the new scene reads it as it starts.
    void Load(int level) {
        Prefs::SetInt(StoryLevels::kCurrentKey, level);
        Scenes::Load("Level");
        Frames(2);
    }
    // Moving alone changes nothing that a test can see; triggers, cones and sounds respond in the
    // time that follows.
    void StandAt(Vec3 spot, float seconds) {
        Level().player->SetPosition(spot);
        RunFor(seconds);
    }
    // Looked up at each call, since a load replaces the manager. A reference kept across a load
    // would dangle.
    static GamePlayManager& Level() { return *GamePlayManager::instance; }
    static int Silver() { return VirtualCurrencyManager::instance->currentSilver; }
    static int Stashed(int id) { return InventoryItemsManager::instance->GetStolenItem(id)->quantity; }
    static int Unlocked() { return StoryLevels::UnlockedOf(SelectedMode::Stealth).Get(); }
    // Full means unnoticed: the bar drains while a guard sees the player and fills again
    // afterwards.
    static float Meter() { return PlayerDetectionCheck::ins->AlertbarFiller->fillAmount; }

    int startingSilver = 0;
};

TEST_F(LevelFlowTest, TheChainKeepsEarlierLootAndPaysOnceHoweverOftenItCompletes) {
    const int stashed = Stashed(kLooseItem);
    // Stolen during the first set, so it must survive the step to the second and be stashed when
    // the level is won.
    InventoryItemsManager::instance->StoleItem(kLooseItem);
    Level().GetNextTarget();
    EXPECT_FALSE(Level().Decided());
    StandAt(kPlaceTarget, 0.1f);
    // Reaching the place has already decided the level. A second completion and a late failure
    // must neither pay again nor bring up the fail panel.
    EventHandler::OnLevelComplete.Send();
    EventHandler::OnLevelFail.Send();
    RunFor(7);

    EXPECT_TRUE(Level().levelCompletePanel->ActiveSelf());
    EXPECT_FALSE(Level().levelFailPanel->ActiveSelf());
    EXPECT_EQ(Silver(), startingSilver + 150);
    EXPECT_EQ(Stashed(kLooseItem), stashed + 1);
    // The level used up sets 0 and 1, so the next one to play is set 2.
    EXPECT_EQ(Prefs::GetInt(StoryLevels::kCurrentKey), 2);
    EXPECT_EQ(Unlocked(), 2);
}

TEST_F(LevelFlowTest, TheFirstPersonLessonStartsTheObjectivesAsItEndsAndLeavesThemToTheLevelOnceLearnt) {
    for (const bool learnt : {false, true}) {
        Prefs::SetInt(FPSTutorial::kPreference, learnt ? 1 : 0);
        Scenes::Load("First-person level");
        Frames(2);
        // Until the lesson is learnt the level leaves its first objective unannounced, so the
        // alert is still blank.
        EXPECT_EQ(Level().alertMessage->text, learnt ? "Steal it" : "") << learnt;
        if (learnt) continue;
        FPSTutorial::instance->TutorialEnd();
        // The checks at 1.9 and 2.1 seconds bracket the two seconds between the end of the lesson
        // and the first objective.
        RunFor(1.9f);
        EXPECT_EQ(Level().alertMessage->text, "");
        RunFor(0.2f);
        EXPECT_EQ(Level().alertMessage->text, "Steal it");
        EXPECT_EQ(Prefs::GetInt(FPSTutorial::kPreference), 1);
    }
}

TEST_F(LevelFlowTest, EachAlertTellsTheObjectiveOfItsOwnSetFromTheFirstOn) {
    // An index one too high would already say "Get out" here.
    EXPECT_EQ(Level().alertMessage->text, "Steal it");
    Level().GetNextTarget();
    EXPECT_EQ(Level().alertMessage->text, "Get out");
}

TEST_F(LevelFlowTest, TheSnoreIsHeardFromFiveMetresAndNoFurther) {
    // The sleeper is at z = -10, so -5 is exactly five metres away and still counts, while -4.9 is
    // 5.1 metres away and does not. The spots alternate between near and far, so the sound has to
    // start again after it has stopped.
    for (const auto& [spot, heard] : {std::pair{Vec3{0, 0, -5}, true},
                                      {Vec3{0, 0, -4.9f}, false},
                                      {Vec3{0, 0, -8}, true},
                                      {Vec3{3, 0, 0}, false}}) {
        StandAt(spot, 0.1f);
        EXPECT_EQ(Level().snoreSoundSource->IsPlaying(), heard) << spot.x << " " << spot.z;
    }
}

TEST_F(LevelFlowTest, TheDoubledRewardIsShownWhileTheCompletePanelHoldsTheGameStill) {
    Level().GetNextTarget();
    StandAt(kPlaceTarget, 4);
    ASSERT_TRUE(Level().levelCompletePanel->ActiveSelf());
    ASSERT_EQ(Time::Scale(), 0);
    EventHandler::OnLevelCompleteReward.Send();
    // Game time stands at scale 0 here, so the text can reach 300 only if it counts by unscaled
    // time. The reward brings the 150 of the level to twice that.
    RunFor(1.5f);
    EXPECT_EQ(Level().currencyText->text, "300");
    EXPECT_EQ(Silver(), startingSilver + 300);
}

TEST_F(LevelFlowTest, TheCompletePanelPaysOneCoinBonusHoweverOftenAndWithHowManyCountersItShows) {
    Object& panel = *Level().levelCompletePanel;
    // A second counter next to the one under Silver. Both are switched on with the panel, yet one
    // bonus is due between them.
    panel.AddChild("Experience").Add<TextCounter>();
    const int coins = CoinWallet::Balance();
    // Shown and hidden while the level is undecided, which must pay nothing and must not use up
    // the bonus due later.
    panel.SetActive(true);
    panel.SetActive(false);
    EXPECT_EQ(CoinWallet::Balance(), coins) << "shown before the level is won";
    EventHandler::OnLevelComplete.Send();
    RunFor(4);
    ASSERT_TRUE(panel.ActiveSelf());
    for (int showing = 0; showing < 3; ++showing) {
        panel.SetActive(false);
        panel.SetActive(true);
    }
    EXPECT_EQ(CoinWallet::Balance(), coins + TextCounter::kCoinBonus);
    PrefsHandler::GetInstance().IS_RATED.Set(1); // No prompt to rate the game before the second level's panel.
    // Set 2 is the next level, with a bonus of its own. The panel reference above belongs to the
    // old scene and is not used beyond this point.
    Load(2);
    EventHandler::OnLevelComplete.Send();
    RunFor(4);
    EXPECT_EQ(CoinWallet::Balance(), coins + 2 * TextCounter::kCoinBonus) << "the next level pays its own";
}

TEST_F(LevelFlowTest, TearingTheSceneDownCompletesNothingButSwitchingTheEndOffDoes) {
    static int completions;
    completions = 0;
    // The listener stays registered across the load, so it would count a completion sent by the
    // old scene's end object during teardown, and it still hears the deliberate one afterwards.
    EventHandler::OnLevelComplete.AddListener(+[] { ++completions; });
    Load(0);
    EXPECT_EQ(completions, 0);
    Object::FindComponent<LevelEnd>()->Owner().SetActive(false);
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelFlowTest, AStoredCharacterOrLevelWithNoEntryFallsBackToTheNearest) {
    // With all characters hired, the range of the number is the only thing that can change the
    // choice: -3 becomes 0 and 9 becomes 3.
    for (int thief = 1; thief < Wardrobe::kCharacterCount; ++thief) Wardrobe::UnlockCharacter(thief);
    for (const auto& [stored, character] : {std::pair{-3, 0}, {2, 2}, {9, 3}}) {
        Prefs::SetInt(Wardrobe::kSelectedPlayer, stored);
        EXPECT_EQ(PlayerSpawner::ChosenCharacter(4), character) << stored;
    }
    // The five sets are numbered 0 to 4, so 99 falls back to 4. That set has no objects, hence no
    // current target, and this must not count as a loss.
    Load(99);
    EXPECT_EQ(DevGameConstants::levelNumber, 4);
    EXPECT_TRUE(Level().Lost() == false && Level().CurrentTarget() == nullptr);
}

TEST_F(LevelFlowTest, APlayerSpawnedAgainMidLevelStandsAtTheSpawnOfTheChainsSetAndKeepsIt) {
    Object& kerb = Object::Create("Kerb", {3, 0, 4});
    // Changes the second set's entry alone, so standing at the kerb proves that this entry was
    // used.
    PlayerSpawner::ins->playerPositions.at(1).spawnPosition = kerb;
    StandAt({-6, 0, -6}, 0.1f);
    // Moves the chain on to set 1 while the stored number remains 0. A respawn that went back to
    // the stored number would put the player at the wrong spawn and restart the chain.
    Level().GetNextTarget();
    ASSERT_EQ(DevGameConstants::levelNumber, 1);
    PlayerSpawner::ins->SpawnPlayer();
    EXPECT_EQ(DevGameConstants::levelNumber, 1) << "the stored level still says 0";
    EXPECT_LT(Distance(Level().player->Position(), kerb.Position()), 0.01f);
    EXPECT_TRUE(Level().CurrentTarget()) << "the place of the second set is still to be reached";
}

// Another store shares the number, and what is picked there has not been hired for the heists.
TEST_F(LevelFlowTest, OnlyAHiredCharacterPlaysAndTheFirstStandsInForAnyOther) {
    Wardrobe::UnlockCharacter(2);
    // Only 2 has been hired, and 0 needs no hiring. 1 and 3 exist but are not hired, and 9 would
    // come down to 3, so all three give 0.
    for (const auto& [stored, character] : {std::pair{2, 2}, {0, 0}, {1, 0}, {3, 0}, {9, 0}}) {
        Prefs::SetInt(Wardrobe::kSelectedPlayer, stored);
        EXPECT_EQ(PlayerSpawner::ChosenCharacter(4), character) << stored;
    }
    EXPECT_EQ(Logged("Character 1 is not hired"), 1) << "once a run";
}

TEST_F(LevelFlowTest, AFinishTriggerUnlocksOnlyFromTheHighestOpenLevel) {
    // The columns are the highest open level, the one played, and the highest open afterwards.
    // Playing 2 with 3 open unlocks nothing, playing 3 opens 4, and 99 is played as 4 and opens 5.
    for (const auto& [open, played, openAfter] : {std::array{3, 2, 3}, {3, 3, 4}, {4, 99, 5}}) {
        // Set afresh in each round, so that no case builds on what the one before it unlocked.
        StoryLevels::UnlockedOf(SelectedMode::Stealth).Set(open);
        Load(played);
        EventHandler::OnLevelComplete.Send();
        RunFor(3.1f);
        EXPECT_EQ(Unlocked(), openAfter) << played;
        // The next level to play, as the objective chain would have stored it.
        EXPECT_EQ(Prefs::GetInt(StoryLevels::kCurrentKey), std::min(played, 4) + 1) << played;
    }
}

/// Each line of a service's event file, as its event name and the first of its values.
std::vector<std::string> Reported(const char* file) {
    // A missing file reads as empty text and gives an empty list, so a service that reported
    // nothing fails the comparison rather than the reading.
    std::istringstream lines{Files::Read(Application::DataPath(fmt::format("services/{}.jsonl", file))).value_or("")};
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
        const Json event = Json::Parse(line, file);
        const Json params = event["params"];
        // The two services name the value differently. An event with neither field keeps its name,
        // followed by a space.
        const std::string value = params.Has("stage") ? params["stage"].String() : params["af_level"].String("");
        events.push_back(event["event"].String() + " " + value);
    }
    return events;
}

TEST_F(LevelFlowTest, AnalyticsCountLevelsNotTheirSets) {
    // Both services are started before the loads, so that the events of the levels played below
    // reach their files.
    SecondAnalytics::Current().Initialize();
    AttributionService::Current().Start("key", "store");
    // The bare level's first level holds sets 0 and 1; each of the others one set. The first is started already.
    for (const int set : {0, 2, 4}) {
        Load(set);
        EventHandler::OnLevelComplete.Send();
        RunFor(1);
    }
    // From set 2 on, the set index and the level number agree, because the first level takes up
    // sets 0 and 1. Counting sets instead would report set 2 as level 3.
    EXPECT_THAT(Reported("second-analytics"),
                testing::ElementsAre("progression 1", "progression 1", "progression 1", "progression 2",
                                     "progression 2", "progression 4", "progression 4"));
    std::vector<std::string> achieved = Reported("attribution");
    // The attribution file holds other events as well; only the achievements matter here.
    std::erase_if(achieved, [](const std::string& event) { return !event.starts_with("af_level_achieved_"); });
    EXPECT_THAT(achieved,
                testing::ElementsAre("af_level_achieved_Stealth_Level_1 1", "af_level_achieved_Stealth_Level_2 2",
                                     "af_level_achieved_Stealth_Level_4 4"));
}

TEST_F(LevelFlowTest, ALostOrAbandonedLevelPaysAndStashesNothing) {
    const int stashed = Stashed(kLooseItem);
    InventoryItemsManager::instance->StoleItem(kLooseItem);
    // Leaves the level undecided, so the item just stolen has to be forgotten.
    Load(0);
    InventoryItemsManager::instance->StoleItem(kLooseItem);
    EventHandler::OnLevelFail.Send();
    // The failure came first and stands: a completion sent after it must neither pay nor stash the
    // second theft.
    EventHandler::OnLevelComplete.Send();
    RunFor(4);
    EXPECT_TRUE(Level().levelFailPanel->ActiveSelf());
    EXPECT_EQ(Silver(), startingSilver);
    EXPECT_EQ(Stashed(kLooseItem), stashed);
}

TEST_F(LevelFlowTest, AWallHidesThePlayerFromACone) {
    // At z = 18.5 the wall stands between the player at 17 and the guard at 20.
    Object& wall = Object::Create("Wall", {0, 1.5f, 18.5f});
    wall.Add<BoxCollider>(Vec3{4, 3, 0.3f});
    StandAt(kInSight, 1);
    EXPECT_EQ(Meter(), 1);
    wall.Destroy();
    RunFor(1);
    // One second in view takes about 0.4 from the full bar.
    EXPECT_NEAR(Meter(), 0.6f, 0.03f);
    // A dead guard sees nobody, so the bar fills again although the player has not moved.
    Object::FindComponent<EnemyController>()->Die();
    RunFor(2);
    EXPECT_EQ(Meter(), 1);
}

TEST_F(LevelFlowTest, AReviveReopensTheLevelAfterAnArrestAndAfterATimeUp) {
    Level().GetNextTarget();
    // At about 0.4 a second the bar is empty after 2.5 seconds, so ten are ample for the arrest.
    StandAt(kInSight, 10);
    ASSERT_TRUE(Level().levelFailPanel->ActiveSelf());
    Level().Reward();
    StandAt({5, 0, 0}, 0.1f);
    EXPECT_TRUE(Level().controlCanvas->ActiveSelf());
    EXPECT_GT(Meter(), 0.98f);

    ASSERT_TRUE(RunUntil([] { return Level().revivePanel->ActiveSelf(); }, 125));
    Level().Reward();
    RunFor(1);
    // The revive after a time-up gives 60 seconds, of which one has passed. It also leaves the
    // player standing where they were.
    EXPECT_NEAR(Object::FindComponent<StopWatch>()->SecondsLeft(), 59, 0.2f);
    EXPECT_EQ(Level().player->Position(), Vec3(5, 0, 0));
    // The objective must still be open after two revives, so reaching the place wins the level.
    StandAt(kPlaceTarget, 3.2f);
    EXPECT_TRUE(Level().levelCompletePanel->ActiveSelf());
}

TEST_F(LevelFlowTest, TheTextCountdownTurnsRedAtTenAndShowsZeroTwiceBeforeFailing) {
    auto& clock = Object::Create("Clock").Add<TimeController>();
    Text& text = *(clock.timeText = clock.Owner().Add<Text>());
    clock.levelTime = 61;
    clock.InitializeTimer();
    // Calls the tick directly, so a minute of clock costs no simulated time, and describes the
    // text, its colour and the state of the level in one string.
    const auto after = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) clock.TimerInvoke();
        return text.text + (text.color == colors::kRed ? " red" : "") + (Level().Lost() ? " lost" : "");
    };
    EXPECT_EQ(after(2), "00:59");
    EXPECT_EQ(after(48), "00:11");
    EXPECT_EQ(after(1), "00:10 red");
    // Ten of these ticks go from 10 down to 0 and the eleventh shows 0 once more. The loss comes
    // with the tick after that.
    EXPECT_EQ(after(11), "00:00 red");
    EXPECT_EQ(after(1), "00:00 red lost");
}

TEST_F(LevelFlowTest, TheDialsTextRunsWithItAndALessonOnScreenHoldsBoth) {
    auto& watch = *Object::FindComponent<StopWatch>();
    auto& clock = watch.Owner().Add<TimeController>();
    Text& text = *(clock.timeText = Object::Create("Digits").Add<Text>());
    watch.clockText = clock;
    watch.Play(120);
    const auto shown = [&] { return text.text + (text.color == colors::kRed ? " red" : ""); };
    EXPECT_EQ(shown(), "02:00");
    // The extra hundredth takes the clock just past its fifth tick, so the text does not hang on
    // the exact boundary.
    RunFor(5.01f);
    EXPECT_EQ(shown(), "01:55");

    Object& lesson = Object::Create("Lesson");
    lesson.Add<Lesson>();
    RunFor(10);
    EXPECT_EQ(shown(), "01:55") << "a lesson holds the clock";
    // Time ran on for ten seconds under the lesson, yet the dial too still has 120 - 5 = 115 left.
    EXPECT_NEAR(watch.SecondsLeft(), 115, 0.1f);
    lesson.SetActive(false);

    // Goes on from 115, not from the time that passed under the lesson: 115 - 104 = 11, one second
    // before the text turns red.
    RunFor(104);
    EXPECT_EQ(shown(), "00:11");
    RunFor(1);
    EXPECT_EQ(shown(), "00:10 red");
    ASSERT_TRUE(RunUntil([] { return Level().revivePanel->ActiveSelf(); }, 11));
    EXPECT_EQ(shown(), "00:00 red");
    Level().Reward();
    RunFor(0.5f);
    // The missing suffix matters too: with a minute to go, the text must have lost its red.
    EXPECT_EQ(shown(), "01:00") << "the revive gives the text what it gives the dial";
    EXPECT_FALSE(Level().Lost());
}

TEST_F(LevelFlowTest, ImpatientTutorialTapsNeverSkipOrPassAStep) {
    ShortTutorial& tutorial = *ShortTutorial::instance;
    // A key with nothing stored, so the lesson counts as not yet learnt and taps can move it on.
    tutorial.tutorialpref = "untaught";
    tutorial.TutorialButtons = tutorial.tutorialPanels = {Hidden("First"), Hidden("Second")};
    // Five taps in a row count as one step, giving 1 and then 2. With two panels there is no third
    // step, so the last burst leaves the number at 2.
    for (const int expected : {1, 2, 2}) {
        for (int tap = 0; tap < 5; ++tap) tutorial.NextStepStart(0);
        RunFor(2.1f);
        EXPECT_EQ(tutorial.NextStep, expected);
    }
}

TEST_F(LevelFlowTest, EachBurnOfALaserTakesItsShareOfHealthAndTheLastLosesTheLevel) {
    // A level without a health bar has lasers that burn nothing: that is no fault.
    for (const bool withBar : {false, true}) {
        Load(0);
        if (withBar) Level().healthbar = Object::Create("Health").Add<Image>();
        Object& beam = Object::Create("Beam", {-10, 0, 0});
        beam.Add<BoxCollider>(Vec3{2}).isTrigger = true;
        beam.Add<Laser>().damagee = 0.25f;
        for (int burn = 1; burn <= 4; ++burn) {
            StandAt({-10, 0, 0}, 0.1f);
            // Back to the origin, outside the beam, so that the next visit is a new entry and
            // burns again.
            StandAt({}, 0.1f);
            if (withBar) {
                // Four burns of 0.25 leave 0.75, 0.5, 0.25 and 0, and the level is lost at 0.
                EXPECT_FLOAT_EQ(Level().healthbar->fillAmount, 1 - 0.25f * float(burn)) << burn;
            }
            EXPECT_EQ(Level().levelFailPanel->ActiveSelf(), withBar && burn == 4) << burn;
        }
    }
}

} // namespace
} // namespace magpie
