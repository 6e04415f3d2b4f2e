/*
 * Takes rewarded videos through loading, showing, closing and paying out. They come from two
 * sources, an ad object of the network and a unit of the mediation service. The placement's
 * settings choose the source, and a miss on mediation can fall back to the network, but not the
 * reverse. Event handlers of both sources only raise the completed and closed flags. `OnUpdate`
 * reads the two together and runs the stored action, so the reward does not depend on which event
 * came first within a frame.
 */
#include "ads/formats/RVManager.h"

#include "ads/analytics/FirebaseManager.h"
#include "ads/analytics/Tavrion_AppsFlyer.h"
#include "ads/common/AdFacadeHooks.h"
#include "ads/common/AdsLog.h"
#include "ads/common/PlaceholderReader.h"
#include "services/AdMediation.h"
#include "services/AdNetwork.h"

namespace magpie {

using enum reporting::AdStatus;

namespace {

constexpr AdKind kKind = AdKind::Rewarded;
constexpr auto kFormat = reporting::AdFormats::RewardedVideo;
constexpr ImpressionLines kImpressionLines{
    "ad_impression NOT Logged for Max RV to Firebase due to Sampling",
    "ad_impression Logged for Max Rewarded to Firebase",
    "ISSUES IN FIREBASE SDK While Logging ad_impression for Max RV. Needs Investigation."};

AdFacadeHooks& Facade() { return AdFacadeHooks::Running(); }
AdReport Report() { return {kFormat, Facade().Placeholder_RV, Facade().RV_subPlaceholder}; }
bool MediationReady() { return AdMediation::Current().IsReady(Facade().MaxRewardedVideoUnitID); }

/// Null when the placement has no rewarded videos.
const placement::AdType* SettingsOf(reporting::Placeholders placement) {
    // The result points into the placement's entry and is not a copy.
    const auto* entry = PlaceholderReader::Instance().getPlceHolderObj(placement);
    if (!entry)
        AdsLog("RV Json Object is Null. Check JSON");
    else if (!entry->RV.Enabled)
        AdsLog("RV are Disabled from Json for Placeholder: {}", NameOf(placement));
    else
        return &entry->RV;
    return nullptr;
}

} // namespace

void RVManager::OnStart() {
    MediationEvents& events = AdMediation::Current().Events(kKind);
    events.loaded.Add(*this, [](const MediatedAdInfo& info) {
        AdsLog("HandleRewardedVideoAdLoaded event received with Network:{}", info.networkName);
    });
    events.loadFailed.Add(*this, [this](const std::string&, const std::string&) {
        AdsLog("HandleRewardedAdFailedToLoad event received");
        // The retry runs the whole of `loadRewardedVideoAds`, so the conditions for loading are
        // checked again and the network gets a request too if its video is missing.
        retry_.Schedule(*this, [this] { loadRewardedVideoAds(); });
    });
    events.displayFailed.Add(*this, [](const std::string&, const std::string&) {
        // Takes back the pause made in `ShowFromMediation`. A video that never appeared cannot be
        // relied on to be hidden later, which is the other event that ends the pause.
        Facade().enableOpenAdsWhichWereTemporarilyPaused();
        AdsLog("OnRewardedAdFailedToDisplayEvent");
    });
    events.clicked.Add(*this, [](const MediatedAdInfo& info) { Report().FromMediation(AdClick, &info); });
    events.revenuePaid.Add(*this, [](const MediatedAdInfo& info) {
        SendSampledAdImpression(info, kImpressionLines);
        Facade().AdShowingAtTheMoment = true;
        Tavrion_AppsFlyer::Instance().trackMaxRevenue(info, kFormat);
        Report().FromMediation(AdPaid, &info);
    });
    // Only notes the completion; the payout waits until the video has closed.
    events.rewarded.Add(*this, [this](const MediatedAdInfo&) { rewardedVideoAdisCompleted = true; });
    events.hidden.Add(*this, [this](const MediatedAdInfo&) { OnClosed(); });
}

// Settles a closed video. With closed and completed both set, the action runs once; with closed
// set alone, as after a video broken off early, the action is discarded and nothing is paid.
void RVManager::OnUpdate() {
    if (!std::exchange(rewardedVideoAdClosed, false)) return;
    const bool completed = std::exchange(rewardedVideoAdisCompleted, false);
    // Taken out of the member before it runs, because the action may itself show another video and
    // store a new action there.
    const Action reward = std::exchange(rewardedVideoAdCallbackAction, {});
    if (!completed || !reward) return AdsLog("Rewarded Video Ad is not completed or callback is Null.");
    reward();
    AdsLog("Rewarded Video Ad is completed with CALLBACK.");
}

// Skips a source that already has a video, judging the network by `isAdmobRVAvailable` and
// mediation by asking it. The early returns schedule no retry, so the next attempt has to come
// from another call.
void RVManager::loadRewardedVideoAds() {
    if (Facade().ShowInterInsteadOfRV)
        return AdsLog("Not Loading Rewarded Ads because Interestitials are to be Shown instead of Rewarded Ads.");
    if (FirebaseManager::Instance().isQualityPoor()) return;
    AdsLog("Loading Rewarded Ads.");
    const NetworkSummary& uses = PlaceholderReader::Instance();
    if (uses.areRewardedAdmob && !isAdmobRVAvailable) LoadFromNetwork();
    if (uses.areRewardedMax && !MediationReady()) {
        Report().FromMediation(AdRequest);
        AdMediation::Current().Load(kKind, Facade().MaxRewardedVideoUnitID);
    }
    if (!uses.areRewardedAdmob && !uses.areRewardedMax)
        AdsLog("Rewarded Ads are Disabled: No Rewarded Ads will be Loaded or Displayed.");
}

void RVManager::LoadFromNetwork() {
    Report().FromNetwork(AdRequest);
    // Releasing the old ad first makes `NetworkReady` false until `Adopt` stores the new one.
    rewardedVideoAd.reset();
    AdNetwork::Current().Load(
        kKind, Facade().AdmobRVideoID, LoadRequest{}, [self = Ref{this}](auto ad, const std::string& error) {
            // The load can finish after this component is gone; the ad is then dropped.
            if (!self) return;
            AdsLog("Loading RewardedVideoAd");
            if (!ad) return AdsLog("HandleRewardedAdFailedToLoad event received with message: {}", error);
            self->isAdmobRVAvailable = true;
            AdsLog("HandleRewardedVideoAdLoaded event received with Network Admob.");
            self->Adopt(std::move(ad));
        });
}

// Attaches the handlers before the ad is stored, so an ad that `NetworkReady` can see already has
// them.
void RVManager::Adopt(std::shared_ptr<FullScreenAd> ad) {
    ad->opened.Add(*this, [this] {
        AdsLog("HandleRewardedAdOpening event received for RV");
        // An ad object of the network can be shown only once. Lowering the flag at the opening
        // lets `OnClosed` request the next one; otherwise `loadRewardedVideoAds` would take this
        // ad for a usable one.
        isAdmobRVAvailable = false;
    });
    ad->impression.Add([] { AdsLog("HandleRewardedVideoAdImpressionRecorded event received"); });
    ad->clicked.Add([] {
        Report().FromNetwork(AdClick);
        AdsLog("HandleRewardedVideoAdClicked event received");
    });
    ad->paid.Add(*this, [this](const PaidValue& value) {
        isAdmobRVAvailable = false;
        AdsLog("Admob Ad Paid.");
        Facade().AdShowingAtTheMoment = true;
        Report().FromNetwork(AdPaid, &value);
        Tavrion_AppsFlyer::Instance().trackAdmobRevenue(value, kFormat);
    });
    ad->closed.Add(*this, &RVManager::OnClosed);
    ad->failedToShow.Add(*this, [this](const std::string& error) {
        AdsLog("HandleRewardedAdFailedToShow event received with message: {}", error);
        isAdmobRVAvailable = false;
    });
    rewardedVideoAd = std::move(ad);
}

// Common end of a video from either source. The reward is not paid here: the raised flag leaves it
// to `OnUpdate`, so a completion that is signalled just after the close, but before that update,
// still counts.
void RVManager::OnClosed() {
    AdsLog("HandleRewardedVideoAdClosed event received");
    if (Facade().ResetAdTimerOnRV)
        Facade().lastAdShownTime = DateTime::UtcNow();
    else
        AdsLog("Not Reseting Ad Timer on Rewarded Ads");
    loadRewardedVideoAds();
    Facade().AdShowingAtTheMoment = false;
    rewardedVideoAdClosed = true;
    Facade().enableOpenAdsWhichWereTemporarilyPaused();
}

// Decides whether a video can be shown, while `isAdmobRVAvailable` decides whether a new one is
// requested.
bool RVManager::NetworkReady() const { return rewardedVideoAd && rewardedVideoAd->CanShow(); }

bool RVManager::isRewardedVideoAdAvailable(reporting::Placeholders placement, bool loadNew) {
    const placement::AdType* settings = SettingsOf(placement);
    if (!settings) return false;
    if (settings->OnAdNetwork() ? NetworkReady() : MediationReady()) return true;
    // Starting a load does not change the answer: this call still returns false, and a later one
    // can find the video.
    if (loadNew) loadRewardedVideoAds();
    if (settings->OnAdNetwork()) AdsLog("Admob RewardedAd is Null");
    return false;
}

// Returns true once a video has been started, and `onCompleted` is then held until it closes.
// `onFailed` runs only when showing was tried and failed, not when the SDK is uninitialized or the
// placement has no enabled videos.
bool RVManager::showRewardedVideoAds(Action onCompleted, const Action& onFailed) {
    if (!Facade().AdsSDKInitialized) {
        AdsLog("SDK is not Initialized. Make sure you have called init function.");
        return false;
    }
    const placement::AdType* settings = SettingsOf(Facade().Placeholder_RV);
    if (!settings) return false;
    // A video that closed in this very frame is settled first, so that each one starts unrewarded.
    OnUpdate();
    // Drops a completion left over from an earlier video, which would otherwise pay for this one
    // even if it is broken off.
    rewardedVideoAdisCompleted = false;
    const bool shown = settings->OnAdNetwork() ? ShowFromNetwork() : ShowFromMediation();
    if (shown)
        rewardedVideoAdCallbackAction = std::move(onCompleted);
    else if (onFailed)
        onFailed();
    return shown;
}

void RVManager::PlayNetworkVideo() {
    // The callback is the network's sign that the reward was earned. It raises the same flag as
    // mediation's `rewarded` event, so `OnUpdate` need not know the source.
    rewardedVideoAd->Show([self = Ref{this}] {
        if (self) self->rewardedVideoAdisCompleted = true;
    });
}

bool RVManager::ShowFromNetwork() {
    if (NetworkReady()) {
        // Comes before the show, so that no app-open ad can cut in; `OnClosed` ends the pause.
        Facade().pauseOpenAdsTemporarily();
        Report().ShowRequested("Admob");
        PlayNetworkVideo();
        return true;
    }
    AdsLog("Admob RV Ad Failed to Show with issues isAdmobInterNull={0} AND AdmobCanShow = {1} And Admob Availbility "
           "is {2}",
           !rewardedVideoAd, false, isAdmobRVAvailable);
    Report().FromNetwork(AdFailedToShowIsNull);
    loadRewardedVideoAds();
    return false;
}

bool RVManager::ShowFromMediation() {
    if (MediationReady()) {
        Facade().pauseOpenAdsTemporarily();
        Report().ShowRequested("Max");
        AdMediation::Current().Show(kKind, Facade().MaxRewardedVideoUnitID);
        return true;
    }
    Report().FromMediation(AdFailedToShowIsNull);
    // A network video marked as available is left alone by this load, so `FailOver` can still show
    // it.
    loadRewardedVideoAds();
    AdsLog("Max RV Failed to Show.");
    return Facade().ShowAdmobOnMaxFailOver && FailOver();
}

// Last attempt after a miss on mediation. A miss here is reported as `AdFailedToShow`, while
// `ShowFromNetwork` reports `AdFailedToShowIsNull`, so the two routes stay distinct in the
// reports.
bool RVManager::FailOver() {
    AdsLog("Trying to Show Admob RV on Max RV Fail where rewardedVideoAd null value is {0} and  AdmobRVCanShow Value "
           "is {1} and AdmobRVAd Availability is {2}",
           !rewardedVideoAd, NetworkReady(), isAdmobRVAvailable);
    if (NetworkReady()) {
        Facade().pauseOpenAdsTemporarily();
        PlayNetworkVideo();
        return true;
    }
    AdsLog("Admob RV Failed to Show on Max RV Fail");
    Report().FromNetwork(AdFailedToShow);
    loadRewardedVideoAds();
    return false;
}

} // namespace magpie
