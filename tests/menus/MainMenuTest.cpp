/*
 * Loads the main menu scene, drives its panels by calling their methods directly, and checks the
 * result in object activity, preferences, DevGameConstants and logged lines. State that outlives a
 * scene, such as a stored count or a request flag, has to be in place before the screen that reads
 * it opens, so the tests write it before Enter() or before the panel switch. The guild tests go
 * through MainMenuManager, the hub and main screen tests through MenuUIHandler, and the lesson
 * tests watch the shared tutorial highlighter.
 */
#include "content/menus/MainMenuScene.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/ui/UiInspector.h"
#include "framework/state/DevGameConstants.h"
#include "framework/state/PrefsHandler.h"
#include "heist/flow/SelectedMode.h"
#include "menus/guild/MainMenuManager.h"
#include "menus/guild/TutorialManager.h"
#include "menus/panels/GuildPanel.h"
#include "menus/panels/MainPanel.h"
#include "menus/panels/MenuUIHandler.h"
#include "menus/panels/StoryPanel.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

using DevArchitecture::MainMenuManager;
using State = MainMenuManager::MenuState;

class MainMenuTest : public EngineTest {
protected:
    // Only the main menu is given to the fixture, so a test that asks for another scene does not
    // find it. The preference is written here, before a test can load the menu.
    MainMenuTest() : EngineTest({{"MainMenuScene", content::BuildMainMenuScene}}) { Prefs::SetInt("TermsShown", 1); }

    // The instance is read only after the frames have run, so a call hands back the manager of the
    // scene just loaded. Fetch the reference again after a further Enter().
    MainMenuManager& Enter() {
        Scenes::Load("MainMenuScene");
        Frames(3);
        return *MainMenuManager::instance;
    }
};

TEST_F(MainMenuTest, ALevelsRequestForTheMarketOrTheContractsIsHonouredOnce) {
    // The flag is static and survives the load. The first entry must use it up, or the second
    // would land in the market again.
    DevGameConstants::TO_SELL_IN_BLACKMARKET = true;
    EXPECT_EQ(Enter().menuState, State::BlackMarket);
    EXPECT_TRUE(MainMenuManager::instance->blackMarketPanel->ActiveSelf());
    EXPECT_EQ(Enter().menuState, State::MainMenu);

    // With both requests pending the contracts win, and the market request is dropped with them:
    // the next entry shows the plain main menu.
    DevGameConstants::TO_NEXT_LEVEL = DevGameConstants::TO_SELL_IN_BLACKMARKET = true;
    EXPECT_EQ(Enter().menuState, State::Contracts);
    EXPECT_EQ(Enter().menuState, State::MainMenu);
}

TEST_F(MainMenuTest, TheMenuOffersNoDailyLevelAndLeavesTheContractsClockAlone) {
    // The day of the last daily reward, which is also when the stored contract was made.
    constexpr const char* kLong = "2020-01-01 00:00:00";
    Prefs::SetString("LastDateTime", kLong);
    Enter();
    EXPECT_FALSE(UiInspector::FindButton("ClaimDailyReward"));
    // The stored text must come back unchanged, since a rewrite on entry would move the clock that
    // the contract is measured by.
    EXPECT_EQ(Prefs::GetString("LastDateTime"), kLong);
}

TEST_F(MainMenuTest, StartingAStoryWhoseSceneIsMissingKeepsThePlayerOnTheGuildScreen) {
    MainMenuManager& menu = Enter();
    menu.OpenThiefGuildPanel();
    // No story scene was given to the fixture, so this load has nowhere to go. The frames let a
    // pending load play out before the checks that the guild panel is still up and the loading
    // panel down.
    menu.LoadScene();
    Frames(3);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenuScene");
    EXPECT_TRUE(menu.thiefGuildPanel->ActiveSelf());
    EXPECT_FALSE(menu.loadingPanel->ActiveSelf());
    EXPECT_EQ(Logged("is not part of this build"), 1);
}

