#pragma once

#include "engine/core/Component.h"

/// The plug-in seam of the template menu flow.
namespace magpie::ZNAds {

enum class AdsType { Banner, Interstitial, Icon, Native };

/// A source of rewarded videos.
class IAdsPlugin {
public:
    virtual ~IAdsPlugin() = default;

    virtual void Init(bool agree) = 0;
    virtual bool IsRewardedAvailable() = 0;
    virtual void ShowRewardedVideo(int index, Action reward) = 0;
    virtual void LoadRewarded(int index) = 0;
};

/// Knows whether the facade has a video, and holds the reward until `GiveReward`. It shows nothing itself.
class CAPlugin final : public IAdsPlugin {
public:
    int currentIndex = 0;
    Action RewardEvent;

    void Init(bool /*agree*/) override {}
    bool IsRewardedAvailable() override;
    void ShowRewardedVideo(int /*index*/, Action reward) override { RewardEvent = std::move(reward); }
    void LoadRewarded(int /*index*/) override {}
    void GiveReward();
};

/// Hooks itself to the button of its object.
class AdsButton final : public Component {
public:
    AdsType type = AdsType::Banner;

    void Call() {}

    void OnStart() override;
};

/// Marks the place of an icon or native ad.
class AdsEvent final : public Component {
public:
    AdsType type = AdsType::Icon;

    void OnEnable() override;
};

} // namespace magpie::ZNAds
