#pragma once

#include "framework/DevBehaviour.h"
#include "heist/Switching.h"

namespace magpie {

class Button;
class Text;

enum class GamePlayState { Objective, GamePlay, PauseScreen, LevelFail, LevelComplete, RateUs, PinCodeSecurityCamera };

/// One objective set: targets to reach in order. One with an `ItemInfoHandler` is an item to steal; any other is a
/// place to walk into, and needs a trigger. Each is switched on when its turn comes.
struct Objectives {
    ObjectList targets;
    std::string objectiveStatment;
    bool isLastItem = false; ///< Finishing this set completes the level.
};

/// The objectives, panels and controls that a heist scene hands to its `GamePlayManager`.
class GamePlayHandler : public DevBehaviour {
public:
    GamePlayState gamePlayState = GamePlayState::Objective;
    /// By `DevGameConstants::levelNumber`. Only the sets of the level being played need their targets.
    std::vector<Objectives> gameObjectives;

    Ref<Object> inventoryPanel, pausePanel, revivePanel, objectivePanel, levelFailPanel, levelCompletePanel;
    Ref<Object> alertPanel, alertPanelRCC, fadeInPanel, fadeOutPanel, fadeInOutPanel, tutorialInventoryPanel;
    Ref<Button> nextButton, levelCompleteRewardButton, carDoorButton;
    Ref<Object> lockPickButton;
    Ref<Object> controlCanvas, uiCanvas;
    /// The results. Each has a `TextCounter` and a `TweenAnimation` beside it.
    Ref<Text> playerXPText, lockPickXPText, stealthXPText, currencyText;
};

} // namespace magpie
