#pragma once

// Components that tie the medium rectangle to a panel. All do nothing without the ad facade.

#include "engine/core/Component.h"

namespace magpie {

/// Shows the medium rectangle at the bottom right for as long as it is enabled.
class RectangleHook : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit RectangleHook(std::string subPlacement = " ") : subPlacement_(std::move(subPlacement)) {}

private:
    std::string subPlacement_;
};

/// The rectangle of a panel.
class ReactHAndler final : public RectangleHook {};

/// The rectangle of a panel, reported without a sub-placement.
class ShowHideRect final : public RectangleHook {
public:
    ShowHideRect() : RectangleHook("") {}
};

/// The rectangle of a loading screen. It switches its own object off after 4.5 seconds.
class LoadingAd final : public RectangleHook {
public:
    void OnEnable() override;

private:
    Sequence Expire();
};

/// The rectangle of a panel whose type is `Banner`, with a cash reward for the panel's button.
class Ads_Handler final : public RectangleHook {
public:
    enum class AdFormat { Banner, Interstitial };

    AdFormat adType = AdFormat::Banner;
    std::string interStitialPlacement;
    bool isExitPanel = false;
    bool OpenWorld = false;
    std::string levelNo;

    void Reward();

    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the rectangle, with the mediation's at the bottom left, while it is enabled.
class OnEventAd final : public Component {
public:
    enum class AdType { RectBanner, Int };

    AdType type = AdType::RectBanner;

    void OnEnable() override;
    /// Takes the rectangle down with its panel, which would otherwise stay over the play that follows.
    void OnDisable() override;
};

} // namespace magpie
