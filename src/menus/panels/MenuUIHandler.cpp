#include "menus/panels/MenuUIHandler.h"

#include "engine/Core.h"
#include "engine/core/RunState.h"

namespace magpie {

bool MenuUIHandler::isShowAd = false;

namespace {

const ResetEachRun reset{MenuUIHandler::isShowAd};

} // namespace

void MenuUIHandler::OnCreate() {
    if (!instance) instance = this;
}

void MenuUIHandler::OnStart() {
    ActivatePanel(MenuPanels::kMain);
    Time::SetScale(1);
}

} // namespace magpie
