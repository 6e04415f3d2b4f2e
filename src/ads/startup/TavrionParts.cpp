// The facade: what it does between its parts, so that the parts beneath it need not know one another.

#include "ads/analytics/FirebaseManager.h"
#include "ads/common/PlaceholderReader.h"
#include "ads/common/QualityAdjuster.h"
#include "ads/formats/AdmobBanners.h"
#include "ads/prompts/GooglePlayReviewManager.h"
#include "ads/startup/OpenAdsManager.h"
#include "ads/startup/Tavrion.h"

namespace magpie {
namespace {

using namespace placement;

// Spreads the loaded placement configuration over the facade and the parts that act on it, and
// answers for OpenAdsManager whether its networks have started. HandOutPlacementSettings takes the
// open-ad settings first, then the general entry, from which CopyToFacade fills the facade's own
// fields. The values are copied, so a configuration loaded later reaches the parts only through
// another call.
void CopyToFacade(const AdType& config, Tavrion& facade) {
    facade.EnableQualityControl = config.SDKEnableQualityControl;
    facade.adTimerInter = config.SDK_adTimerInter;
    facade.maxWaitToShowOpenAd = float(config.SDKmaxWaitToShowOpenAd);
    facade.UserReviewLevelNo = config.UserReviewLevelNo;
    facade.ShowAdmobOnMaxFailOver = config.ShowAdmobOnMaxFailOver;
    facade.ResetAdTimerOnRV = config.ResetAdTimerOnRV;
    facade.isTestModeEnabled = config.SDKTestMode;
    facade.LogAFExtraEvents = config.LogAFExtraEvents;
    facade.EnableAdBreak = config.SDKEnableAdBreak;
    facade.AdBreakTimer = config.SDKAdBreakTimer;
    facade.byPassCutomRateUsDialog = config.byPassCutomRateUsDialog;
    facade.EnableForceUpdate = config.SDKEnableForceUpdate;
}

} // namespace

void Tavrion::HandOutPlacementSettings() {
    const PlaceholderReader& reader = PlaceholderReader::Instance();
    // The open-ad settings do not come from the general entry, so they are handed over even when
    // that one is missing.
    if (OpenAdsManager* openAds = OpenAdsManager::Instance()) {
        openAds->preLoadOpenAd = reader.OpenAd().PreLoadOpenAd;
        openAds->ShowInterestitialOnResume = reader.OpenAd().ShowInterestitialOnResume;
    }
    const Placeholder* entry = reader.getPlceHolderObj(PlaceholderReader::ConfigName);
    // Without the general entry everything below keeps its present values, rather than being reset
    // to defaults.
    if (!entry) return;
    const AdType& config = entry->Config;

    CopyToFacade(config, *this);
    if (AdmobBanners* banners = AdmobBanners::Instance())
        banners->AreExpandableBanner = entry->SimpleBanner.ExpandableBanner;
    // The parts reached through a pointer may be absent and are then passed over; one created
    // after this call does not receive the settings from it.
    if (GooglePlayReviewManager* review = GooglePlayReviewManager::Instance()) {
        review->ReviewDialogType = config.ReviewDialogType;
        review->EnableInAppReview = config.SDKEnableInAppReview;
    }
    if (QualityAdjuster* quality = QualityAdjuster::Instance()) {
        quality->EnableQualityAdjuster = config.EnableQualityAdjuster;
        quality->KeepCheckingQuality = config.KeepCheckingQuality;
        quality->ChangeResolution = config.ChangeResolution;
    }
    FirebaseManager& bridge = FirebaseManager::Instance();
    bridge.EnableNativeAds = config.EnableNativeAds;
    bridge.DisableSDKOnLowMemory = config.DisableSDKOnLowMemory;
    bridge.SendRevDataToBB = config.SendRevDataToBB;
    bridge.EnableNativeAdsRevenuePostBack = config.EnableNativeAdsRevenuePostBack;
}

// Read from OpenAdsManager at each call, with no copy kept here that could fall behind.
bool Tavrion::AdNetworkStarted() const { return OpenAdsManager::Required().AdmobSDKInitted; }

bool Tavrion::MediationStarted() const { return OpenAdsManager::Required().MaxSDKInitted; }

// This raises a request flag and returns; the networks have not been started by the time it comes
// back.
void Tavrion::StartNetworksAgain() { OpenAdsManager::Required().InitSDKManually = true; }

} // namespace magpie