TEST_F(MainMenuTest, AGuildMissionOpensOnlyWithItsLevel) {
    struct Case {
        int sets;    ///< Objective sets open: the first stealth level holds sets 0 and 1, the second 2 to 4.
        bool played; ///< The story has been played, which the second mission waits for too.
        const char* locked;
        const char* touchable;
    };
    // In both strings a character stands for a mission, the first one leftmost. With 2 sets open
    // the second level has begun, so its lock is off (\"00111\"), but the mission can be touched
    // only once the story is played: \"10000\" turns into \"11000\". With 5 sets the third level
    // opens as well.
    for (const Case& test :
         {Case{0, false, "01111", "10000"}, Case{0, true, "01111", "10000"}, Case{2, false, "00111", "10000"},
          Case{2, true, "00111", "11000"}, Case{5, true, "00011", "11100"}, Case{99, true, "00000", "11111"}}) {
        PrefsHandler::GetInstance().UNLOCKED_LEVELS_COUNT.Set(test.sets);
        Prefs::SetInt(MainMenuManager::kStoryPlayedKey, test.played ? 1 : 0);
        // The last level played may be another mode's.
        StoreMode(SelectedMode::CrazyTheft);
        // A leftover from other play, which opening the guild has to replace with the guild's own
        // highest open mission.
        DevGameConstants::levelNumber = 4;
        MainMenuManager& menu = Enter();
        menu.OpenThiefGuildPanel();
        std::string locked, touchable;
        for (std::size_t mission = 0; mission < menu.missions.size(); ++mission) {
            locked += menu.missionLocks[mission]->ActiveSelf() ? '1' : '0';
            touchable += menu.missions[mission]->Require<Button>().Enabled() ? '1' : '0';
        }
        EXPECT_EQ(locked, test.locked) << test.sets;
        // The text follows the second mission's lock alone, so it shows with 2 sets open even
        // while the story is unplayed and the mission cannot be touched.
        EXPECT_EQ(menu.nowAvailableText->ActiveSelf(), locked[1] == '0') << test.sets;
        EXPECT_EQ(touchable, test.touchable) << test.sets << (test.played ? " played" : "");
        // The highest unlocked mission is the one before the first '1': \"00111\" has it at index
        // 2, which gives 1. Without a '1' all five are open and the last, 4, is meant. The first
        // character is '0' in the whole table, so the result does not fall below 0.
        const int open = int(std::string_view{test.locked}.find('1') == std::string_view::npos
                                 ? 4
                                 : std::string_view{test.locked}.find('1') - 1);
        EXPECT_EQ(DevGameConstants::levelNumber, open) << test.sets;
        // One past the highest open mission is either locked or, after the last, no mission at
        // all. The request must leave the level number as it was.
        menu.SetLevelNumber(open + 1);
        EXPECT_EQ(DevGameConstants::levelNumber, open) << test.sets;
    }
}

TEST_F(MainMenuTest, TheHubScrollsToTheOpenLevelsAndSelectsTheHighestOfThem) {
    struct Case {
        SelectedMode mode;
        int count;
        float scroll;
        int selected;
    };
    // The counts are of objective sets, the selection is a level of the shipped books: the first stealth level
    // holds sets 0 and 1, the second sets 2 to 4, and each later one a single set; the sixth crazy-theft level begins
    // at set 10; the fourth outdoor level begins at set 9.
    for (const Case& test :
         {Case{SelectedMode::Stealth, 1, 0, 0}, Case{SelectedMode::Stealth, 2, 0, 1},
          Case{SelectedMode::Stealth, 9, 0.2870004f, 6}, Case{SelectedMode::CrazyTheft, 10, 0.560266f, 5},
          Case{SelectedMode::Stealth, 16, 0.8203087f, 13}, Case{SelectedMode::Stealth, 17, 1, 14},
          Case{SelectedMode::OutdoorTheft, 12, 0.560266f, 3}}) {
        Enter();
        StoreMode(test.mode);
        const PrefsHandler& prefs = PrefsHandler::GetInstance();
        // The three counters get the same number, so the stored mode alone decides which book
        // turns it into a level.
        for (auto* number :
             {&prefs.UNLOCKED_LEVELS_COUNT, &prefs.UNLOCKED_LEVELS_COUNT_TPS, &prefs.UNLOCKED_LEVELS_COUNT_NEW_MODE})
            Prefs::SetInt(number->key, test.count);
        MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kHub);
        Frames(2);
        const GuildPanel& hub = *GuildPanel::instance;
        EXPECT_FLOAT_EQ(hub.Horizontal->Value(), test.scroll) << test.count;
        EXPECT_EQ(DevGameConstants::levelNumber, test.selected) << test.count;
        const StoryPanel& list = *hub.Owner().GetInChildren<StoryPanel>();
        // The selector marks a level by being hung under that mission's object, so its parent
        // tells which one is marked.
        EXPECT_EQ(list.selector->Parent(), &list.missions[std::size_t(test.selected)]->Owner()) << test.count;
    }
}

TEST_F(MainMenuTest, TheMarketLessonOfTheHubStartsAtExactlyAHundredOpenLevels) {
    using Highlighter = DevArchitecture::TutorialManager;
    // The count that shows the lesson comes last, so a lesson left up cannot spill over into a
    // count that expects none.
    for (const auto& [count, shown] :
         std::initializer_list<std::pair<int, bool>>{{99, false}, {101, false}, {100, true}}) {
        Prefs::SetInt(PrefsHandler::GetInstance().UNLOCKED_LEVELS_COUNT.key, count);
        StoreMode(SelectedMode::Stealth);
        Enter();
        MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kHub);
        // Lessons come up with a delay. Checking sooner would let the two silent counts pass
        // without proving anything.
        RunFor(1.2f);
        EXPECT_EQ(Highlighter::instance->tutorialPanel->ActiveSelf(), shown) << count;
        if (shown) {
            EXPECT_EQ(Highlighter::instance->tutorialText->text, "Tap to Open");
        }
    }
}

