#include "content/menus/MainMenuScene.h"
#include "engine/Core.h"
#include "framework/state/DevGameConstants.h"
#include "menus/guild/MainMenuManager.h"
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

} // namespace
} // namespace magpie
