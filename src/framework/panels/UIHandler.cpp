/*
 * Opens and closes the listed panels by name, and remembers the current and the previous one so
 * that a screen can go back.
 */
#include "framework/panels/UIHandler.h"

#include "engine/core/Object.h"

namespace magpie {

// An unknown name still closes every open panel and opens none.
void UIHandler::ActivatePanel(std::string_view panelName) {
    for (const auto& panel : panels) {
        if (panel->Name() == panelName) {
            // Saved first, because `Open` overwrites `currentPanel`.
            previousPanel = currentPanel;
            Open(*panel);
        } else if (panel->panelObject().ActiveSelf()) {
            panel->Deactivate();
        }
    }
}

void UIHandler::Deactivate(std::string_view panelName) {
    for (const auto& panel : panels) {
        // Skips closed panels, which would otherwise report a second closing.
        if (panel->Name() != panelName || !panel->panelObject().ActiveSelf()) continue;
        panel->Deactivate();
        previousPanel = panel;
    }
}

void UIHandler::DeactivateAll() {
    for (const auto& panel : panels)
        if (panel->panelObject().ActiveSelf()) panel->Deactivate();
}

void UIHandler::ActivatePanelAdditive(std::string_view panelName) {
    for (const auto& panel : panels)
        if (panel->Name() == panelName) Open(*panel);
}

PanelBehaviour* UIHandler::GetPanel(std::string_view panelName) const {
    for (const auto& panel : panels)
        if (panel->Name() == panelName) return panel.Get();
    return nullptr;
}

void UIHandler::CallPreviousPanel() {
    if (currentPanel) currentPanel->Deactivate();
    // The swap makes repeated calls alternate: with A current and B previous, one call opens B and
    // the next opens A. Without a previous panel, the current one just closes.
    std::swap(currentPanel, previousPanel);
    if (currentPanel) currentPanel->Activate();
}

void UIHandler::Open(PanelBehaviour& panel) {
    currentPanel = panel;
    panel.Activate();
}

} // namespace magpie
