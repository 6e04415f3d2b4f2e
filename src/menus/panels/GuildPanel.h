#pragma once

#include "framework/panels/CashGift.h"
#include "framework/panels/PanelBehaviour.h"

namespace magpie {

class Button;
class ScrollView;

/// The hub of the heist modes: the level list, and the ways to skills, market and contracts.
class GuildPanel final : public PanelBehaviour {
public:
    inline static Ref<GuildPanel> instance;

    Ref<Button> nextButton, blackmarketButton, contractButton;
    Ref<ScrollView> Horizontal; ///< The level list.
    std::string AdPlacement;

    void Activate() override;
    /// Scrolls the list towards the latest levels that are open.
    void setScroller();
    /// Points at the contracts, once the tutorial's sale has been made.
    void ContractTutorial();
    void OnSkillsClick();
    void OnBackButtonClick();
    /// Asks for the mode's interstitial. Loading the level is left to the scene.
    void OnClickNext();
    void SceneLoad() {}
    void Reward() { PayCashGift(); }

    void OnCreate() override { instance = this; }
    void OnEnable() override { setScroller(); }
    void OnStart() override;
};

} // namespace magpie
