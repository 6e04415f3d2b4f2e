#pragma once

#include "engine/ui/Image.h"
#include "framework/DevBehaviour.h"

#include <vector>

namespace magpie {
class Button;
class Text;
} // namespace magpie

namespace magpie::DevArchitecture {

/// The steps of the guild menu's tutorial. Each is recorded under its name.
enum class eTutorialObjects {
    thiefGuildStartButton,
    thiefGuildPerkButton,
    lockPickPerkButton,
    unLockPerkButton,
    trainSkillsButton,
    perkBackButton,
    contractButton,
    blackMarketButton
};

/// What the scene hands to the guild menu.
class MainMenuHandler : public DevBehaviour {
public:
    enum class MenuState { MainMenu, Contracts, Story, Perks, Training, BlackMarket, Spare6, Spare7, Spare8 };

    MenuState menuState = MenuState::MainMenu;

    /// One of these shows at a time. `objectivePanel` may be empty.
    Ref<Object> mainMenuPanel, thiefGuildPanel, perkPanel, trainingPanel, blackMarketPanel, objectivePanel,
        loadingPanel, gameExitPanel;
    Ref<Object> contractsPanel, storyPanel; ///< The two lists of the guild panel.
    Ref<Object> exitOfferPanel;

    Ref<Object> tutorialDialoguePanel;
    Ref<Text> tutorialDialogueText;
    Ref<Button> perkBackButton, contractButton, trainPerkButton, unLockPerkButton, blackMarketButton,
        lockPickPerkButton, thiefGuildPerkButton, thiefGuildStartButton;

    Ref<Image> storyButtonImage, contractButtonImage;
    Sprite contractButtonUnPressed, contractButtonPressed, storyButtonUnPressed, storyButtonPressed;

    Ref<Image> mission2ButtonImage; ///< Takes touches once the story has been played.
    Ref<Object> nowAvailableText;
    std::vector<Ref<Object>> missions;     ///< By level number.
    std::vector<Ref<Object>> missionLocks; ///< By level number: a veil that keeps a mission shut until it opens.
    Ref<Object> selector;                  ///< Fills the selected mission's button.
    Ref<Image> loadingFillImageBar;
};

} // namespace magpie::DevArchitecture
