/*
 * Loads one rewarded interstitial at a time, shows it on request and turns the outcome into one of
 * two callbacks. Ad events do not call the game directly: Conclude raises flags, and the next
 * OnUpdate runs the matching action and schedules another load. CurrentlyTheAdIsBeingLoaded blocks
 * further loads from the request until the load fails or the ad opens, closes or fails to show.
 */
#include "ads/formats/AdmobRVInter.h"

#include "ads/analytics/FirebaseManager.h"
#include "ads/analytics/Tavrion_AppsFlyer.h"
#include "ads/common/AdFacadeHooks.h"
#include "ads/common/AdsLog.h"
#include "services/AdNetwork.h"

namespace magpie {

using enum reporting::AdStatus;

namespace {

constexpr auto kFormat = reporting::AdFormats::RewardedInterestitial;

AdFacadeHooks& Facade() { return AdFacadeHooks::Running(); }
AdReport Report() { return {kFormat, Facade().Placeholder_RVInter, Facade().RVInter_subPlaceholder}; }

} // namespace

// Each flag is cleared before its action runs, and the action is copied out first, so a callback
// may call showAdmobRVInter and replace the stored actions without destroying the function that is
// running.
void AdmobRVInter::OnUpdate() {
    if (std::exchange(adCompleted, false))
        if (const Action completed = rvCompletedCallBack) completed();
    if (std::exchange(adFailed, false))
        if (const Action failed = rvFailedCallBack) failed();
    if (std::exchange(invokeLoadCall, false)) retry_.Schedule(*this, [this] { loadAdmobRVInter(); });
}

void AdmobRVInter::loadAdmobRVInter() {
    // The order matters: with poor quality the flag stays untouched; otherwise the exchange sets
    // it, and the call ends here if a load was already under way or an ad is waiting.
    if (FirebaseManager::Instance().isQualityPoor() || std::exchange(CurrentlyTheAdIsBeingLoaded, true)) return;
    Report().FromNetwork(AdRequest);
    _rewardedInterstitialAd.reset();
    // The load can finish after this component is gone, hence the check of the Ref.
    const auto done = [self = Ref{this}](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
        if (!self) return;
        if (!ad) {
            self->CurrentlyTheAdIsBeingLoaded = false;
            return AdsLog("rewarded interstitial ad failed to load an ad with error : {}", error);
        }
        AdsLog("Rewarded interstitial ad loaded with response : {}", ad->ResponseDescription());
        self->Adopt(std::move(ad));
    };
    AdNetwork::Current().Load(AdKind::RewardedInterstitial, Facade().AdmobRVInterID, LoadRequest{}, done);
}

void AdmobRVInter::Adopt(std::shared_ptr<FullScreenAd> ad) {
    ad->paid.Add([](const PaidValue& value) {
        AdsLog("Rewarded interstitial ad paid {0} {1}.", value.micros / 1'000'000, value.currencyCode);
        Tavrion_AppsFlyer::Instance().trackAdmobRevenue(value, kFormat);
        Report().FromNetwork(AdPaid, &value);
    });
    ad->impression.Add([] { AdsLog("Admob Rewarded interstitial ad recorded an impression."); });
    ad->clicked.Add([] {
        AdsLog("Rewarded interstitial ad was clicked.");
        Report().FromNetwork(AdClick);
    });
    ad->opened.Add(*this, [this] {
        CurrentlyTheAdIsBeingLoaded = false;
        Facade().pauseOpenAdsTemporarily();
    });
    ad->closed.Add(*this, [this] {
        Facade().enableOpenAdsWhichWereTemporarilyPaused();
        AdsLog("Rewarded interstitial ad full screen content closed.");
        CurrentlyTheAdIsBeingLoaded = false;
        // A close without a noted reward counts as failed. The exchange also clears the reward for
        // the next ad.
        Conclude(std::exchange(adRewarded, false));
    });
    ad->failedToShow.Add(*this, [this](const std::string& error) {
        AdsLog("Rewarded interstitial ad failed to open full screen content with error : {}", error);
        CurrentlyTheAdIsBeingLoaded = false;
        Conclude(false);
    });
    // Moved last, since the handlers above are attached through the parameter.
    _rewardedInterstitialAd = std::move(ad);
}

// Only raises flags for OnUpdate to act on. Both outcomes also ask for a new load, which replaces
// the ad just used.
void AdmobRVInter::Conclude(bool completed) {
    (completed ? adCompleted : adFailed) = true;
    invokeLoadCall = true;
}

bool AdmobRVInter::isRewardedIntertitialAvailable() const {
    return _rewardedInterstitialAd && _rewardedInterstitialAd->CanShow();
}

bool AdmobRVInter::showAdmobRVInter(reporting::Placeholders placement, Action onCompleted, Action onFailed) {
    // Stored before the availability check, because the failing path below also answers through
    // onFailed in a later update.
    rvCompletedCallBack = std::move(onCompleted);
    rvFailedCallBack = std::move(onFailed);
    if (!isRewardedIntertitialAvailable()) {
        AdsLog("Admob RV Inter Failed to Show. Either it is Null of is not Able to Show. Trying to Load Again.");
        Conclude(false);
        Report().FromNetwork(AdFailedToShow);
        return false;
    }
    AdReport{kFormat, placement, Facade().RVInter_subPlaceholder}.ShowRequested("Admob");
    adRewarded = false; // A reward left over from an ad that failed to show is not this one's.
    _rewardedInterstitialAd->Show([self = Ref{this}] {
        if (self) self->adRewarded = true;
    });
    return true;
}

} // namespace magpie
