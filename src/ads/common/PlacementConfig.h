#pragma once

#include "ads/common/AdEnums.h"

#include <array>
#include <optional>

namespace magpie {

class Json;

/// The records of the placement configuration. Their fields are named as in its JSON.
namespace placement {

inline constexpr int kMediation = 1;
inline constexpr int kAdNetwork = 2;

/// The settings of one format, or of the whole layer.
struct AdType {
    bool Enabled = false;
    int Network = 0;
    bool Adaptive = false;
    bool ExpandableBanner = false;
    int StartFromSession = 0;
    int AdCanvasType = 0; ///< 0 shows at once, 1 after a countdown, 2 after a countdown and a press.

    // App-open ads
    bool ShowOnLaunch = false;
    bool ShowOnResume = false;
    bool PreLoadOpenAd = false;
    bool ShowInterestitialOnResume = false;
    int LaunchOpenAdSessionNumber = 0;
    int ResumeOpenAdSessionNumber = 0;

    // The whole layer. Times are seconds.
    bool SDKDoubleBannerAds = true;
    bool SDKEnableQualityControl = false;
    int SDK_adTimerInter = 30;
    int SDKmaxWaitToShowOpenAd = 7;
    int UserReviewLevelNo = 7;
    bool SDKTestMode = false;
    bool ShowAdmobOnMaxFailOver = false;
    bool LogBannerDataToMMP = true;
    bool ShowInterInsteadOfRV = false;
    bool EnableFBAnlyticsForAllMediaSources = false;
    bool ResetAdTimerOnRV = true;
    bool RevenueSamplingEnabled = false;
    float RevenueSamplingRate = 0.6f;
    bool SDKEnableNoInternetCheck = false;
    bool SDKEnableInAppReview = false;
    int ReviewDialogType = 2;
    bool EnableNativeAds = false;
    bool DisableSDKOnLowMemory = false;
    bool SendRevDataToBB = false;
    bool EnableNativeAdsRevenuePostBack = true;
    bool EnableQualityAdjuster = false;
    bool KeepCheckingQuality = false;
    bool ChangeResolution = false;
    bool SDKEnableAdBreak = false;
    int SDKAdBreakTimer = 90;
    bool byPassCutomRateUsDialog = true;
    bool SDKEnableForceUpdate = true;
    int SDKAdsCounterForTracking = 3;
    bool LogAFExtraEvents = false;

    /// Every other code means the mediation service.
    bool OnAdNetwork() const { return Network == kAdNetwork; }
    /// The network's name in reports.
    const char* Platform() const { return OnAdNetwork() ? "Admob" : "Max"; }
};

/// One entry. A record that the text leaves out has its defaults.
struct Placeholder {
    std::string Name;
    AdType Inter, RV, SimpleBanner, MedRect, DoubleBanners, OpenAd, RVInter, Config;
};

/// The whole document. An entry that the text leaves out is absent.
struct Root {
    using Entry = std::optional<Placeholder>;

    /// Throws `DataError` for a field of the wrong type.
    static Root From(const Json& document);

    /// In the order of `reporting::Placeholders`, and named after its members.
    std::array<Entry, std::size_t(reporting::Placeholders::Shop) + 1> placements;
    Entry BannerAds, OpenAds, RVInters, Configs;
};

} // namespace placement
} // namespace magpie
