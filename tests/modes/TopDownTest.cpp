/*
 * Checks the top-down mode's level flow, its level selection and its skin panel on a scene of ten
 * bare levels. Tests store the level and the highest open level, load the scene, call the manager
 * or a component directly, and compare panels, preferences and the active scene. The manager and
 * the character are reached through their static instances, which belong to the scene loaded last.
 * The selection tests build their screen by hand, because it reads the stored progress when it
 * becomes active.
 */
#include "content/framework/FrameworkObjects.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
#include "kits/topdown/Health.h"
#include "kits/topdown/TopDownCharacter.h"
#include "modes/topdown/TopDownGameManager.h"
#include "modes/topdown/TopDownMenus.h"
#include "modes/topdown/TopDownParts.h"
#include "services/SecondAnalytics.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

constexpr int kLevels = TopDownGameManager::kLevelCount;

// Moves on by one character after each match, so overlapping matches count: "aa" occurs twice in
// "aaa".
int Count(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

Object& Hidden(std::string name, Object* parent = nullptr) {
    Object& object = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    object.SetActive(false);
    return object;
}

/// Ten empty levels with two characters. Level L has L % 3 items, and a laser stands on every spawn point.
void BuildBareLevels() {
    EnsureFramework();
    // The holder stays inactive while its lists are filled, because the manager sets up its level
    // on activation, in the last line of this function.
    Object& holder = Hidden("Manager");
    auto& manager = holder.Add<TopDownGameManager>();
    // Two entries make index 1 a valid choice, which the fallback test needs.
    for (int thief = 0; thief < 2; ++thief)
        manager.player.push_back({"Player", [](Object& root) {
                                      root.tag = "Player";
                                      root.SetLayer(layers::kPlayer);
                                      root.Add<CharacterController>();
                                      root.Add<TopDownCharacter>();
                                      root.Add<Health>();
                                  }});
    for (int level = 0; level < kLevels; ++level) {
        Object& root = Hidden("Level");
        manager.Levels.emplace_back(root);
        // Spawn points lie 20 m apart, level 3's at x = 60, so the character's position tells
        // which level was started.
        manager.spawnPoints.emplace_back(root.AddChild("Spawn", {float(level) * 20, 0, 0}));
        manager.finishPoint.emplace_back(Hidden("Finish", &root));
        ItemsCountArray items;
        // Levels 0, 3, 6 and 9 get no items, level 1 gets one and level 2 gets two. The items and
        // the finish begin hidden, so one that is active was shown by the manager.
        for (int item = 0; item < level % 3; ++item) items.itemsToPick.emplace_back(Hidden("Item", &root));
        // The count has to be taken before the list is moved from in the next line.
        manager.levelWiseCount.push_back(int(items.itemsToPick.size()));
        manager.arraycount.push_back(std::move(items));
        manager.objTexts.emplace_back(Hidden("Objective"));
    }
    manager.objPanel = Hidden("ObjectivePanel");
    manager.tutorial = Hidden("Tutorial");
    manager.CompletePanel = Hidden("Complete");
    manager.ModeCompletePanel = Hidden("ModeComplete");
    manager.PausePanel = Hidden("Pause");
    manager.FailPanel = Hidden("Fail");
    holder.SetActive(true);
}

struct TopDownTest : EngineTest {
    // Loads nothing yet, unlike a fixture with a fixed start: each test stores its preferences
    // first and then picks the moment to load.
    TopDownTest() : EngineTest({{"TopDownMode", BuildBareLevels}, {"StoryScene", [] {}}, {"MainMenuScene", [] {}}}) {}

    // Both preferences are written before the load, as the manager reads them while starting.
    // Leaving out the second argument resets progress to level 0.
    void Load(int level, int unlocked = 0) {
        Prefs::SetInt(TopDownGameManager::kLevelKey, level);
        Prefs::SetInt(TopDownGameManager::kUnlockKey, unlocked);
        Scenes::Load(TopDownGameManager::kScene);
        Frames(2);
    }
    static TopDownGameManager& Manager() { return *TopDownGameManager::ins; }
    static Health& PlayerHealth() { return TopDownCharacter::ins->Owner().Require<Health>(); }
    // Looks at the object's own switch and ignores its parents, so a child of an inactive root can
    // still count as shown.
    static bool Shows(const Ref<Object>& object) { return object->ActiveSelf(); }
    // A completion takes effect only after the character's closing animation, so the wait belongs
    // to it. After an earlier failure the same steps must change nothing.
    void Finish() {
        Manager().CharacterAnimation();
        RunFor(1.1f);
    }
};

TEST_F(TopDownTest, ACompletionAdvancesTheLevelAndOpensOnlyFromTheHighestOpenOne) {
    struct Case {
        int level, unlocked, levelAfter, unlockedAfter;
        bool modeComplete;
    };
    // The second case is a replay: level 2 leads on to 3, but progress stays at 5. Level 8 opens
    // the last one, and level 9 has no successor, so both numbers stay and the mode's own panel
    // opens instead.
    for (const Case& c : {Case{0, 0, 1, 1, false}, {2, 5, 3, 5, false}, {8, 8, 9, 9, false}, {9, 9, 9, 9, true}}) {
        Load(c.level, c.unlocked);
        Finish();
        EXPECT_EQ(Prefs::GetInt(TopDownGameManager::kLevelKey), c.levelAfter) << c.level;
        EXPECT_EQ(Prefs::GetInt(TopDownGameManager::kUnlockKey), c.unlockedAfter) << c.level;
        EXPECT_EQ(Shows(Manager().ModeCompletePanel), c.modeComplete) << c.level;
        EXPECT_EQ(Shows(Manager().CompletePanel), !c.modeComplete) << c.level;
    }
}

TEST_F(TopDownTest, StoredNumbersWithoutAnEntryFallBackToTheNearestValidOne) {
    // Two of the stored numbers should end at character 1, so that character has to be owned
    // first.
    Wardrobe::UnlockCharacter(1);
    // One number serves as both level and character. 14 becomes level 9 with character 1, -3
    // becomes 0 for both, and 4 stays level 4 but becomes character 1.
    for (const auto& [stored, level] : {std::pair{14, 9}, {-3, 0}, {4, 4}}) {
        Prefs::SetInt(TopDownGameManager::kPlayerKey, stored);
        Load(stored);
        EXPECT_EQ(Manager().Level(), level) << stored;
        EXPECT_EQ(Prefs::GetInt(TopDownGameManager::kLevelKey), level) << stored;
        EXPECT_EQ(Manager().currentIndex, stored < 0 ? 0 : std::min(stored, 1)) << stored;
        EXPECT_TRUE(Shows(Manager().Levels[level])) << stored;
        EXPECT_LT(Distance(TopDownCharacter::ins->Owner().Position(), Manager().spawnPoints[level]->Position()), 0.1f)
            << stored;
    }
}

TEST_F(TopDownTest, ItemsShowOneAtATimeAndTheFinishOnlyAfterTheLast) {
    Load(2); // two items
    // Refers into the current manager and must not be used after the next load.
    const auto& items = Manager().arraycount[2].itemsToPick;
    EXPECT_TRUE(Shows(items[0]));
    EXPECT_FALSE(Shows(items[1]));
    for (int picked = 0; picked < 2; ++picked) {
        EXPECT_FALSE(Shows(Manager().finishPoint[2]));
        // PickItem takes no argument; it acts on the item stored here, so this has to be set
        // before each call.
        Manager().itemToPick = items[picked];
        Manager().PickItem();
        EXPECT_FALSE(Shows(items[picked]));
    }
    EXPECT_TRUE(Shows(Manager().finishPoint[2]));

    Load(1); // one item
    Manager().itemToPick = Manager().arraycount[1].itemsToPick[0];
    Manager().PickItem();
    EXPECT_TRUE(Shows(Manager().finishPoint[1]));

    Load(0); // the tutorial has none, and its finish shows at once
    EXPECT_TRUE(Shows(Manager().finishPoint[0]));
    // In level 0, closing the objective panel brings up the tutorial.
    Manager().DisablePanel();
    EXPECT_TRUE(Shows(Manager().tutorial));
}

TEST_F(TopDownTest, TheFirstOutcomeStands) {
    Load(3, 3);
    // Death by empty health is the first outcome. The explicit failure and the completion after it
    // must change nothing, so the stored level remains 3 where a completion would have made it 4.
    PlayerHealth().currentHealth = 0;
    PlayerHealth().ReduceHealth();
    Manager().LevelFailed();
    Finish();
    EXPECT_TRUE(Shows(Manager().FailPanel));
    EXPECT_FALSE(Shows(Manager().CompletePanel));
    EXPECT_EQ(Prefs::GetInt(TopDownGameManager::kLevelKey), 3);
    EXPECT_EQ(Prefs::GetInt(TopDownGameManager::kUnlockKey), 3);

    Load(3, 3);
    Finish();
    Manager().LevelFailed();
    EXPECT_TRUE(Shows(Manager().CompletePanel));
    EXPECT_FALSE(Shows(Manager().FailPanel));
}

TEST_F(TopDownTest, ALaserKillsOnlyWhenTheHealthRunsOutAndTheDeathIsOneFailure) {
    // Comes before the load so that the level's start event is recorded as well.
    SecondAnalytics::Current().Initialize();
    Load(1);
    auto& laser = Object::Create("Laser").Add<LaserDamage>();
    // Three hits of 0.4 take the health from 1 to 0.6, then 0.2, then to exactly 0, not to -0.2.
    laser.damagee = 0.4f;
    // The character controller is itself a collider, so it can be handed to the trigger handler
    // directly, without moving the character into the beam.
    Collider& body = TopDownCharacter::ins->Owner().Require<CharacterController>();
    laser.OnTriggerEnter(body);
    EXPECT_FLOAT_EQ(PlayerHealth().currentHealth, 0.6f);
    EXPECT_FALSE(Shows(Manager().FailPanel));
    laser.OnTriggerEnter(body);
    laser.OnTriggerEnter(body);
    EXPECT_EQ(PlayerHealth().currentHealth, 0);
    EXPECT_TRUE(PlayerHealth().IsDead());
    EXPECT_TRUE(Shows(Manager().FailPanel));
    EXPECT_GE(device.vibrations, 3);
    // Gives the events time to reach the file.
    RunFor(0.3f);
    const std::string events = Files::Read(Application::DataPath("services/second-analytics.jsonl")).value_or("");
    // The quotes are part of the search, so only a whole JSON string matches. A missing file reads
    // as empty text and fails here with a count of 0.
    EXPECT_EQ(Count(events, "\"Failed\""), 1) << events;
    EXPECT_EQ(Count(events, "\"Started\""), 1) << events;
}

TEST_F(TopDownTest, LeavingThePausePanelLeavesTimeRunning) {
    // The order matters for the last check: HomeClick runs second, so the menu is the scene left
    // active.
    for (const auto leave : {&TopDownGameManager::RestartClick, &TopDownGameManager::HomeClick}) {
        Load(1);
        Manager().PauseClick();
        Frames(1);
        EXPECT_EQ(Time::Scale(), 0);
        (Manager().*leave)();
        Frames(2);
        EXPECT_EQ(Time::Scale(), 1);
        // The scale alone could mislead, so the clock itself is watched as it moves on.
        const float before = Time::Now();
        RunFor(0.5f);
        EXPECT_GT(Time::Now(), before);
    }
    EXPECT_EQ(Scenes::ActiveName(), "MainMenuScene");
}

TEST_F(TopDownTest, AWallGoesWhenItsCountdownHasRunOut) {
    Load(1);
    Object& spot = Object::Create("Spot");
    auto& wall = spot.AddChild("Trigger").Add<DestroyWall>();
    // The first count falls at once: the text reads 2 at the start, 1 after one second and 0 after
    // two. The wall must still stand during that last second and go at three.
    wall.time = 3;
    wall.wall = Object::Create("Wall");
    wall.timerText = Object::Create("Timer").Add<Text>("");
    std::vector<std::string> shown;
    wall.StartTime();
    for (int second = 0; second < 3; ++second) {
        shown.push_back(wall.timerText->text);
        EXPECT_TRUE(wall.wall) << second;
        RunFor(1);
    }
    Frames(2);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Destroying Wall in :2", "Destroying Wall in :1", "Destroying Wall in :0"}));
    // The reference turns false once its object has been destroyed, so no name lookup is needed.
    EXPECT_FALSE(wall.wall);
    RunFor(0.2f);
    // The trigger's parent is switched off too, a moment after the wall goes.
    EXPECT_FALSE(spot.ActiveSelf());
}

struct SelectionTest : TopDownTest {
    // Each call builds a new screen. The root is activated only after its locks and glows are in
    // place, and the progress has to be stored before the call.
    TopDownLevelSelection& Screen() {
        Object& root = Hidden("Selection");
        auto& screen = root.Add<TopDownLevelSelection>();
        for (int level = 0; level < kLevels; ++level) {
            screen.locks.emplace_back(root.AddChild("Lock"));
            screen.glows.emplace_back(root.AddChild("Glow"));
        }
        root.SetActive(true);
        return screen;
    }
};

TEST_F(SelectionTest, OnlyTheLevelsUpToTheHighestOpenOneAreOpen) {
    // Each pair is the stored number and how many levels it opens. 4 opens levels 0 to 4 and
    // lights the glow on 4; 40 is more than there are, so all ten open and the glow sits on level
    // 9.
    for (const auto& [unlocked, open] : {std::pair{0, 1}, {4, 5}, {40, 10}}) {
        Prefs::SetInt(TopDownGameManager::kUnlockKey, unlocked);
        const TopDownLevelSelection& screen = Screen();
        for (int level = 0; level < kLevels; ++level) {
            EXPECT_EQ(screen.locks[level]->ActiveSelf(), level >= open) << unlocked << " " << level;
            EXPECT_EQ(screen.glows[level]->ActiveSelf(), level == open - 1) << unlocked << " " << level;
        }
    }
}

TEST_F(SelectionTest, TheStoryComesBeforeTheFirstLevelOnly) {
    // The story depends on whether it has been told, not on the level's index, so choosing level 3
    // first still leads to it. The choice is stored right away.
    Screen().OnSelectLevel(3);
    RunFor(0.3f);
    EXPECT_EQ(Scenes::ActiveName(), "StoryScene");
    EXPECT_EQ(Prefs::GetInt(TopDownLevelSelection::kStoryKey), 1);
    EXPECT_EQ(Prefs::GetInt(TopDownGameManager::kLevelKey), 3);
    // The first screen went with its scene, so a new one is built. It takes no level here and has
    // to go on with the stored 3.
    Screen().OnSelectLevelBtn();
    RunFor(0.3f);
    EXPECT_EQ(Scenes::ActiveName(), "TopDownMode");
    EXPECT_EQ(TopDownGameManager::ins->Level(), 3);
}

TEST_F(SelectionTest, AStoryToldBeforeAnotherModesFirstLevelIsNotToldAgain) {
    // Only the other mode's flag is set, and that alone must be enough to skip the story.
    Prefs::SetInt(StoryToldKey(SelectedMode::CrazyTheft), 1);
    Screen().OnSelectLevel(0);
    RunFor(0.3f);
    EXPECT_EQ(Scenes::ActiveName(), "TopDownMode");
}

TEST_F(TopDownTest, TheSkinInUseHasNoButtonAndTheDefaultComesBackWithThePanel) {
    Load(1);
    Object& panel = Hidden("Skins");
    auto& skins = panel.Add<TopDownPlayerSkins>();
    skins._CharacterAttributes.resize(2);
    SkinUI buttons;
    for (int skin = 0; skin < 3; ++skin) buttons._SkinsButtons.emplace_back(panel.AddChild("Skin"));
    // Both characters get the same three buttons, so their states can be read whichever character
    // is in use.
    skins._SkinsUI = {buttons, buttons};
    skins._UnlockSkinPanel = Hidden("Offer");
    panel.SetActive(true);
    // Collects the buttons' own switches in skin order; the false entry marks the skin in use.
    const auto shown = [&] {
        std::vector<bool> states;
        for (const auto& button : buttons._SkinsButtons) states.push_back(button->ActiveSelf());
        return states;
    };
    EXPECT_EQ(shown(), (std::vector{false, true, true}));
    // Only offers skin 2. It is put on by the next call, which also closes the offer.
    skins.UnlockSkinByVideo(2);
    EXPECT_TRUE(Shows(skins._UnlockSkinPanel));
    skins.ChangeCharacterSkin();
    EXPECT_EQ(shown(), (std::vector{true, true, false}));
    EXPECT_FALSE(Shows(skins._UnlockSkinPanel));
    // Switching the panel off does not change its children's own switches, so the states read
    // below come from the return to skin 0.
    panel.SetActive(false);
    EXPECT_EQ(skins.RandomTexture, 0);
    EXPECT_EQ(shown(), (std::vector{false, true, true}));
}

} // namespace
} // namespace magpie
