#pragma once

#include "content/menus/PanelMenu.h"

namespace magpie::DevArchitecture {
class MainMenuManager;
}

namespace magpie::content::menu {

/// The thieves' guild under `canvas`, whose main screen is the panel menu's, and its highlighter. Build it after
/// the panel menu, so that the panel menu starts first.
DevArchitecture::MainMenuManager& BuildGuildMenu(Object& canvas, const PanelMenuParts& menu);

} // namespace magpie::content::menu
