#pragma once

#include "framework/panels/CashGift.h"
#include "framework/panels/PanelBehaviour.h"

namespace magpie {

class LanguageSelectionScript;

/// The first screen of the panel menu.
class MainPanel final : public PanelBehaviour {
public:
    Ref<Object> mode_selection;
    Ref<LanguageSelectionScript> selectLanguage;

    /// Goes straight to the hub of the stealth mode.
    void Play();
    /// Shows the mode screen.
    void Charater_Selection();
    void ChangeControls();
    void MoreGames();
    /// Opens this game's page in the store.
    void Mygame();
    void PrivacyPolicy();
    /// Kept without a caller: a reward of the main panel that no button of this game offers.
    void RewardHandle() { PayCashGift(); }
    /// Kept without a caller: play starts through the scene loader, never by this direct load.
    void tps();

    void OnEnable() override;
    void OnStart() override;
};

/// Asks whether to quit.
class ExitPanel final : public PanelBehaviour {
public:
    void Activate() override;
    /// Pays for a video that was watched instead.
    /// Kept without a caller: the exit panel of this game offers no video reward.
    void OfferReward();
    void OnYes();
    void OnNo();
};

/// Says that the player cannot afford something.
class NoEnoughPanel final : public PanelBehaviour {
public:
    static constexpr const char* kStoreScene = "Store";

    void OnStore();
    void OnOk();
};

} // namespace magpie
