#pragma once

#include "ads/common/SceneInstance.h"
#include "ads/formats/AdReport.h"

namespace magpie {

class FullScreenAd;

/// Keeps a rewarded interstitial of the ad network loaded, and shows it.
class AdmobRVInter final : public SceneInstance<AdmobRVInter> {
public:
    void loadAdmobRVInter();
    bool isRewardedIntertitialAvailable() const;
    /// One of the two actions runs in a later update, whatever this returns.
    bool showAdmobRVInter(reporting::Placeholders placement, Action onCompleted, Action onFailed);

    void OnUpdate() override;

private:
    void Adopt(std::shared_ptr<FullScreenAd> ad);
    void Conclude(bool completed);

    std::shared_ptr<FullScreenAd> _rewardedInterstitialAd;
    Action rvCompletedCallBack, rvFailedCallBack;
    bool adRewarded = false;
    bool adCompleted = false, adFailed = false, invokeLoadCall = false;
    bool CurrentlyTheAdIsBeingLoaded = false; ///< Also while a loaded ad waits to be shown.
    LoadRetry retry_;
};

} // namespace magpie
