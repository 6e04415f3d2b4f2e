#pragma once

#include "content/ui/Widgets.h"
#include "menus/panels/MenuUIHandler.h"

namespace magpie::content::menu {

/// What the guild menu and the scene wire to the panel menu.
struct PanelMenuParts {
    MenuUIHandler& handler;
    Ref<Object> mainPanel;
    Button* guildButton = nullptr; ///< Opens the thieves' guild.
    Button* shopButton = nullptr;  ///< Opens the character shop.
    Button* quitButton = nullptr;  ///< Asks whether to quit.
};

/// The panel menu's screens under `canvas`, with its `MenuUIHandler` on the canvas.
PanelMenuParts BuildPanelMenu(Object& canvas);

} // namespace magpie::content::menu
