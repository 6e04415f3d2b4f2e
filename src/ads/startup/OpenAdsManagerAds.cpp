// The loading and showing of app-open ads.

#include "ads/analytics/FirebaseManager.h"
#include "ads/analytics/Tavrion_AppsFlyer.h"
#include "ads/common/PlaceholderReader.h"
#include "ads/formats/AdReport.h"
#include "ads/startup/OpenAdsManager.h"
#include "ads/startup/Tavrion.h"
#include "engine/core/Log.h"
#include "services/AdMediation.h"
#include "services/AdNetwork.h"

namespace magpie {

using enum reporting::AdStatus;

namespace {

constexpr AdKind kKind = AdKind::AppOpen;
constexpr auto kFormat = reporting::AdFormats::OpenAd;
constexpr double kQuietSecondsBeforeResumeAd = 30;
// The counter passes at 0, 1 and 2, so three preloads are allowed before a successful load resets
// it.
constexpr int kLastPreloadAttempt = 2;
constexpr ImpressionLines kImpressionLines{
    "ad_impression NOT Logged for Max OpenAd to Firebase due to Sampling",
    "ad_impression Logged for Max OpenAd to Firebase",
    "ISSUES IN FIREBASE SDK While Logging ad_impression for Max OpenAd. Needs Investigation."};

Tavrion& Facade() { return Tavrion::Required(); }
const placement::AdType& Settings() { return PlaceholderReader::Instance().OpenAd(); }
AdReport Report(const char* subPlacement = "OpenAd") { return {kFormat, Facade().Placeholder_OpenAd, subPlacement}; }
bool MediationReady() { return AdMediation::Current().IsReady(Facade().MaxOpenAdUnitID); }
bool QualityPoor() { return FirebaseManager::Instance().isQualityPoor(); }

void ShowBackground(bool shown) {
    if (Facade().OpenAdBG) Facade().OpenAdBG->SetActive(shown);
}

// Notes which banners are up, then takes them down. `OnShowEnded` brings back just those, so the
// notes are taken before anything is hidden.
void HideBanners() {
    Tavrion& facade = Facade();
    facade.OpenAdCheck_BannerBeingShown = facade.bannerBeingShown;
    facade.OpenAdCheck_BigBannerBeingShown = facade.BigbannerBeingShown;
    if (facade.bannerBeingShown) facade.hideBanner();
    if (facade.BigbannerBeingShown) facade.hideBigBanner();
}

// Keeps a payment that arrives before attribution is ready, by handing it to the facade. Network
// payments fill `value` and mediated ones fill `info`; the other stays empty.
void Buffer(std::optional<PaidValue> value, std::optional<MediatedAdInfo> info) {
    Facade().setBufferDataObjs(
        {AdPaid, kFormat, Facade().Placeholder_OpenAd, "OpenAd", "", std::move(value), std::move(info)});
}

void OnNetworkPaid(const PaidValue& value) {
    if (!Facade().AttributionReady()) return Buffer(value, std::nullopt);
    Tavrion_AppsFlyer::Instance().trackAdmobRevenue(value, kFormat);
    Report().FromNetwork(AdPaid, &value);
}

void OnMediationPaid(const MediatedAdInfo& info) {
    // Sent before the readiness check, so the impression does not wait for attribution.
    SendSampledAdImpression(info, kImpressionLines);
    if (!Facade().AttributionReady()) return Buffer(std::nullopt, info);
    Tavrion_AppsFlyer::Instance().trackMaxRevenue(info, kFormat);
    Report().FromMediation(AdPaid, &info);
}

} // namespace

// Must run once, since every call would add another set of listeners. `InitMaxSDK` sees to that by
// checking `MaxSDKInitted`.
void OpenAdsManager::ListenToMediation() {
    MediationEvents& events = AdMediation::Current().Events(kKind);
    events.loaded.Add(*this, [this](const MediatedAdInfo&) { OnLoaded(); });
    events.loadFailed.Add(*this, [this](const std::string& unitId, const std::string& error) {
        log(fmt::format("Failed to load the open ad. (reason: {0}) {1}", error, unitId));
        ShowBackground(false);
        // Without this the splash scene would hold the player until the wait limit runs out.
        GiveUpLaunch("onOpenAdFailed");
        PreloadWithinLimit();
    });
    events.displayed.Add(*this, [this](const MediatedAdInfo&) {
        // In the splash scene the background stays up behind the ad until the show has ended.
        if (!Facade().InSplashScene()) ShowBackground(false);
        isShowingOpenAd = true;
    });
    events.displayFailed.Add(*this, [this](const std::string&, const std::string&) {
        OnShowEnded();
        GiveUpLaunch("HandleAdFailedToPresentFullScreenContent");
    });
    events.hidden.Add(*this, [this](const MediatedAdInfo&) {
        log("Closed app open ad");
        OnClosed("HandleAdDidDismissFullScreenContent");
        PreloadWithinLimit();
    });
    events.clicked.Add(*this, [](const MediatedAdInfo& info) { Report().FromMediation(AdClick, &info); });
    events.revenuePaid.Add(*this, OnMediationPaid);
}

void OpenAdsManager::LoadOpenAds(bool isStartUpOpenAd) {
    log("LOADING AppOpenAds");
    // `OnLoaded` reads this on arrival, so a launch request made during a running preload gets
    // that ad shown.
    isStartOpenAd = isStartUpOpenAd;
    internalLoadOpenAdCallSent = true;
    if (QualityPoor()) {
        // No ad will come, so a launch must not wait for one. Other loads have nothing waiting on
        // them.
        if (isStartUpOpenAd) AllowMainMenu("QualityPoor");
    } else if (Settings().OnAdNetwork()) {
        LoadFromNetwork();
    } else if (MediationReady()) {
        log("An app-open ad is ready already.");
        // No load will end, and the background would wait for it for ever.
        OnLoaded();
    } else {
        AdMediation::Current().Load(kKind, Facade().MaxOpenAdUnitID);
    }
}

void OpenAdsManager::LoadFromNetwork() {
    // One load at a time: the flag is cleared in the callback for success and failure alike.
    if (std::exchange(isOpenAdLoading, true)) return log("An app-open ad is loading already.");
    const std::string unitId = Facade().AdmobOpenAdID;
    adRequest = LoadRequest{};
    AdNetwork::Current().Load(kKind, unitId, adRequest, [self = Ref{this}, unitId](auto ad, const std::string& error) {
        if (!self) return;
        self->isOpenAdLoading = false;
        if (ad) return self->Adopt(std::move(ad));
        log(fmt::format("Failed to load AppOpenAd. (reason: {0}) {1}", error, unitId));
        ShowBackground(false);
        self->GiveUpLaunch("openAdLoadCallbackFailed");
    });
}

// Takes over a loaded ad. The listeners are in place before the ad is stored and a show can be
// requested.
void OpenAdsManager::Adopt(std::shared_ptr<FullScreenAd> ad) {
    ad->paid.Add(OnNetworkPaid);
    ad->impression.Add([] { Log::Info("The app-open ad recorded an impression."); });
    ad->clicked.Add([] { Report().FromNetwork(AdClick); });
    ad->opened.Add(*this, [this] { isShowingOpenAd = true; });
    ad->closed.Add(*this, [this] {
        log("Closed AppOpenAd");
        OnClosed("OnAdFullScreenContentClosed");
        // A shown ad is spent, so it is dropped and the show methods find none until another has
        // loaded.
        appOpenAd.reset();
        // Only a request, so the next load starts from an update and not inside the ad's own
        // callback.
        loadOpenAdsForPreloading = preLoadOpenAd;
    });
    ad->failedToShow.Add(*this, [this](const std::string&) {
        OnShowEnded();
        GiveUpLaunch("OnAdFullScreenContentFailed");
        PreloadWithinLimit();
    });
    appOpenAd = std::move(ad);
    OnLoaded();
}

// A launch ad is shown on arrival, and so is any ad when preloading is off. With preloading on,
// other ads are kept until a show is requested. The exchange uses up the launch mark, so the next
// ad is not taken for a launch ad.
void OpenAdsManager::OnLoaded() {
    if (std::exchange(isStartOpenAd, false) || !preLoadOpenAd) ShowOpenAd = true;
    OpenAdFailedCounter = 0;
}

// Bounds the retries: after three preloads without a successful load in between, the counter is 3
// and this does nothing.
void OpenAdsManager::PreloadWithinLimit() {
    if (!preLoadOpenAd || OpenAdFailedCounter > kLastPreloadAttempt) return;
    loadOpenAdsForPreloading = true;
    ++OpenAdFailedCounter;
}

void OpenAdsManager::showOpenAds() {
    ReportStartTime();
    // Reading the flag clears it, so one show is dropped and the next goes ahead.
    if (std::exchange(TimerOverForOpenAdToShow, false)) return log("Timer Over For AppOpenAd To Show");
    const bool shown = !QualityPoor() && (Settings().OnAdNetwork() ? ShowFromNetwork() : ShowFromMediation());
    // A refused show takes the background down as well, or it would cover the game with no ad to
    // end it.
    ShowBackground(shown);
    if (shown) Report("OpenAds").ShowRequestedWhenReady(Settings().Platform());
}

bool OpenAdsManager::ShowFromMediation() {
    if (!MediationReady()) {
        log("Cannot Show AppOpenAd, Either its Null of Its Not Loaded.");
        GiveUpLaunch("ShowOpenAd-MaxNotReady");
        // Only with preloading on. Otherwise the ad would be shown as soon as it arrived, perhaps
        // in the middle of play.
        if (preLoadOpenAd) LoadOpenAds(false);
        return false;
    }
    log("AppOpenAd Show call Started.");
    if (isShowingOpenAd) {
        log("AppOpenAd Not Available, Already Showing. Returning.");
        return false;
    }
    Report().FromMediation(AdRequest);
    // Follows the early returns on purpose: banners come back when a show ends, and a refused show
    // never does.
    HideBanners();
    AdMediation::Current().Show(kKind, Facade().MaxOpenAdUnitID);
    return true;
}

bool OpenAdsManager::ShowFromNetwork() {
    // Reported before the readiness check, so requests that find no ad count too.
    Report().FromNetwork(AdRequest);
    if (!appOpenAd || !appOpenAd->CanShow()) {
        log("AppOpenAd is not ready yet.");
        if (preLoadOpenAd) LoadOpenAds(false);
        return false;
    }
    HideBanners();
    appOpenAd->Show();
    return true;
}

// Cleans up after a show, whether the ad was closed or failed. The exchanges clear the notes from
// `HideBanners`, so a second end does not bring banners back again. The next update shows them.
void OpenAdsManager::OnShowEnded() {
    ShowBackground(false);
    isShowingOpenAd = false;
    showBanner = std::exchange(Facade().OpenAdCheck_BannerBeingShown, false);
    showBigBanner = std::exchange(Facade().OpenAdCheck_BigBannerBeingShown, false);
}

void OpenAdsManager::OnClosed(const char* reason) {
    OnShowEnded();
    // The launch ad does not count towards the interstitial cooldown.
    const double discount = Facade().InSplashScene() ? Facade().adTimerInter : 0;
    // With `adTimerInter` at 40, an ad closed in the splash scene at second 100 is recorded as
    // shown at 60; in any other scene it is recorded at 100. The quiet time before a resume ad is
    // measured from this value too.
    Facade().lastAdShownTime = DateTime::UtcNow() + -discount;
    GiveUpLaunch(reason);
}

bool OpenAdsManager::shouldShowOpenAdOnAppStateChanged() const {
    const Tavrion& facade = Facade();
    const double seconds = DateTime::UtcNow() - facade.lastAdShownTime;
    log(fmt::format("Pause AppOpenAd Value is:{} & LastAdShow Time: {:.2f}", facade.pauseOpenAds, seconds));
    // The quiet time has to be exceeded: exactly 30 seconds is not enough. A pause or too low a
    // session number also rules the ad out.
    return seconds > kQuietSecondsBeforeResumeAd && !facade.pauseOpenAds &&
           facade.SDKsessionNumber >= Settings().ResumeOpenAdSessionNumber;
}

// Decides whether a change of focus brings an ad. Losing focus never does and only takes the
// background down, as does any failed condition on a return.
void OpenAdsManager::checkForOpenAdsOnStateChanged(bool focus) {
    if (QualityPoor()) return;
    const bool resumeAdsOn = Facade().getShowMultipleOpenAds();
    const bool due = shouldShowOpenAdOnAppStateChanged();
    const bool screenFree = !Facade().AdShowingAtTheMoment && !isShowingOpenAd;
    if (!focus || !resumeAdsOn || !due || !screenFree) {
        log(fmt::format("Cannot Show AppOpenAd on State Changed. {} {} {}", resumeAdsOn, due, screenFree));
        return ShowBackground(false);
    }
    // Reports read the placement from the facade, so it is set before the show is requested.
    Facade().Placeholder_OpenAd = reporting::Placeholders::Revive;
    ShowBackground(true);
    // A mark left over from the launch would drop this show.
    TimerOverForOpenAdToShow = false;
    // A preloaded ad is shown by the next update, and if none is ready the show methods load
    // another. Without preloading the ad is loaded now, and `OnLoaded` requests the show.
    if (preLoadOpenAd)
        ShowOpenAd = true;
    else
        LoadOpenAds(false);
    log(fmt::format("Showing AppOpenAd on State Changed with Preload Value {0}", preLoadOpenAd));
}

} // namespace magpie
