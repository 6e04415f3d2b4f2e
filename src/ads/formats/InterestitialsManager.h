#pragma once

#include "ads/common/SceneInstance.h"
#include "ads/formats/AdReport.h"

namespace magpie {

class FullScreenAd;

/// Keeps an interstitial loaded on each network in use, and shows the one that the placement names.
class InterestitialsManager final : public SceneInstance<InterestitialsManager> {
public:
    void loadInterestitials();
    bool isInterestitialReadyToShow(reporting::Placeholders placement, bool loadNew);
    /// For the facade's `Placeholder_Inter`. `onClosed` runs once the ad is gone, or before this returns false.
    bool ShowInterestitial(Action onClosed);
    /// How many were shown and closed in this run.
    int Watched() const { return watched_; }

    void OnStart() override;
    void OnUpdate() override;

private:
    bool TryToShow();
    bool ShowFromNetwork();
    bool ShowFromMediation();
    bool FailOver();
    bool NetworkReady() const;
    void LoadFromNetwork();
    void Adopt(std::shared_ptr<FullScreenAd> ad);
    void OnClosed();

    std::shared_ptr<FullScreenAd> AdmobInterestitialAd;
    bool AdmobAdAvailable = false;
    bool MaxAdAvailable = false;
    Action InterAdClosedCallBack;
    bool requestOpen_ = false; ///< From a show until its close action runs.
    bool interAdClosed = false;
    int watched_ = 0;
    LoadRetry retry_;
};

} // namespace magpie