TEST_F(MainMenuTest, EachGuildLessonWaitsForTheOneBeforeItAndIsOfferedUntilItIsTapped) {
    using Highlighter = DevArchitecture::TutorialManager;
    constexpr const char* kStart = "+++ TUTORIAL: { Thief Guid Start Button Click }";
    constexpr const char* kPerks = "+++ TUTORIAL: { Click Perks Button }";
    constexpr const char* kMarket = "+++ TUTORIAL: {  Click Black Market }";
    // Log counts add up over the whole test, so a figure that stays the same later on means the
    // lesson was not offered again.
    MainMenuManager& menu = Enter();
    menu.OpenThiefGuildPanel();
    menu.OpenContractsPanel();
    EXPECT_EQ(Logged(kStart), 1);
    EXPECT_EQ(Logged(kPerks), 0);
    EXPECT_EQ(Logged(kMarket), 0);

    // Leaving the guild without a tap does not finish the lesson: coming back offers it a second
    // time, and the perks lesson still waits.
    menu.OpenMainMenuPanel();
    menu.OpenThiefGuildPanel();
    EXPECT_EQ(Logged(kStart), 2);
    RunFor(1.1f);
    ASSERT_TRUE(Highlighter::instance->tutorialPanel->ActiveSelf());
    // The tap goes to the highlighter's copy of the button, not to the guild's own. It marks the
    // lesson done and takes the panel down.
    Highlighter::instance->tutorialImage->Owner().Require<Button>().onClick.Invoke();
    EXPECT_TRUE(Highlighter::Done("thiefGuildStartButton"));
    EXPECT_FALSE(Highlighter::instance->tutorialPanel->ActiveSelf());

    menu.OpenMainMenuPanel();
    menu.OpenThiefGuildPanel();
    // The start lesson is done, so its count stays at 2 and the next in line, the perks, is
    // offered for the first time.
    EXPECT_EQ(Logged(kStart), 2);
    EXPECT_EQ(Logged(kPerks), 1);
}

TEST_F(MainMenuTest, TheGuildLessonsCopyReadsAsItsButtonAndItsNoteHidesNoOtherButton) {
    using Highlighter = DevArchitecture::TutorialManager;
    MainMenuManager& menu = Enter();
    menu.OpenThiefGuildPanel();
    RunFor(2);
    const Highlighter& lesson = *Highlighter::instance;
    ASSERT_TRUE(lesson.tutorialPanel->ActiveSelf());
    EXPECT_EQ(lesson.tutorialLabel->text, "Start");
    EXPECT_EQ(lesson.tutorialImage->color, menu.thiefGuildStartButton->Owner().Require<Image>().color);

    // The note is the object around the text, so its whole box is measured and not just the words.
    const Object& note = *lesson.tutorialText->Owner().Parent();
    ASSERT_TRUE(note.ActiveInHierarchy());
    const Rect spot = note.Require<UiRect>().ScreenRect();
    for (const Button* button : Object::FindComponents<Button>()) {
        // The taught button and the copy that stands for it are left out, because the lesson is
        // about them. The note must keep clear of the other buttons found.
        if (button == menu.thiefGuildStartButton.Get() || &button->Owner() == &lesson.tutorialImage->Owner()) continue;
        EXPECT_FALSE(button->Owner().Require<UiRect>().ScreenRect().Overlaps(spot)) << button->Owner().name;
    }
}

TEST_F(MainMenuTest, TheMainScreenHidesUnderTheModesAndComesBackWholeWhereverTheModesLead) {
    Enter();
    // Searched among inactive objects too, since the panel is fetched before it is switched on.
    MainPanel* main = Object::FindComponent<MainPanel>(Search::IncludeInactive);
    ASSERT_TRUE(main);
    MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kMain);
    Frames(1);
    // The parts are sorted by their own active flag before anything is hidden. The return must
    // bring back exactly the first group and leave the second off.
    std::vector<Ref<Object>> shown, unshown;
    for (Object* part : main->Owner().Children()) (part->ActiveSelf() ? shown : unshown).emplace_back(*part);
    ASSERT_FALSE(shown.empty());
    const auto count = [](const std::vector<Ref<Object>>& parts) {
        return std::ranges::count_if(parts, [](const Ref<Object>& part) { return part->ActiveSelf(); });
    };

    main->Charater_Selection();
    // The modes hide the parts and not the panel itself, which stays active with none of its shown
    // parts visible.
    EXPECT_TRUE(main->Owner().ActiveSelf());
    EXPECT_EQ(count(shown), 0);
    // On to a hub, whose panel switch takes the main screen down before the modes: it must not come back up.
    MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kHub);
    EXPECT_FALSE(main->Owner().ActiveInHierarchy());
    MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kMain);
    EXPECT_EQ(count(shown), std::ssize(shown));
    EXPECT_EQ(count(unshown), 0);
}

} // namespace
} // namespace magpie
