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
    void FirebaseScene();
    void AdsScene();
    void RequestIntSelection() {}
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
    void Back_BtnClick() {}
    void PauseResume_BtnClick() {}
    void PauseMainMenu_BtnClick() {}
    void PauseRestart_BtnClick() {}
    void LevelCompleteNext_BtnClick() {}
    void LevelCompleteMainMenu_BtnClick() {}
    void LevelCompleteRestart_BtnClick() {}
    void LevelFailedMainMenu_BtnClick() {}
    void LevelFailedRestart_BtnClick() {}
    void ExitYes_BtnClick() {}
    void ExitNo_BtnClick() {}
    void UserConsentYes_BtnClick() {}
    void UserConsentNo_BtnClick() {}
};

/// Event analytics that are switched off.
class mAnalyticsManager final : public Component {
public:
    void LogEvent(std::string_view /*name*/) {}
    void LogEvent(std::string_view /*name*/, std::string_view /*parameterName*/, int /*value*/) {}
};

} // namespace magpie
