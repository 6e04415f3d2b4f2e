/*
 * Runs the hub panel: it places the level list, offers tutorial steps and asks for interstitials.
 * Other panels reach it through flags and events: `isShowAd` requests an ad for the next
 * activation, and the `ContractTutorial` event leads to the contract step. The stored mode decides
 * which levels are counted and which ad placement is named.
 */
#include "menus/panels/GuildPanel.h"

#include "ads/formats/InterAdsManager.h"
#include "ads/startup/Tavrion.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "framework/events/EventHandler.h"
#include "heist/flow/SelectedMode.h"
#include "menus/guild/TutorialManager.h"
#include "menus/panels/LevelLists.h"
#include "menus/panels/MenuUIHandler.h"

namespace magpie {
namespace {

using Highlighter = DevArchitecture::TutorialManager;

constexpr int kHubAdSlot = 1;
/// The market tutorial starts at this count of open levels, and at no other.
constexpr int kMarketTutorialCount = 100;

struct ScrollStop {
    int fromCount;
    float value;
};
// Must stay in rising order of `fromCount`, because `setScroller` lets the last match win. A count
// of 12 passes 0, 5 and 10, and so ends at 0.560266.
constexpr std::array<ScrollStop, 5> kScrollStops{{{0, 0}, {5, 0.2870004f}, {10, 0.560266f}, {15, 0.8203087f}, {17, 1}}};

const char* SubPlacementOf(SelectedMode mode) {
    switch (mode) {
    case SelectedMode::Stealth: return "GameplaySceneOpened";
    case SelectedMode::OpenWorld: return "ContractSceneOpened";
    case SelectedMode::OutdoorTheft: return "OutdoorTheftSceneOpened";
    default: return "CrazyTheftSceneOpened";
    }
}

// A step already recorded is not offered again.
void OfferStep(const std::string& step, Button& target) {
    if (Highlighter::instance && !Highlighter::Recorded(step))
        Highlighter::instance->HighlightButton(step, target, "Tap to Open");
}

} // namespace

void GuildPanel::Activate() {
    PanelBehaviour::Activate();
    // Reads and clears the flag in one step, so one request gives one ad however often the hub is
    // opened afterwards.
    if (std::exchange(MenuUIHandler::isShowAd, false)) EventHandler::ShowInterstitial.Send(kHubAdSlot);
}

void GuildPanel::OnStart() {
    // Clears the event of all its listeners, not just this panel's, so that a single one remains
    // after the next line.
    EventHandler::ContractTutorial.RemoveAllListener();
    EventHandler::ContractTutorial.AddListener(*this, &GuildPanel::ContractTutorial);
    if (UnlockedOfMainSets() == kMarketTutorialCount) OfferStep("BlackMarket", *blackmarketButton);
}

void GuildPanel::setScroller() {
    const int count = UnlockedOfMainSets();
    for (const ScrollStop& stop : kScrollStops)
        if (count >= stop.fromCount) Horizontal->SetValue(stop.value);
}

void GuildPanel::ContractTutorial() {
    if (Highlighter::Done("BlackMarketSale")) OfferStep("ContractTutorial", *contractButton);
}

void GuildPanel::OnSkillsClick() { MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kSkills); }

void GuildPanel::OnBackButtonClick() { MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kModes); }

void GuildPanel::OnClickNext() {
    if (Tavrion::Instance() && InterAdsManager::Instance()) {
        // Set before the call, which passes it on as the sub-placement.
        AdPlacement = SubPlacementOf(StoredMode());
        InterAdsManager::Instance()->ShowInterestitial(Tavrion::Placeholders::Default, AdPlacement);
    }
    Schedule("SceneLoad", 1, [this] { SceneLoad(); });
}

} // namespace magpie
