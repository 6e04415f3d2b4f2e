/*
 * Turns banner events into reports, facade flags and revenue records, for the simple banner and
 * the medium rectangle alike. The format picks the placeholder and the set of flags: MedRect uses
 * the big-banner ones, anything else the simple ones. Both revenue overloads branch on
 * LogBannerDataToMMP: when it is off they send a custom revenue event and stop, otherwise they go
 * through the regular analytics and attribution calls.
 */
#include "ads/formats/BannerEvents.h"

#include "ads/analytics/FirebaseManager.h"
#include "ads/analytics/Tavrion_AppsFlyer.h"
#include "ads/common/AdFacadeHooks.h"
#include "ads/common/AdsLog.h"

namespace magpie {

using reporting::AdFormats;
using reporting::AdStatus;

namespace {

/// `success` takes the revenue.
void SendRevenueAsCustomEvent(AdFormats format, double revenue, const std::string& currency,
                              const std::string& adNetwork, const char* success) {
    SendCustomRevenueEvent(revenue, currency, adNetwork, format);
    // fmt::runtime is needed because the format string is a parameter, which fmt cannot check at
    // compile time.
    WriteAdsLog(fmt::format(fmt::runtime(success), revenue));
}

} // namespace

// Reads the placeholders at the moment of the call, so a report made from a later event carries
// whatever placement the facade holds then.
AdReport BannerReport(AdFormats format) {
    const AdFacadeHooks& facade = AdFacadeHooks::Running();
    if (format == AdFormats::MedRect) return {format, facade.Placeholder_BigBanner, facade.Bigbanner_subPlaceholder};
    return {format, facade.Placeholder_Banner, facade.banner_subPlaceholder};
}

void SettleLoadedBanner(AdFormats format, const Action& hide) {
    AdFacadeHooks& facade = AdFacadeHooks::Running();
    const bool big = format == AdFormats::MedRect;
    // Cleared for the simple banner alone: once one has loaded, the request made too early has
    // been met.
    if (!big) facade.bannerCalledBeforeInit = false;
    // A reference, so that the clearing at the end reaches the facade's own flag.
    bool& hideCallSent = big ? facade.bigBannerHideCallSent : facade.bannerHideCallSent;
    if (hideCallSent)
        hide();
    else
        (big ? facade.BigbannerBeingShown : facade.bannerBeingShown) = true;
    // Must stay last: the hide action sets this flag again, as hideBanner does, and left set it
    // would outlive the load it was meant for.
    hideCallSent = false;
}

void NoteBannerClick() {
    AdsLog("BannerAd Clicked");
    AdFacadeHooks::Running().pauseOpenAdsTemporarily();
    AdFacadeHooks::Running().isBannerClicked = true;
}

void ReportBannerRevenue(AdFormats format, const PaidValue& value) {
    if (!AdFacadeHooks::Running().LogBannerDataToMMP) {
        AdsLog("Admob Banners Data is Not Sent to MMP because its Disabled.");
        LoggingFailure(
            [&] {
                // Micros are millionths of the currency unit, so 2,500,000 becomes 2.5.
                SendRevenueAsCustomEvent(format, double(value.micros) / 1e6, value.currencyCode, "AdMob",
                                         format == AdFormats::MedRect
                                             ? "MMP Log Successful for Admob Sampled Data Logged with EventName "
                                               "ad_revenue and Format MedRect and Revenue {}"
                                             : "MMP Log Successful for Admob Data Logged with EventName ad_revenue "
                                               "and Format Banner and Revenue {}");
            },
            "Exceltion while loggin Banner Data to MMP {}");
        // Returning here keeps the same revenue from also going through the tracking calls below.
        return;
    }
    AdsLog("{} {} {}", format == AdFormats::MedRect ? "onBigBannerAdPaid" : "onBannerAdPaid",
           float(value.micros) / 1e6f, value.currencyCode);
    Tavrion_AppsFlyer::Instance().trackAdmobRevenue(value, format);
    BannerReport(format).FromNetwork(AdStatus::AdPaid, &value);
}

void ReportBannerRevenue(AdFormats format, const MediatedAdInfo& info) {
    if (!AdFacadeHooks::Running().LogBannerDataToMMP) {
        AdsLog("Max Banners Data is Not Sent to Firebase or MMP because its Disabled.");
        LoggingFailure(
            [&] {
                SendRevenueAsCustomEvent(format, info.revenue, "", info.networkName,
                                         format == AdFormats::MedRect
                                             ? "MMP Log Successful for Max Sampled Data Logged with EventName "
                                               "ad_revenue and Format MedRect and Revenue {}"
                                             : "MMP Log Successful for Max Data Logged with EventName ad_revenue and "
                                               "Format Banner and Revenue {}");
            },
            "MMP LOG ERROR IN BANNER PAID EVENT. {}");
        return;
    }
    // Only decides which log lines appear; both formats send the same data.
    const bool simple = format == AdFormats::Banner;
    if (FirebaseManager::Instance().isFirebaseOkToUse()) {
        if (simple) AdsLog("Firebase Sampled Data for Max is Disabled.");
        SendAdImpression(info);
        if (simple) AdsLog("ad_impression Logged for Max Banners to Firebase");
        BannerReport(format).FromMediation(AdStatus::AdPaid, &info);
    } else if (simple) {
        AdsLog("ISSUES IN FIREBASE SDK While Logging ad_impression for Max Banners. Needs Investigation.");
    }
    // Runs whether or not Firebase is usable, whereas the impression and the AdPaid report above
    // depend on it.
    Tavrion_AppsFlyer::Instance().trackMaxRevenue(info, format);
}

} // namespace magpie
