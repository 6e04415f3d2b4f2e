/*
 * Passes ad events to analytics under the format and placement that a report carries, and spaces
 * out repeated loads. Events go straight to FirebaseManager, except a show request that has to
 * wait for attribution, which is handed to the facade's buffer. Mediated impressions take a
 * separate path, where sampling may drop them.
 */
#include "ads/formats/AdReport.h"

#include "ads/analytics/FirebaseManager.h"
#include "ads/common/AdFacadeHooks.h"
#include "ads/common/AdsLog.h"
#include "engine/core/Random.h"

namespace magpie {

using reporting::AdStatus;

void AdReport::FromNetwork(AdStatus status, const PaidValue* value) const {
    FirebaseManager::Instance().logAdmobData(status, format, placement, subPlacement, value);
}

void AdReport::FromMediation(AdStatus status, const MediatedAdInfo* info) const {
    FirebaseManager::Instance().logMaxAdData(status, format, placement, subPlacement, info);
}

void AdReport::ShowRequested(const std::string& platform) const {
    FirebaseManager::Instance().LogAdShowRequestedData(format, placement, subPlacement, platform);
}

void AdReport::ShowRequestedWhenReady(const std::string& platform) const {
    AdFacadeHooks& facade = AdFacadeHooks::Running();
    // The buffered values follow the field order of AdData, and its paid-value records stay empty
    // because a request has earned nothing yet.
    if (facade.AttributionReady())
        ShowRequested(platform);
    else
        facade.setBufferDataObjs({AdStatus::ShowAdRequested, format, placement, subPlacement, platform});
}

void SendAdImpression(const MediatedAdInfo& info) {
    AnalyticsService::Current().LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                           {"ad_source", info.networkName},
                                                           {"ad_unit_name", info.unitId},
                                                           {"ad_format", info.format},
                                                           {"value", info.revenue},
                                                           {"currency", "USD"}});
}

void SendSampledAdImpression(const MediatedAdInfo& info, const ImpressionLines& lines) {
    if (!FirebaseManager::Instance().isFirebaseOkToUse()) return WriteAdsLog(lines.notReady);
    const AdFacadeHooks& facade = AdFacadeHooks::Running();
    WriteAdsLog(facade.RevenueSamplingEnabled ? "Firebase Sampled Data for Max is Enabled."
                                              : "Firebase Sampled Data for Max is Disabled.");
    // With sampling off, no number is drawn and the impression is sent. With a rate of 0.6, a draw
    // of 0.7 skips it and a draw of 0.4 sends it.
    if (facade.RevenueSamplingEnabled && Random().Value() > facade.RevenueSamplingRate)
        return WriteAdsLog(lines.skipped);
    SendAdImpression(info);
    WriteAdsLog(lines.sent);
}

void LoadRetry::Schedule(Component& owner, Action load) {
    constexpr const char* kName = "RetryLoad";
    constexpr int kMostDoublings = 6;
    // The count rises before it is used and stops at 6, so the delays run 2, 4, 8, 16, 32, 64 and
    // then stay at 64.
    retryAttempt = std::min(kMostDoublings, retryAttempt + 1);
    const float retryDelay = float(1 << retryAttempt);
    // Drops a retry still pending under this name on the owner, so that failures in quick
    // succession do not pile up loads.
    owner.CancelScheduled(kName);
    owner.Schedule(kName, retryDelay, std::move(load));
}

} // namespace magpie
