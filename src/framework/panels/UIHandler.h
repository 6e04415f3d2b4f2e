#pragma once

#include "framework/panels/PanelBehaviour.h"

#include <vector>

namespace magpie {

/// Switches a set of panels by name, and remembers one step back.
class UIHandler : public Component {
public:
    std::vector<Ref<PanelBehaviour>> panels;
    Ref<PanelBehaviour> currentPanel;
    Ref<PanelBehaviour> previousPanel;

    /// Shows that panel and closes every other.
    virtual void ActivatePanel(std::string_view panelName);
    virtual void Deactivate(std::string_view panelName);
    virtual void DeactivateAll();
    /// Shows that panel and leaves the others as they are.
    virtual void ActivatePanelAdditive(std::string_view panelName);
    /// Null when there is none of that name.
    PanelBehaviour* GetPanel(std::string_view panelName) const;
    /// Swaps the current and the previous panel.
    /// Kept without a caller: no screen of this game goes back through the panel history.
    void CallPreviousPanel();

private:
    void Open(PanelBehaviour& panel);
};

} // namespace magpie
