/*
 * Turns the parsed placement JSON into plain records. Root::From walks the top-level keys,
 * ReadEntry builds the entry under a key, and ReadAdType fills the settings of each format in it.
 * A setting starts from the default in its struct and changes only when the text gives a value. No
 * state is kept between calls, and a value of the wrong type ends the whole read with an
 * exception.
 */
#include "ads/common/PlacementConfig.h"

#include "engine/storage/Json.h"

namespace magpie::placement {
namespace {

// The field's present value goes in as the fallback, so it must hold its default before the read.
// With SDK_adTimerInter at 30, a text without that key leaves 30.
void Read(const Json& value, bool& field) { field = value.Bool(field); }
void Read(const Json& value, int& field) { field = value.Int(field); }
void Read(const Json& value, float& field) { field = value.Float(field); }

// Tells an absent record, which is allowed, from one of the wrong kind: a number or a list in
// place of an object fails here instead of passing for a record without fields.
bool IsGiven(const Json& record) {
    if (record.Present() && !record.IsRecord()) record.Fail("expected an object");
    return record.Present();
}

AdType ReadAdType(const Json& json) {
    AdType type;
    if (!IsGiven(json)) return type;
    Read(json["Enabled"], type.Enabled);
    Read(json["Network"], type.Network);
    Read(json["Adaptive"], type.Adaptive);
    Read(json["ExpandableBanner"], type.ExpandableBanner);
    Read(json["StartFromSession"], type.StartFromSession);
    Read(json["AdCanvasType"], type.AdCanvasType);
    Read(json["ShowOnLaunch"], type.ShowOnLaunch);
    Read(json["ShowOnResume"], type.ShowOnResume);
    Read(json["PreLoadOpenAd"], type.PreLoadOpenAd);
    Read(json["ShowInterestitialOnResume"], type.ShowInterestitialOnResume);
    Read(json["LaunchOpenAdSessionNumber"], type.LaunchOpenAdSessionNumber);
    Read(json["ResumeOpenAdSessionNumber"], type.ResumeOpenAdSessionNumber);
    Read(json["SDKDoubleBannerAds"], type.SDKDoubleBannerAds);
    Read(json["SDKEnableQualityControl"], type.SDKEnableQualityControl);
    Read(json["SDK_adTimerInter"], type.SDK_adTimerInter);
    Read(json["SDKmaxWaitToShowOpenAd"], type.SDKmaxWaitToShowOpenAd);
    Read(json["UserReviewLevelNo"], type.UserReviewLevelNo);
    Read(json["SDKTestMode"], type.SDKTestMode);
    Read(json["ShowAdmobOnMaxFailOver"], type.ShowAdmobOnMaxFailOver);
    Read(json["LogBannerDataToMMP"], type.LogBannerDataToMMP);
    Read(json["ShowInterInsteadOfRV"], type.ShowInterInsteadOfRV);
    Read(json["EnableFBAnlyticsForAllMediaSources"], type.EnableFBAnlyticsForAllMediaSources);
    Read(json["ResetAdTimerOnRV"], type.ResetAdTimerOnRV);
    Read(json["RevenueSamplingEnabled"], type.RevenueSamplingEnabled);
    Read(json["RevenueSamplingRate"], type.RevenueSamplingRate);
    Read(json["SDKEnableNoInternetCheck"], type.SDKEnableNoInternetCheck);
    Read(json["SDKEnableInAppReview"], type.SDKEnableInAppReview);
    Read(json["ReviewDialogType"], type.ReviewDialogType);
    Read(json["EnableNativeAds"], type.EnableNativeAds);
    Read(json["DisableSDKOnLowMemory"], type.DisableSDKOnLowMemory);
    Read(json["SendRevDataToBB"], type.SendRevDataToBB);
    Read(json["EnableNativeAdsRevenuePostBack"], type.EnableNativeAdsRevenuePostBack);
    Read(json["EnableQualityAdjuster"], type.EnableQualityAdjuster);
    Read(json["KeepCheckingQuality"], type.KeepCheckingQuality);
    Read(json["ChangeResolution"], type.ChangeResolution);
    Read(json["SDKEnableAdBreak"], type.SDKEnableAdBreak);
    Read(json["SDKAdBreakTimer"], type.SDKAdBreakTimer);
    Read(json["byPassCutomRateUsDialog"], type.byPassCutomRateUsDialog);
    Read(json["SDKEnableForceUpdate"], type.SDKEnableForceUpdate);
    Read(json["SDKAdsCounterForTracking"], type.SDKAdsCounterForTracking);
    Read(json["LogAFExtraEvents"], type.LogAFExtraEvents);
    return type;
}

// A missing key gives no entry, while an empty object gives an entry with an empty name and every
// format at its defaults, so switched off.
Root::Entry ReadEntry(const Json& json) {
    if (!IsGiven(json)) return std::nullopt;
    // Designated initializers have to follow the order in which Placeholder declares its members.
    return Placeholder{.Name = json["Name"].String(""),
                       .Inter = ReadAdType(json["Inter"]),
                       .RV = ReadAdType(json["RV"]),
                       .SimpleBanner = ReadAdType(json["SimpleBanner"]),
                       .MedRect = ReadAdType(json["MedRect"]),
                       .DoubleBanners = ReadAdType(json["DoubleBanners"]),
                       .OpenAd = ReadAdType(json["OpenAd"]),
                       .RVInter = ReadAdType(json["RVInter"]),
                       .Config = ReadAdType(json["Config"])};
}

} // namespace

Root Root::From(const Json& document) {
    // The document itself is required, so an absent one fails too, unlike the records inside it.
    if (!document.IsRecord()) document.Fail("expected an object");
    Root root;
    // The index doubles as the enumerator, so the enumeration has to run from zero without gaps.
    // Shop sizes the array, and a member placed after it would not be read.
    for (std::size_t i = 0; i < root.placements.size(); ++i)
        root.placements[i] = ReadEntry(document[NameOf(reporting::Placeholders(i))]);
    root.BannerAds = ReadEntry(document["BannerAds"]);
    root.OpenAds = ReadEntry(document["OpenAds"]);
    root.RVInters = ReadEntry(document["RVInters"]);
    root.Configs = ReadEntry(document["Configs"]);
    return root;
}

} // namespace magpie::placement
