// The start of the ad networks, and the way to the main menu.

#include "ads/startup/OpenAdsManager.h"

#include "ads/analytics/FirebaseManager.h"
#include "ads/common/AdsLog.h"
#include "ads/common/PlaceholderReader.h"
#include "ads/formats/AdmobRVInter.h"
#include "ads/formats/InterestitialsManager.h"
#include "ads/formats/RVManager.h"
#include "ads/startup/Tavrion.h"
#include "services/AdMediation.h"
#include "services/AdNetwork.h"
#include "services/AttributionService.h"

namespace magpie {
namespace {

// Keys of the two delayed calls. `AllowMainMenu` cancels the first, and `DecideOnLaunchAd` looks
// the second up before scheduling it.
constexpr const char* kWaitLimit = "CR_MaxWaitToSwitchScenes";
constexpr const char* kMenuDelay = "CR_DelayedLoadMenu";
constexpr float kMenuDelaySeconds = 0.3f;

Tavrion& Facade() { return Tavrion::Required(); }
const PlaceholderReader& Config() { return PlaceholderReader::Instance(); }
bool LaunchAdDue() { return FirebaseManager::Instance().shouldShowOpenAdsOnStartUpBasedOnSessionNumber(); }
bool UsesRewardedInterstitials() { return Config().RVInter().Enabled && Config().RVInter().OnAdNetwork(); }

void LoadFullScreenFormats(bool interstitials, bool rewardedVideos) {
    if (interstitials) InterestitialsManager::Required().loadInterestitials();
    if (rewardedVideos) RVManager::Required().loadRewardedVideoAds();
}

// Called on behalf of either network, but only the one set for the banner brings it up.
void ShowAutomaticBannerOn(int network) {
    if (Config().SimpleBanner().Network == network)
        Facade().handleBannersAfterAdSDKsInit();
    else
        OpenAdsManager::log(fmt::format("The banner's network is {}.", Config().SimpleBanner().Network));
}

} // namespace

void OpenAdsManager::log(std::string_view msg) { AdsLog("OpenAdsManager: {}", msg); }

// Carries out what callbacks and other code have requested through flags. Each exchange clears its
// flag before the action runs, so a request made during the action is kept for a later check.
void OpenAdsManager::OnUpdate() {
    if (std::exchange(startAdmobSDK, false)) startAdmobSDKs();
    if (std::exchange(InitSDKManually, false)) {
        // Without this, `InitAdmobSDK` would take the network as started and ask for nothing.
        AdmobSDKInitted = false;
        InitMaxSDK("InitSDK Manualy");
        TimerOverForOpenAdToShow = true;
        // Requests that are still set wait for the next update, as does the network start that
        // `InitMaxSDK` may just have asked for.
        return;
    }
    if (std::exchange(StartOpenAdLogic, false)) BeginLaunch();
    // Comes after `BeginLaunch`, so a launch that has nothing to wait for asks for the menu in the
    // same update. `mainMenuSet` keeps that to one time.
    if (shouldSetMainMenu && !mainMenuSet) {
        shouldSetMainMenu = false;
        Facade().setMainmenuScene(menuCallingPlace);
        mainMenuSet = true;
        if (LaunchAdDue()) loadIntersAndRVs();
    }
    if (std::exchange(ShowOpenAd, false)) showOpenAds();
    if (std::exchange(loadOpenAdsForPreloading, false)) LoadOpenAds(false);
    if (std::exchange(showBanner, false)) Facade().ShowStoredBanner();
    if (std::exchange(showBigBanner, false)) {
        Tavrion& facade = Facade();
        facade.showBigBanner(facade.Placeholder_BigBanner, facade.Bigbanner_subPlaceholder, facade.AdmobMRECPosition,
                             facade.MaxMRECPosition);
    }
}

// Starts the networks even when offline, but then lets the menu come without waiting for them.
void OpenAdsManager::BeginLaunch() {
    if (!Facade().checkForInternetOnly()) {
        log("Fail Safe for AppOpenAd No Internet.");
        AllowMainMenu("FailSafeAppOpenAd");
    }
    InitMaxSDK("StartOpenAdLogi");
    if (!LaunchAdDue()) shouldSetMainMenu = true;

    const float seconds = Facade().maxWaitToShowOpenAd;
    Schedule(kWaitLimit, seconds, [this, seconds] {
        // The limit may still be pending when the menu has come another way, so the scene is
        // checked again.
        if (!Facade().InSplashScene()) return;
        log(fmt::format("Scene Switched after Waiting for Ad. {} Secs", seconds));
        AllowMainMenu("MaxWaitToSwitchScenes");
        // With a limit of 8 seconds, an ad that loads in second 9 still requests a show, and
        // `showOpenAds` drops it because of this flag.
        TimerOverForOpenAdToShow = true;
        ReportStartTime();
    });
}

void OpenAdsManager::AllowMainMenu(const char* reason) {
    menuCallingPlace = reason;
    shouldSetMainMenu = true;
    CancelScheduled(kWaitLimit);
}

// Outside the splash scene this does nothing, so ads that fail or close later on do not ask for
// the menu.
void OpenAdsManager::GiveUpLaunch(const char* reason) {
    if (Facade().InSplashScene()) AllowMainMenu(reason);
}

void OpenAdsManager::ReportStartTime() {
    if (std::exchange(logOnce, true)) return;
    // The cast drops the fraction: 6.9 seconds are reported as 6.
    const int seconds = int(DateTime::UtcNow() - Facade().SDKStartTime);
    Facade().logEventWithIntValueParameter("SDKStartTime", "Seconds", seconds);
    log(fmt::format("SDK Start Time is {0}", seconds));
}

void OpenAdsManager::InitMaxSDK(const std::string& callingPlace) {
    log("Starting the ad networks from " + callingPlace);
    if (UsesRewardedInterstitials()) Facade().enabelRVInterAds();
    // When the mediation is off or already running, the ad network is asked for directly.
    // Otherwise its turn comes in `OnMediationStarted`.
    if (!Config().isMaxEnabled || MaxSDKInitted) {
        if (Config().isAdmobEnabled) InitAdmobSDK(callingPlace);
        return;
    }
    AdMediation& mediation = AdMediation::Current();
    // Privacy and user id are set before the start. A failure to set the id is logged and does not
    // stop it.
    mediation.SetPrivacy(Facade().consentValue, !Facade().consentValue);
    LoggingFailure([&] { mediation.SetUserId(AttributionService::Current().DeviceId()); },
                   "The mediation user id could not be set: {}");
    mediation.Start([self = Ref{this}] {
        // Two starts may be under way at once. Only the first answer gets through, or every
        // listener would be added twice.
        if (self && !self->MaxSDKInitted) self->OnMediationStarted();
    });
}

void OpenAdsManager::OnMediationStarted() {
    // Before any load is requested, so that no event is missed.
    ListenToMediation();
    if (Facade().isTestModeEnabled)
        AdMediation::Current().OpenDebugger();
    else
        AdMediation::Current().SetCreativeDebugger(false);
    // Has to precede `loadIntersAndRVs`, which skips a network that is not marked as started.
    MaxSDKInitted = true;
    // The launch ad is decided on by whichever network serves app-open ads; for the ad network
    // that is `OnNetworkStarted`.
    if (!Config().OpenAd().OnAdNetwork()) DecideOnLaunchAd();
    if (Config().isAdmobEnabled)
        InitAdmobSDK("the mediation's start");
    else
        loadIntersAndRVs();
    log("The mediation service has started.");
}

void OpenAdsManager::InitAdmobSDK(const std::string& callPlace) {
    if (AdmobSDKInitted) return log("The ad network has started already; asked again from " + callPlace);
    // Only a request: `OnUpdate` makes the actual start.
    startAdmobSDK = true;
}

void OpenAdsManager::startAdmobSDKs() {
    log("Starting the ad network.");
    AdNetwork::Current().Start([self = Ref{this}] {
        if (self) self->OnNetworkStarted();
    });
}

void OpenAdsManager::OnNetworkStarted() {
    AdmobSDKInitted = true;
    // After a manual restart the network can report a second time. That renews the flag above but
    // must not repeat the launch decision.
    if (std::exchange(admobSDKInitCallSent, true)) return;
    if (Config().OpenAd().OnAdNetwork()) DecideOnLaunchAd();
    log("The ad network has started.");
    loadIntersAndRVs();
}

void OpenAdsManager::DecideOnLaunchAd() {
    if (LaunchAdDue()) return LoadOpenAds(true);
    // No launch ad will be shown, so the time that `showOpenAds` would report is reported here.
    ReportStartTime();
    if (!mainMenuSet && !IsScheduled(kMenuDelay))
        Schedule(kMenuDelay, kMenuDelaySeconds, [this] { AllowMainMenu("DelayedLoadMenu"); });
}

// Can be called repeatedly, as the two flags let each network's loads through once. The exchange
// runs only when the network has started, so an early call does not use up that one time.
void OpenAdsManager::loadIntersAndRVs() {
    if (MaxSDKInitted && !std::exchange(AdLoadCallSentForMax, true)) {
        LoadFullScreenFormats(Config().areInterMax, Config().areRewardedMax);
        ShowAutomaticBannerOn(placement::kMediation);
        LoadFirstOpenAd();
    }
    if (AdmobSDKInitted && !std::exchange(AdLoadCallSentForAdmob, true)) {
        LoadFullScreenFormats(Config().areInterAdmob, Config().areRewardedAdmob);
        if (AdmobRVInter* manager = AdmobRVInter::Instance(); manager && UsesRewardedInterstitials())
            manager->loadAdmobRVInter();
        LoadFirstOpenAd();
    }
    ShowAutomaticBannerOn(placement::kAdNetwork);
}

void OpenAdsManager::LoadFirstOpenAd() {
    // `LoadOpenAds` sets this, so a launch ad that is already requested is not requested again.
    if (internalLoadOpenAdCallSent) return;
    // An ad that is not preloaded shows as soon as it arrives, so none is loaded that nobody has asked to see.
    const bool forResume = preLoadOpenAd && Facade().getShowMultipleOpenAds() &&
                           Facade().SDKsessionNumber >= Config().OpenAd().ResumeOpenAdSessionNumber;
    // If no launch ad is due and the resume threshold is 2, session 3 preloads an ad and session 1
    // loads none.
    if (LaunchAdDue())
        LoadOpenAds(true);
    else if (forResume)
        LoadOpenAds(false);
    else
        log("No app-open ad is loaded.");
}

} // namespace magpie
