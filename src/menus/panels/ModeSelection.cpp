#include "menus/panels/ModeSelection.h"

#include "engine/Core.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/SelectedMode.h"
#include "menus/panels/LevelStart.h"
#include "menus/panels/MenuUIHandler.h"

namespace magpie {
namespace {

constexpr const char* kMoveOn = "MoveOn";
constexpr float kHighlightSeconds = 0.4f;
constexpr const char* kPrisonIntroKey = "PrisonCutScn";

} // namespace

void ModeSelection::OnEnable() {
    if (!Prefs::Has(kPrisonIntroKey)) Prefs::SetInt(kPrisonIntroKey, 0);
    modeNo = Prefs::GetInt(DevGameConstants::selectedMode, int(SelectedMode::Prison));
    Selecter();
}

void ModeSelection::Selecter() {
    for (int mode = 0; mode < std::ssize(selecter); ++mode) selecter[mode]->SetActive(mode == modeNo);
}

void ModeSelection::LoadMode(int i) {
    Choose(SelectedMode(i));
    loadCurrentMode();
}

void ModeSelection::loadCurrentMode() {
    MoveOn([this] { loadLevelselection(); });
}

void ModeSelection::loadLevelselection() {
    // The hub follows the main screen or this one. A player who has left both during the highlight, for the guild's
    // screens say, would find it opened over those, two menus over each other.
    const PanelBehaviour* main = MenuUIHandler::Instance()->GetPanel(MenuPanels::kMain);
    if (!Owner().ActiveInHierarchy() && !(main && main->Owner().ActiveInHierarchy())) return;
    if (StoredMode() == SelectedMode::OpenWorld) loading->SetActive(true);
    MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kHub);
}

void ModeSelection::LoadOpenWorld() {
    Choose(SelectedMode::OpenWorld);
    loading->SetActive(true);
    MoveOn([this] {
        DevGameConstants::gamePlayMode = GamePlayMode::ContractMode;
        if (!LoadSceneIfPresent(DevGameConstants::CONTRACTS_SCENE)) loading->SetActive(false);
    });
}

void ModeSelection::TopDownMode() {
    Choose(SelectedMode::TopDown);
    loading->SetActive(true);
    MoveOn([this] {
        loading->SetActive(false);
        TopDownLevels->SetActive(true);
    });
}

void ModeSelection::PirsonModeLoad() {
    CancelScheduled(kMoveOn);
    StoreMode(SelectedMode::Prison);
    levelSelection->SetActive(true);
}

void ModeSelection::DelayPrisonGameplay() {
    loading->SetActive(false);
    LoadSceneIfPresent(ModeScene(SelectedMode::Prison));
}

void ModeSelection::onBack() {
    // Leaving before the choice moved on must not leave its loading screen up for the next visit.
    CancelScheduled(kMoveOn);
    loading->SetActive(false);
    MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kMain);
}

void ModeSelection::Choose(SelectedMode mode) {
    modeNo = int(mode);
    StoreMode(mode);
}

void ModeSelection::MoveOn(Action open) {
    CancelScheduled(kMoveOn);
    Schedule(kMoveOn, kHighlightSeconds, std::move(open));
    Selecter();
}

} // namespace magpie
