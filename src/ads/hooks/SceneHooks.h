#pragma once

// Small components that scenes put on banner placeholders and buttons.

#include "engine/core/Component.h"

#include <vector>

namespace magpie {

class Image;

/// Keeps a banner's placeholder across scene loads.
class TopBanner : public Component {
public:
    void OnStart() override;
};

/// Keeps the bar behind a banner across scene loads.
class BannerDummyBar final : public TopBanner {};

/// The place of an icon ad. Its test image shows only in the editor.
class IconAdsWrapper final : public Component {
public:
    bool isAnimationInfinite = false;
    Ref<Image> TestImg;

    void OnEnable() override;
};

/// The holder of a scene's icon ads.
class ConsoliIconAdManager final : public Component {
public:
    static ConsoliIconAdManager* Instance() { return instance.Get(); }

    std::vector<Ref<Object>> objs;

    void OnCreate() override { instance = this; }

private:
    inline static Ref<ConsoliIconAdManager> instance;
};

/// The place for native ads, of which the game has none.
class Tavrion_NativeAdsHandler final : public Component {};

/// Buttons that lead to scenes by their build index.
class AdsListener final : public Component {
public:
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void FirebaseScene();
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void AdsScene();
    void RequestIntSelection() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void RequestIntGameplay() {}
};

/// A cross-promotion button.
class RemoteCP final : public Component {
public:
    std::string img;
    std::string link;

    void OnClick();
};

/// A feedback button.
class mMailMessenger final : public Component {
public:
    void SendEmail();
};

/// Marks a share button.
class ShareIt final : public Component {};

/// Button analytics that are switched off.
class GAListener final : public Component {
public:
    void Play_BtnClick() {}
    void MoreApps_BtnClick() {}
    void RateUs_BtnClick() {}
    void PrivacyPolicy_BtnClick() {}
    void Exit_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void Back_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void PauseResume_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void PauseMainMenu_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void PauseRestart_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void LevelCompleteNext_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void LevelCompleteMainMenu_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void LevelCompleteRestart_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void LevelFailedMainMenu_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void LevelFailedRestart_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void ExitYes_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void ExitNo_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void UserConsentYes_BtnClick() {}
    /// Kept without a caller: a hook of the ads scenes that no button of this game is wired to.
    void UserConsentNo_BtnClick() {}
};

/// Event analytics that are switched off.
class mAnalyticsManager final : public Component {
public:
    void LogEvent(std::string_view /*name*/) {}
    void LogEvent(std::string_view /*name*/, std::string_view /*parameterName*/, int /*value*/) {}
};

} // namespace magpie
