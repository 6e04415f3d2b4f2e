/*
 * Fetches a review token from the store ahead of time and spends it when the game asks for the
 * prompt. `loadData` has to run first, and its answer has to have arrived, or `ShowRateUsDialog`
 * returns false. The prompt's outcome comes later, through a callback that logs an event for it.
 */
#include "ads/prompts/GooglePlayReviewManager.h"

#include "ads/common/AdFacadeHooks.h"
#include "ads/common/AdsLog.h"
#include "services/StoreService.h"

namespace magpie {
namespace {

void OnReviewEnded(const std::string& error) {
    AdFacadeHooks& facade = AdFacadeHooks::Running();
    if (!error.empty()) {
        AdsLog("inAppReviewDialog Error While Showing..: {}", error);
        return facade.logEvent("inAppReviewDialogFailed");
    }
    AdsLog("inAppReviewDialog Showing");
    facade.pauseOpenAdsTemporarily();
    facade.enableOpenAdsWhichWereTemporarilyPaused();
    facade.logEvent("inAppReviewDialogShown");
}

} // namespace

void GooglePlayReviewManager::loadData() {
    if (!EnableInAppReview) return;
    _reviewManager = &StoreService::Current();
    // The answer can come after this component is gone, hence the check of `self`.
    _reviewManager->RequestReview([self = Ref{this}](const std::string& token, const std::string& error) {
        if (!error.empty()) return AdsLog("inAppReviewDialog Error While Loading.: {}", error);
        if (self) self->_playReviewInfo = token;
    });
}

bool GooglePlayReviewManager::ShowRateUsDialog() {
    if (!EnableInAppReview) {
        AdsLog("Cannot Show inApp Review its Disabled.");
        return false;
    }
    AdFacadeHooks::Running().pauseOpenAdsTemporarily();
    if (!_reviewManager || _playReviewInfo.empty()) {
        AdsLog("inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it has Failed or Shown "
               "once.");
        return false;
    }
    AdsLog("inAppReviewDialog: Tyring to launch Review Dialog.");
    // The exchange empties the token before the launch, so a second call finds none and returns
    // false.
    _reviewManager->LaunchReview(std::exchange(_playReviewInfo, {}), OnReviewEnded);
    AdFacadeHooks::Running().enableOpenAdsWhichWereTemporarilyPaused();
    // True means that the prompt was launched, not that it was seen.
    return true;
}

} // namespace magpie
