// The analytics bridge: the events.

#include "ads/analytics/ByteBrewHelper.h"
#include "ads/analytics/FirebaseManager.h"
#include "ads/analytics/Tavrion_AppsFlyer.h"
#include "ads/common/AdFacadeHooks.h"
#include "ads/common/AdsLog.h"
#include "engine/core/Log.h"

namespace magpie {
namespace {

// Stands in for a text or number an event doesn't have, so the parameter is still sent.
constexpr const char* kNone = "N.A";
constexpr const char* kCustomLogsOff = "Firebase Custom Logs are Disabled. No Custom event will be logged.";
constexpr const char* kNotReady = "Firebase has issues, cannot log event.";
constexpr const char* kNotReadyForPlain = "[Firebase] Firebase is not ready for analytics logging.";
// {0} is the event's name and {1} the failure's text, which LoggingFailure appends after the
// arguments it is given.
constexpr const char* kPlainFailure = "[Error] Exception while logging event '{0}' to Firebase: {1}";
// From a count of zero, the first two full-screen impressions are only added up. The third sends
// AdsWatched_3 with the revenue of all three.
constexpr int kFirstCampaignCount = 3;

// Takes the parameters by value and moves them on, so a list built in the call isn't copied here.
// It checks nothing: readiness and the log switches are the caller's job.
void Send(const std::string& name, EventParameters parameters = {}) {
    AnalyticsService::Current().LogEvent(name, std::move(parameters));
}

// Throws when no facade is running, so callers use it inside work that LoggingFailure guards.
std::string CurrentDay() { return std::to_string(AdFacadeHooks::Running().UserDayPlayingTheGame); }

// Writes the complaint only when the facade's switch is off. Callers return on false, which skips
// everything after the check, not just the event itself.
bool CustomLogsOn(std::string_view complaint) {
    if (!AdFacadeHooks::Running().enableFirebaseLogs) WriteAdsLog(complaint);
    return AdFacadeHooks::Running().enableFirebaseLogs;
}

/// The service knows texts, integers and doubles.
Json AsParameter(const std::string& key, const Json& value) {
    // Texts and numbers pass through unchanged. A bool becomes 1 or 0.
    if (value.IsString() || value.IsNumber()) return value;
    if (value.IsBool()) return int{value.Bool()};
    // What is left is an array, a record or null. It is logged by kind and sent as its serialized
    // text, so the event isn't lost over one odd value.
    Log::Warning("[FirebaseHelper] Parameter '{0}' has unsupported type: {1}. Converting to string.", key,
                 value.IsArray()    ? "array"
                 : value.IsRecord() ? "object"
                                    : "null");
    return value.Dump();
}

} // namespace

// Logs the complaint on each refused call. The impression counters read the flag directly instead,
// and so stay silent.
bool FirebaseManager::Ready(std::string_view complaint) const {
    if (!_FirebaseOkToUse) WriteAdsLog(complaint);
    return _FirebaseOkToUse;
}

// Reports one AdMob event to ByteBrew first and then to Firebase. `value` may be null; without it,
// or with a status other than AdPaid, the event carries no revenue.
void FirebaseManager::logAdmobData(AdStatus status, AdFormats format, Placeholders placement,
                                   const std::string& subPlaceholder, const PaidValue* value) {
    if (isQualityPoor()) return;
    // The whole report is one guarded unit: an exception in any step skips the steps after it, and
    // LoggingFailure logs it in place of passing it to the caller.
    const auto report = [&] {
        // Comes before the readiness check, so ByteBrew gets the event even while Firebase can't
        // be used.
        if (ByteBrewHelper* second = ByteBrewHelper::Instance())
            second->logAdmobData(status, format, NameOf(placement), subPlaceholder, value);
        if (!Ready(kNotReady)) return;
        const bool paid = status == AdStatus::AdPaid && value;
        // Micros are millionths of a currency unit: 2500 micros give 2500 / 1e6 = 0.0025.
        const double revenue = paid ? float(value->micros) / 1e6f : 0;
        // Stands ahead of the custom log switch, so turning custom logs off doesn't stop the
        // campaign and per-format events.
        if (paid) CountImpression(format, revenue);
        if (!CustomLogsOn(kCustomLogsOff)) return;
        // The event is named after the status, such as AdPaid. "value" is a number for a paid ad
        // and the text of kNone otherwise.
        Send(NameOf(status), {{"Placeholder", NameOf(placement)},
                              {"SubPlaceholder", subPlaceholder},
                              {"LevelNo", currentLevelNumber},
                              {"AdSource", value ? "Admob" : kNone},
                              {"AdPlatform", "Admob"},
                              {"LevelType", currentLevelType},
                              {"AdFormat", NameOf(format)},
                              {"CurrentDay", CurrentDay()},
                              {"Currency", paid && !value->currencyCode.empty() ? value->currencyCode : kNone},
                              {"value", paid ? Json{revenue} : Json{kNone}}});
        // Reached only once the custom event has been handed over; each early return above skips
        // this update too.
        if (paid) AdFacadeHooks::Running().updateUserLevelLTV(revenue, NameOf(format));
        AdsLog("Admob Data Log Successful for Firebase for AdStatus {0}: Placeholder: {1}: SubPlaceholder: {2}",
               NameOf(status), NameOf(placement), subPlaceholder);
    };
    LoggingFailure(report, "Firebase Exception while logging AdmobData: {1} | AdStatus: {0}", NameOf(status));
}

// The mediation counterpart of logAdmobData. `info` may be null, in which case the network and
// unit go out as kNone and the revenue as 0.
void FirebaseManager::logMaxAdData(AdStatus status, AdFormats format, Placeholders placement,
                                   const std::string& subPlaceholder, const MediatedAdInfo* info) {
    if (isQualityPoor()) return;
    const auto report = [&] {
        if (ByteBrewHelper* second = ByteBrewHelper::Instance())
            second->logMaxAdData(status, format, NameOf(placement), subPlaceholder, info);
        const bool paid = status == AdStatus::AdPaid && info;
        // Counted before all the Firebase checks below. The counting methods look at the readiness
        // flag themselves before they send.
        if (paid) CountImpression(format, info->revenue);
        if (!CustomLogsOn(kCustomLogsOff)) return;
        // Requests and banners each have their own switch. With banner logging off, a banner event
        // stops here whatever its status, though a paid one has already been counted above.
        // MedRect is a separate format and passes.
        if ((status == AdStatus::AdRequest && !logAdRequests) || (format == AdFormats::Banner && !logBannerAdData))
            return AdsLog("Not logging ADREQUESTS and BannerData to Firebase");
        if (!Ready("Firebase has issues cannot log Event.")) return;
        // These two statuses are reported without a placement: both placeholder fields are sent as
        // kNone, whatever the caller passed.
        const bool placeless = status == AdStatus::AdRequest || status == AdStatus::AdFailedToShow;
        // Revenue goes out whenever `info` is there, not just for AdPaid, so sums over "value"
        // need to be filtered by event name.
        Send(NameOf(status), {{"Placeholder", placeless ? kNone : NameOf(placement)},
                              {"SubPlaceholder", placeless ? kNone : subPlaceholder},
                              {"LevelNo", currentLevelNumber},
                              {"AdSource", info ? info->networkName : kNone},
                              {"AdPlatform", "Max"},
                              {"AdUnitName", info ? info->unitId : kNone},
                              {"Currency", "USD"},
                              {"value", info ? info->revenue : 0.0},
                              {"LevelType", currentLevelType},
                              {"AdFormat", NameOf(format)},
                              {"CurrentDay", CurrentDay()}});
        if (paid) AdFacadeHooks::Running().updateUserLevelLTV(float(info->revenue), NameOf(format));
        AdsLog("Max Data Log Successful for Firebase for AdStatus {0}: Placeholder: {1}: SubPlaceholder: {2}",
               NameOf(status), NameOf(placement), subPlaceholder);
    };
    LoggingFailure(report, "Firebase Exception while logging MaxData: {0}");
}

// Reports that the game asked for an ad, before any result is known. The status is fixed, and
// `platform` is passed through as the caller gave it.
void FirebaseManager::LogAdShowRequestedData(AdFormats format, Placeholders placement,
                                             const std::string& subPlaceholder, const std::string& platform) {
    if (isQualityPoor()) return;
    // Built outside the lambda because the failure message below needs it as well.
    const std::string status = NameOf(AdStatus::ShowAdRequested);
    const auto report = [&] {
        if (ByteBrewHelper* second = ByteBrewHelper::Instance())
            second->LogAdShowRequestedData(format, NameOf(placement), subPlaceholder, platform);
        if (!CustomLogsOn(kCustomLogsOff)) return;
        Send(status, {{"Placeholder", NameOf(placement)},
                      {"SubPlaceholder", subPlaceholder},
                      {"LevelNo", currentLevelNumber},
                      {"LevelType", currentLevelType},
                      {"AdFormat", NameOf(format)},
                      {"CurrentDay", CurrentDay()},
                      {"AdPlatform", platform}});
        AdsLog("Data Log Successful for Firebase - AdStatus: {0}, Placeholder: {1}, SubPlaceholder: {2} for Fomrat {3} "
               "For AdPlatform {4}",
               status, NameOf(placement), subPlaceholder, NameOf(format), platform);
    };
    LoggingFailure(report, "Exception while logging AdmobData: {1} | AdStatus: {0}", status);
}

// Called for paid impressions of both ad platforms. One impression can yield two events: a running
// total for campaigns and one for its own format.
void FirebaseManager::CountImpression(AdFormats format, double revenue) {
    logAdsEventsForCampaigns(format, revenue);
    logStandAloneFormatEvents(format, revenue);
}

// Counts only full-screen formats that are watched: banners, MedRects, open ads and native ads
// leave the totals alone.
void FirebaseManager::logAdsEventsForCampaigns(AdFormats format, double revenue) {
    using enum reporting::AdFormats;
    if (format != Interestitial && format != RewardedVideo && format != RewardedInterestitial) return;
    // Count and revenue grow even when nothing is sent, so the first event after Firebase becomes
    // ready carries the full totals.
    ++IntersAndRVCounter;
    IntersAndRVRevenue += revenue;
    if (IntersAndRVCounter < kFirstCampaignCount || !_FirebaseOkToUse) return;
    // The count is part of the name, so the fifth impression sends AdsWatched_5. Both revenue
    // fields hold the running total, not the revenue of this impression.
    Send(fmt::format("AdsWatched_{}", IntersAndRVCounter), {{"ad_format", NameOf(format)},
                                                            {"revenue_value", IntersAndRVRevenue},
                                                            {"currency", "USD"},
                                                            {"value", IntersAndRVRevenue}});
    AdsLog("Interestitial_Watched Called with Revenue {0} and Counter {1}", IntersAndRVRevenue, IntersAndRVCounter);
}

// Sends one event per impression with that impression's own revenue, named after the format: a
// Banner gives BannerShown.
void FirebaseManager::logStandAloneFormatEvents(AdFormats format, double revenue) {
    const std::string tempEventName = NameOf(format) + "Shown";
    if (_FirebaseOkToUse) {
        Send(tempEventName, {{"levelType", currentLevelStatus},
                             {"levelNo", currentLevelNumber},
                             {"currency", "USD"},
                             {"value", revenue}});
    }
    AdsLog("Stand alone Ad Event Logged with Name {}", tempEventName);
}

// Records the level the player is in and reports the change to AppsFlyer, ByteBrew and Firebase,
// in that order.
void FirebaseManager::logLevelProgression(LevelStatus status, LevelType type, int levelNumber,
                                          LevelFailReason failReason) {
    if (isQualityPoor()) return;
    const auto report = [&] {
        // Stored before anything is sent: later ad and power-up events read these fields, and they
        // must be right even if a check below ends the report early.
        currentLevelNumber = levelNumber;
        currentLevelStatus = NameOf(status);
        currentLevelType = NameOf(type);
        AdsLog("ProgressionEvent::{}:{}:{}: {}", currentLevelStatus, currentLevelType, levelNumber, NameOf(failReason));
        // Called for each status; the callee itself lets only completed levels through.
        Tavrion_AppsFlyer::Instance().logAppsFlyerLevelAchieved(status, type, levelNumber);
        if (ByteBrewHelper* second = ByteBrewHelper::Instance())
            second->logLevelProgression(status, type, levelNumber, failReason);
        if (!Ready("Firebase has issues cannot log Event, Cannot Log Progression Event to Firebase.")) return;
        if (!CustomLogsOn("Firebase Custom Logs are Disabled, Cannot Log Progression Event to Firebase.")) return;
        // The status is the event's name: failing boss level 7 sends LevelFailed with LevelType
        // Boss and LevelNo 7.
        Send(currentLevelStatus, {{"LevelType", currentLevelType},
                                  {"LevelNo", levelNumber},
                                  {"LevelFailReason", NameOf(failReason)},
                                  {"CurrentDay", CurrentDay()}});
    };
    LoggingFailure(report, "Exception while logging progressions {}");
}

// The usage is written to the log before the quality check, so it shows there even on devices that
// send no events.
void FirebaseManager::logPowerUpUsage(PowerUpNames standardName, const std::string& gameName) {
    AdsLog("PowerUp Used::: {} ::: {} LevelNo: {}, LevelType: {}", NameOf(standardName), gameName, currentLevelNumber,
           currentLevelType);
    if (isQualityPoor()) return;
    const auto report = [&] {
        if (ByteBrewHelper* second = ByteBrewHelper::Instance()) second->logPowerUpUsage(standardName, gameName);
        if (!CustomLogsOn("Firebase Custom Logs are disabled. No custom event will be logged.")) return;
        if (!Ready(kNotReady)) return;
        // One fixed event name for all power-ups. The standard name, such as PowerUp1, and the
        // game's own name travel as parameters.
        Send("PowerUpUsed", {{"LevelType", currentLevelType},
                             {"LevelNo", currentLevelNumber},
                             {"StandardPowerUpName", NameOf(standardName)},
                             {"GamePowerUpName", gameName}});
    };
    LoggingFailure(report, "Exception while logging PowerUp usage: {0}");
}

// Sends a bare event. It needs Firebase to be ready but doesn't ask the custom log switch.
void FirebaseManager::logEvent(const std::string& name) {
    if (isQualityPoor()) return;
    const auto report = [&] {
        if (ByteBrewHelper* second = ByteBrewHelper::Instance()) second->logEvent(name);
        if (!Ready(kNotReadyForPlain)) return;
        Send(name);
        AdsLog("[Firebase] Event Logged: {}", name);
    };
    LoggingFailure(report, kPlainFailure, name);
}

void FirebaseManager::logEventWithIntValueParameter(const std::string& name, const std::string& parameterName,
                                                    int value) {
    // The number goes along in two forms: 42 reaches Firebase as an integer, and ByteBrew and the
    // log as the text "42".
    LoggingFailure([&] { SendWithOneParameter(name, parameterName, value, std::to_string(value)); },
                   "[Error] Exception while logging event '{0}' with int parameter to Firebase: {1}", name);
}

void FirebaseManager::LogEventWithStringValueParameter(const std::string& name, const std::string& parameterName,
                                                       const std::string& value) {
    LoggingFailure([&] { SendWithOneParameter(name, parameterName, value, value); },
                   "[Error] Exception while logging event '{0}' with string parameter to Firebase: {1}", name);
}

// Shared end of the int and string variants. It doesn't catch anything itself, so it has to be
// called inside LoggingFailure, as both do.
void FirebaseManager::SendWithOneParameter(const std::string& name, const std::string& parameterName, const Json& value,
                                           const std::string& valueText) {
    if (isQualityPoor()) return;
    if (ByteBrewHelper* second = ByteBrewHelper::Instance()) second->logCustomEvent(name, parameterName, valueText);
    if (!Ready(kNotReadyForPlain)) return;
    // A parameter needs both a name and a value; without either, the event is still sent, but
    // bare. An int's text is never empty, so there only the name can lead here.
    if (parameterName.empty() || valueText.empty()) {
        Send(name);
        return AdsLog("[Firebase] Event Logged (without parameters): {}", name);
    }
    Send(name, {{parameterName, value}});
    AdsLog("[Firebase] Parameterized Event Logged: {0} | {1} = {2}", name, parameterName, valueText);
}

// Takes the list by value because it rewrites the values in place before moving it on. This
// variant reports to Firebase alone.
void FirebaseManager::logEventWithParameter(const std::string& name, EventParameters parameters) {
    if (isQualityPoor() || !Ready(kNotReadyForPlain)) return;
    const auto report = [&] {
        for (auto& [key, value] : parameters) {
            // Texts are logged as they are, other kinds as serialized JSON. This runs before the
            // conversion, so the log shows what the caller passed: true rather than 1.
            AdsLog("AdDurationKey: {0}, Value: {1}", key, value.IsString() ? value.String() : value.Dump());
            value = AsParameter(key, value);
        }
        Send(name, std::move(parameters));
    };
    LoggingFailure(report, kPlainFailure, name);
}

} // namespace magpie
