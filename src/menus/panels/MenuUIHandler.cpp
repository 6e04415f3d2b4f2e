/*
 * Opens the panel menu at normal time scale on the screen last asked for, and uses that request
 * up, so a start without a new one opens the main screen.
 */
#include "menus/panels/MenuUIHandler.h"

#include "engine/Core.h"
#include "engine/core/RunState.h"

namespace magpie {

bool MenuUIHandler::isShowAd = false;
std::string MenuUIHandler::openingPanel = MenuPanels::kMain;

namespace {

const ResetEachRun reset{MenuUIHandler::isShowAd, MenuUIHandler::openingPanel};

} // namespace

void MenuUIHandler::OnCreate() {
    if (!instance) instance = this;
}

void MenuUIHandler::OnStart() {
    ActivatePanel(std::exchange(openingPanel, MenuPanels::kMain));
    Time::SetScale(1);
}

} // namespace magpie
