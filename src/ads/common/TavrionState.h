#pragma once

#include "ads/common/AdEnums.h"
#include "engine/core/Ref.h"
#include "engine/device/DateTime.h"
#include "services/AdTypes.h"

#include <optional>

namespace magpie {

class Object;

/// What the scene sets on the ad facade.
struct TavrionSettings {
    std::string sdkVersion = "Tavrion_5.3.5.1";
    /// Both empty when a scene is started on its own: no scene is loaded, and no form or launch ad interrupts.
    std::string SplashSceneName, MainMenuSceneName;
    bool EnableLogs = true;
    bool logBannersDataToAnalytics = true;
    bool logRequestsToAnalytics = true;
    bool EnableByteBrew = false; ///< The second analytics back-end is used.
    bool EnableAppsflyer = true; ///< Attribution is used.
    std::string AppsFlyerID, ItunesID;
    bool RevenueSamplingEnabled = false;
    float RevenueSamplingRate = 0.6f;
    bool EnableBannerOnInit = false;
    bool isChildDirected = false;

    AdSize AdmobBannerSize = AdSize::Banner;
    AdSize AdmobDoubleBannerSize = AdSize::Banner;
    AdPosition AdmobBannerPosition = AdPosition::Top;
    AdPosition AdmobDoubleBannerPosition = AdPosition::BottomLeft;
    AdPosition AdmobMRECPosition = AdPosition::BottomLeft;
    MediationPosition MaxBannerPosition = MediationPosition::TopCenter;
    MediationPosition MaxDoubleBannerPosition = MediationPosition::TopRight;
    MediationPosition MaxMRECPosition = MediationPosition::BottomLeft;

    std::string AdmobOpenAdID, AdmobBannerID, AdmobDoubleBannerID, AdmobMrectID, AdmobInterID, AdmobRVideoID,
        AdmobRVInterID;
    std::string MaxOpenAdUnitID, MaxBannerUnitID, MaxDoubleBannerUnitID, MaxMrectUnitID, MaxInterestitialUnitID,
        MaxRewardedVideoUnitID;

    // All of these start switched off.
    Ref<Object> ByteBrewHelperObj, AppsFlyerObj, RVInterObj;
    Ref<Object> OpenAdBG, RateUsDialog, NoInternetDialog;
    /// Put up once, on the splash of a first start, when the consent form is done. It outlives the splash, and
    /// stands over whatever comes next until it is answered.
    Ref<Object> TrackingPrompt;
};

/// The run-time state that the facade shares with the format managers.
struct TavrionState {
    using Placeholders = reporting::Placeholders;

    // The last request of each format, which its events are reported under.
    Placeholders Placeholder_Banner{}, Placeholder_BigBanner{}, Placeholder_Inter{}, Placeholder_RV{},
        Placeholder_RVInter{}, Placeholder_OpenAd{};
    std::string banner_subPlaceholder = "Default";
    std::string Bigbanner_subPlaceholder = "Default";
    std::string Inter_subPlaceholder = "Default";
    std::string RV_subPlaceholder = "Default";
    std::string RVInter_subPlaceholder = "Default";
    bool mBannerExpandable = false;

    DateTime lastAdShownTime = DateTime::UtcNow();
    DateTime SDKStartTime = DateTime::UtcNow();
    bool AdsSDKInitialized = false;
    bool SDKInitCallSent = false;
    bool AdShowingAtTheMoment = false;
    bool pauseOpenAds = false;
    bool consentValue = true;
    int SDKsessionNumber = 0;
    int UserDayPlayingTheGame = 0; ///< Whole days since the first session.
    std::string currentActiveSceneName;

    bool bannerBeingShown = false;
    bool BigbannerBeingShown = false;
    bool bannerCalledBeforeInit = false;
    bool bannerHideCallSent = false; ///< A hide that arrives before the load is applied when the load ends.
    bool bigBannerHideCallSent = false;
    bool OpenAdCheck_BannerBeingShown = false; ///< Hidden for an app-open ad, and due back after it.
    bool OpenAdCheck_BigBannerBeingShown = false;
    bool isBannerClicked = false;

    // Copies of the placement configuration's settings.
    int adTimerInter = 1;  ///< Seconds between interstitials.
    int AdBreakTimer = 60; ///< Seconds between ad breaks.
    int UserReviewLevelNo = 3;
    float maxWaitToShowOpenAd = 10; ///< Seconds.
    bool isTestModeEnabled = false;
    bool ShowAdmobOnMaxFailOver = false;
    bool ShowInterInsteadOfRV = false;
    bool LogAFExtraEvents = false;
    bool byPassCutomRateUsDialog = false;
    bool EnableAdBreak = false;
    bool EnableQualityControl = false;
    bool ResetAdTimerOnRV = true;
    bool LogBannerDataToMMP = true;
    bool EnableForceUpdate = true;
    bool enableFirebaseLogs = true;

    int getadTimerInter() const { return adTimerInter == 0 ? 1 : adTimerInter; }
    /// Kept without a caller: an accessor of the ads state that nothing in this game reads or sets.
    void setadTimerInter(int seconds) { adTimerInter = seconds; }
    /// Kept without a caller: an accessor of the ads state that nothing in this game reads or sets.
    int getSDKsessionNumber() const { return SDKsessionNumber; }
    /// Kept without a caller: an accessor of the ads state that nothing in this game reads or sets.
    void setSDKsessionNumber(int number) { SDKsessionNumber = number; }
    /// Kept without a caller: an accessor of the ads state that nothing in this game reads or sets.
    Placeholders getPlaceholder_RV() const { return Placeholder_RV; }
    /// Kept without a caller: an accessor of the ads state that nothing in this game reads or sets.
    void setPlaceholder_RV(Placeholders placement) { Placeholder_RV = placement; }
    /// Kept without a caller: an accessor of the ads state that nothing in this game reads or sets.
    bool getBannerExpandableInternalOnly() const { return mBannerExpandable; }
    /// Kept without a caller: an accessor of the ads state that nothing in this game reads or sets.
    void setBannerExpandable(bool expandable) { mBannerExpandable = expandable; }
    /// Kept without a caller: an accessor of the ads state that nothing in this game reads or sets.
    DateTime getSDKStartTime() const { return SDKStartTime; }
    /// Kept without a caller: an accessor of the ads state that nothing in this game reads or sets.
    void setSDKStartTime(DateTime time) { SDKStartTime = time; }
};

/// An ad event that waits for attribution to be ready.
struct AdData {
    reporting::AdStatus AdStatus{};
    reporting::AdFormats AdFormat{};
    reporting::Placeholders PlaceholderName{};
    std::string SubPlaceholder;
    std::string network; ///< Of a show request.
    std::optional<PaidValue> AdmobData;
    std::optional<MediatedAdInfo> MaxAdData;
};

} // namespace magpie
