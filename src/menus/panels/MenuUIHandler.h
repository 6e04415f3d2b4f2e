#pragma once

#include "engine/core/Object.h"
#include "framework/AdHooks.h"
#include "framework/panels/UIHandler.h"

#include <string>

namespace magpie {

/// The names of the panel menu's screens.
namespace MenuPanels {
inline constexpr const char* kMain = "MainMenuPanel";
inline constexpr const char* kModes = "ModeSelection";
inline constexpr const char* kHub = "GuildPanel";
inline constexpr const char* kSkills = "SkillsPanel";
inline constexpr const char* kControls = "ControlPanel";
} // namespace MenuPanels

/// `T::instance`, looked for while it is empty: a screen that has not been shown yet has not registered.
template <class T>
Ref<T> MenuInstance() {
    if (!T::instance) T::instance = Object::FindComponent<T>(Search::IncludeInactive);
    return T::instance;
}

/// Switches the screens of the panel menu, starting on the main one.
class MenuUIHandler final : public UIHandler, public IMenuAdRequest {
public:
    inline static Ref<MenuUIHandler> instance;
    /// Asks for one interstitial when the hub next opens.
    static bool isShowAd;
    /// The screen that the menu opens on when it next starts, once: a game that leaves for the menu may ask for
    /// the one that it was started from.
    static std::string openingPanel;

    static Ref<MenuUIHandler> Instance() { return MenuInstance<MenuUIHandler>(); }

    bool TakeAdRequest() override { return std::exchange(isShowAd, false); }

    void OnCreate() override;
    void OnStart() override;
};

/// A second set of panels, apart from the menu's.
class GuildUIHandler final : public UIHandler {};

} // namespace magpie
