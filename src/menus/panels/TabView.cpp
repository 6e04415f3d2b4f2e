/*
 * Switches between panels so that the one at the given index shows and its button is disabled,
 * telling listeners about the change.
 */
#include "menus/panels/TabView.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "heist/flow/SelectedMode.h"

namespace magpie {

void TabView::OnEnable() {
    startIndex = StoredMode() == SelectedMode::OpenWorld ? 1 : 0;
    ActivateTab(startIndex);
}

void TabView::ActivateTab(int index) {
    for (int i = 0; i < std::ssize(tabEntities); ++i) {
        TabEntity& tab = tabEntities[i];
        // Read before SetActive changes it, so that OnDeactivate fires just for a panel that was
        // showing. OnActivate fires even if the panel was already open.
        const bool wasShown = tab.tabPanel->ActiveSelf();
        tab.tabPanel->SetActive(i == index);
        tab.triggerButton->interactable = i != index;
        if (i == index)
            tab.OnActivate.Invoke();
        else if (wasShown)
            tab.OnDeactivate.Invoke();
    }
    currentIndex = index;
}

} // namespace magpie
