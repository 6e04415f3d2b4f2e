#pragma once

#include "ads/common/SceneInstance.h"
#include "ads/formats/AdReport.h"

namespace magpie {

class FullScreenAd;

/// Keeps a rewarded video loaded on each network in use, shows it, and pays only for one that was completed.
class RVManager final : public SceneInstance<RVManager> {
public:
    void loadRewardedVideoAds();
    bool isRewardedVideoAdAvailable(reporting::Placeholders placement, bool loadNew);
    /// For the facade's `Placeholder_RV`. `onFailed` runs at once when the networks have no video.
    bool showRewardedVideoAds(Action onCompleted, const Action& onFailed);

    void OnStart() override;
    void OnUpdate() override;

private:
    bool ShowFromNetwork();
    bool ShowFromMediation();
    bool FailOver();
    bool NetworkReady() const;
    void PlayNetworkVideo();
    void LoadFromNetwork();
    void Adopt(std::shared_ptr<FullScreenAd> ad);
    void OnClosed();

    std::shared_ptr<FullScreenAd> rewardedVideoAd;
    bool isAdmobRVAvailable = false;
    Action rewardedVideoAdCallbackAction;
    bool rewardedVideoAdisCompleted = false;
    bool rewardedVideoAdClosed = false;
    LoadRetry retry_;
};

} // namespace magpie
