/*
 * Connects the game to the attribution service: it starts the service with the player's consent,
 * reads where the install came from, and sends ad revenue and finished levels. OnCreate must come
 * before initAppsFlyer, which registers its handlers and then starts the service; until both have
 * run, Started turns reports away. Both revenue trackers build an AdRevenueReport and pass it to
 * TrackRevenue, which picks the standard report or a custom event. The install data that comes
 * back also decides whether analytics collection is switched on here.
 */
#include "ads/analytics/Tavrion_AppsFlyer.h"

#include "ads/analytics/FirebaseManager.h"
#include "ads/common/AdFacadeHooks.h"
#include "ads/common/AdsLog.h"
#include "engine/Core.h"
#include "services/AttributionService.h"

namespace magpie {

using reporting::AdFormats;

namespace {

// Works on its own copy, so the caller's text keeps its case: "GoogleAds" matches. The cast is
// needed because tolower is undefined for negative char values.
bool MentionsGoogle(std::string text) {
    for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return text.find("google") != std::string::npos;
}

} // namespace

Tavrion_AppsFlyer& Tavrion_AppsFlyer::Instance() { return _Instance ? *_Instance : PerRun<Tavrion_AppsFlyer>(); }

void Tavrion_AppsFlyer::OnCreate() {
    _Instance = this;
    ObjAddedToScene = true;
}

void Tavrion_AppsFlyer::OnUpdate() {
    // The exchange sets the flag and returns its old value, so the hook is added at most once.
    // initAppsFlyer sets the same flag, and updates after it add nothing.
    if (std::exchange(callbackNotSet, true)) return;
    AttributionService::Current().requestResponse.Add(*this,
                                                      [](int status) { AdsLog("AF Response Status Code {}", status); });
}

void Tavrion_AppsFlyer::initAppsFlyer() {
    const AdFacadeHooks& facade = AdFacadeHooks::Running();
    if (!ObjAddedToScene || !facade.EnableAppsflyer) return AdsLog("The attribution object is not in the scene.");
    callbackNotSet = true;

    AttributionService& service = AttributionService::Current();
    // Handlers are added ahead of Start, so that an answer arriving at once finds them in place.
    service.conversionData.Add(*this, &Tavrion_AppsFlyer::OnConversionData);
    service.conversionFailed.Add(
        *this, [](const std::string& error) { AdsLog("AF Conversion Data Failed with Eroor {}", error); });
    service.SetDebugLog(facade.isTestModeEnabled);
    // One result fills all three consent arguments. A child-directed game counts as no consent,
    // even if consentValue is true.
    const bool consent = facade.consentValue && !facade.isChildDirected;
    service.SetConsent(consent, consent, consent);
    service.Start(facade.AppsFlyerID, facade.ItunesID);
    if (FirebaseManager::Instance().isFirebaseOkToUse()) {
        AnalyticsService::Current().messagingToken.Add(
            *this, [](const std::string& token) { AttributionService::Current().SetUninstallToken(token); });
    }
    // Set last: an exception in an earlier step leaves it false, and Started keeps refusing
    // reports.
    AppsFlyerInit_Sent = true;
}

void Tavrion_AppsFlyer::OnConversionData(const std::string& json) {
    // Set before the data is read, so that whoever waits for the answer goes on even when the text
    // is malformed.
    isAppsFlyerInitialized = true;
    const auto read = [&] {
        const Json data = Json::Parse(json, "conversion data");
        // A missing status reads as empty and is therefore handled as an organic install.
        if (data["af_status"].String("") != "Non-organic") {
            AnalyticsService::Current().EnableCollection();
            return AdsLog("onConversionDataSuccess - Organic Install");
        }
        const std::string source = data["media_source"].String("Unknown");
        AdsLog("onConversionDataSuccess - Non-organic Install from {}, campaign: {}", source,
               data["campaign"].String("Unknown"));
        // A non-organic install from another source leaves collection as it was.
        if (!MentionsGoogle(source)) return;
        AnalyticsService::Current().EnableCollection();
        AdsLog("Analytics collection is switched on for this media source.");
    };
    LoggingFailure(read, "The conversion data is malformed: {}");
}

// Both flags are needed. The stand-by instance never went through OnCreate, so it is refused here.
bool Tavrion_AppsFlyer::Started() const {
    const bool started = AppsFlyerInit_Sent && ObjAddedToScene;
    if (!started) AdsLog("Attribution is not ready.");
    return started;
}

// Converts micros to whole units, 2500 to 0.0025, and keeps the currency AdMob reported.
void Tavrion_AppsFlyer::trackAdmobRevenue(const PaidValue& admobData, AdFormats AdFormat) {
    TrackRevenue({.monetizationNetwork = "NoNetworkDefined",
                  .source = RevenueSource::AdNetwork,
                  .currency = admobData.currencyCode,
                  .revenue = double(admobData.micros) / 1e6,
                  .additional = {{"ad_type", NameOf(AdFormat)}}},
                 "AdMob", AdFormat);
}

void Tavrion_AppsFlyer::trackMaxRevenue(const MediatedAdInfo& maxAdData, AdFormats AdFormat) {
    TrackRevenue({.monetizationNetwork = maxAdData.networkName,
                  .source = RevenueSource::Mediation,
                  .currency = "USD",
                  .revenue = maxAdData.revenue,
                  .additional = {{"ad_unit", maxAdData.unitId}, {"ad_type", maxAdData.format}}},
                 maxAdData.networkName, AdFormat);
}

// Each impression goes out exactly one way, as a standard report or as a custom event, so its
// revenue isn't sent twice.
void Tavrion_AppsFlyer::TrackRevenue(const AdRevenueReport& report, const std::string& adNetwork, AdFormats format) {
    if (!Started()) return;
    const AdFacadeHooks& facade = AdFacadeHooks::Running();
    AdsLog("Revenue sampling for {} is {}.", report.source == RevenueSource::Mediation ? "Max" : "Admob",
           facade.RevenueSamplingEnabled ? "on" : "off");
    bool standard = true;
    if (facade.RevenueSamplingEnabled) {
        const float roll = Random().Value();
        AdsLog("🎲 Roll for {0}: {1:.2f}", NameOf(format), roll);
        // With a rate of 0.25, a roll of 0.20 sends the standard report and 0.30 the custom event.
        // With sampling off, no roll is made and the standard report is used.
        standard = roll <= facade.RevenueSamplingRate;
    }
    if (standard)
        AttributionService::Current().LogAdRevenue(report);
    else
        SendCustomRevenueEvent(report.revenue, report.currency, adNetwork, format);

    // Independent of the roll above: the ad view is an extra event with no revenue in it.
    if (facade.LogAFExtraEvents && format != AdFormats::Banner && format != AdFormats::MedRect)
        AttributionService::Current().SendEvent("af_ad_view", {{"ad_type", NameOf(format)}});
}

void Tavrion_AppsFlyer::logAppsFlyerLevelAchieved(reporting::LevelStatus levelStatus, reporting::LevelType levelType,
                                                  int LevelNumber) {
    if (!Started()) return;
    if (levelStatus != reporting::LevelStatus::LevelComplete || !AdFacadeHooks::Running().LogAFExtraEvents) return;
    // Type and number are part of the name: Boss level 7 gives af_level_achieved_Boss_7.
    const std::string name = fmt::format("af_level_achieved_{}_{}", NameOf(levelType), LevelNumber);
    AttributionService::Current().SendEvent(name, {{"Mode", NameOf(levelType)}});
    AdsLog("AF Level Achieve Event Sent with Value {}", name);
}

void SendCustomRevenueEvent(double revenue, const std::string& currency, const std::string& adNetwork,
                            AdFormats format) {
    // Fixed notation with ten decimals keeps tiny amounts readable as plain numbers: 0.0025
    // becomes "0.0025000000", never an exponent.
    EventParameters values{{"af_revenue", fmt::format("{:.10f}", revenue)}};
    if (!currency.empty()) values.emplace_back("af_currency", currency);
    values.emplace_back("ad_network", adNetwork);
    values.emplace_back("ad_format", NameOf(format));
    AttributionService::Current().SendEvent("ad_revenue", std::move(values));
}

} // namespace magpie
