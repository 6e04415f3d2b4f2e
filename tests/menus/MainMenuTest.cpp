#include "content/menus/MainMenuScene.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "framework/state/DevGameConstants.h"
#include "framework/state/PrefsHandler.h"
#include "heist/flow/SelectedMode.h"
#include "menus/guild/MainMenuManager.h"
#include "menus/panels/GuildPanel.h"
#include "menus/panels/MenuUIHandler.h"
#include "menus/panels/StoryPanel.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

using DevArchitecture::MainMenuManager;
using State = MainMenuManager::MenuState;

class MainMenuTest : public EngineTest {
protected:
    MainMenuTest() : EngineTest({{"MainMenuScene", content::BuildMainMenuScene}}) { Prefs::SetInt("TermsShown", 1); }

    MainMenuManager& Enter() {
        Scenes::Load("MainMenuScene");
        Frames(3);
        return *MainMenuManager::instance;
    }
};

TEST_F(MainMenuTest, ALevelsRequestForTheMarketOrTheContractsIsHonouredOnce) {
    DevGameConstants::TO_SELL_IN_BLACKMARKET = true;
    EXPECT_EQ(Enter().menuState, State::BlackMarket);
    EXPECT_TRUE(MainMenuManager::instance->blackMarketPanel->ActiveSelf());
    EXPECT_EQ(Enter().menuState, State::MainMenu);

    DevGameConstants::TO_NEXT_LEVEL = DevGameConstants::TO_SELL_IN_BLACKMARKET = true;
    EXPECT_EQ(Enter().menuState, State::Contracts);
    EXPECT_EQ(Enter().menuState, State::MainMenu);
}

TEST_F(MainMenuTest, StartingAStoryWhoseSceneIsMissingKeepsThePlayerOnTheGuildScreen) {
    MainMenuManager& menu = Enter();
    menu.OpenThiefGuildPanel();
    menu.LoadScene();
    Frames(3);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenuScene");
    EXPECT_TRUE(menu.thiefGuildPanel->ActiveSelf());
    EXPECT_FALSE(menu.loadingPanel->ActiveSelf());
    EXPECT_EQ(Logged("is not part of this build"), 1);
}

TEST_F(MainMenuTest, TheHubScrollsToTheOpenLevelsAndSelectsTheHighestOfThem) {
    struct Case {
        SelectedMode mode;
        int count;
        float scroll;
        int selected;
    };
    for (const Case& test :
         {Case{SelectedMode::Stealth, 2, 0, 2}, Case{SelectedMode::Stealth, 9, 0.2870004f, 9},
          Case{SelectedMode::CrazyTheft, 10, 0.560266f, 10}, Case{SelectedMode::Stealth, 16, 0.8203087f, 16},
          Case{SelectedMode::Stealth, 17, 1, 17}, Case{SelectedMode::OutdoorTheft, 12, 0.560266f, 9}}) {
        Enter();
        StoreMode(test.mode);
        const PrefsHandler& prefs = PrefsHandler::GetInstance();
        for (auto* number :
             {&prefs.UNLOCKED_LEVELS_COUNT, &prefs.UNLOCKED_LEVELS_COUNT_TPS, &prefs.UNLOCKED_LEVELS_COUNT_NEW_MODE})
            Prefs::SetInt(number->key, test.count);
        MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kHub);
        Frames(2);
        const GuildPanel& hub = *GuildPanel::instance;
        EXPECT_FLOAT_EQ(hub.Horizontal->Value(), test.scroll) << test.count;
        EXPECT_EQ(DevGameConstants::levelNumber, test.selected) << test.count;
        const StoryPanel& list = *hub.Owner().GetInChildren<StoryPanel>();
        EXPECT_EQ(list.selector->Parent(), &list.missions[std::size_t(test.selected)]->Owner()) << test.count;
    }
}

} // namespace
} // namespace magpie
