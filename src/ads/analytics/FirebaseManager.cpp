// The analytics bridge: start-up and remote configuration.

#include "ads/analytics/FirebaseManager.h"

#include "ads/common/AdFacadeHooks.h"
#include "ads/common/AdsLog.h"
#include "ads/common/PlaceholderReader.h"
#include "ads/common/QualityAdjuster.h"
#include "ads/prompts/DailyNotification.h"
#include "engine/Core.h"
#include "services/AdNetwork.h"

namespace magpie {
namespace {

constexpr const char* kPlacementsKey = "AdsConfig";
constexpr const char* kNotificationsKey = "notifications";
constexpr const char* kThresholdsKey = "LTVjson_Android";
// Passed to StartOpenAdLogic wherever this code hands the start-up over: without internet, after a
// failed dependency check, and after the remote values are applied.
constexpr const char* kHandOverTag = "Call from Default";
// The first placeholder takes the remote key and the second the failure's text.
constexpr const char* kMalformed = "The remote value {} is malformed and is ignored: {}";
constexpr double kRemoteCacheSeconds = 12 * DateTime::kHour;

constexpr const char* kDefaultThresholds = R"({"ltvjson": {
    "AdLTV_OneDay_Top10Percent": 0.035131999931763858,
    "AdLTV_OneDay_Top20Percent": 0.013849999872036278,
    "AdLTV_OneDay_Top30Percent": 0.0071549999993294477,
    "AdLTV_OneDay_Top40Percent": 0.0039739999629091471,
    "AdLTV_OneDay_Top50Percent": 0.0024639999028295279}})";

struct LTVData {
    float AdLTV_OneDay_Top10Percent, AdLTV_OneDay_Top20Percent, AdLTV_OneDay_Top30Percent, AdLTV_OneDay_Top40Percent,
        AdLTV_OneDay_Top50Percent;
};

struct RootObject {
    LTVData ltvjson;
};

// Builds the key names from the percentages, so top(10) reads AdLTV_OneDay_Top10Percent. The
// result is filled by position, so the order here must match the field order of LTVData.
RootObject ParseThresholds(const std::string& json) {
    const Json record = Json::Parse(json, kThresholdsKey)["ltvjson"].Required();
    const auto top = [&](int percent) { return record[fmt::format("AdLTV_OneDay_Top{}Percent", percent)].Float(0); };
    return {{top(10), top(20), top(30), top(40), top(50)}};
}

/// The part of the start-up that runs on the worker thread. It works on copies, and talks only to the service.
struct WorkerStep {
    // The one member held by reference, so the service must outlive the step.
    AnalyticsService& service;
    bool consent;
    RemoteDefaults defaults;
    // A copy taken when the check begins, so a hook set later does not reach a step already under
    // way.
    FirebaseManager::DefaultsHook customDefaults;
    Action registered;

    void operator()(DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            // Without the dependencies the registered action does not run, so no fetch follows.
            // The hand-over happens here instead, on the main thread, or the start-up would stop
            // at this point.
            return service.RunOnMainThread([] {
                AdsLog("Could not resolve all Firebase dependencies: Unavailable");
                AdFacadeHooks::Running().StartOpenAdLogic(kHandOverTag);
            });
        }
        using enum ConsentKind;
        // Consent is set before the defaults are registered, and so before the fetch that follows
        // registration. One answer decides all four kinds.
        service.SetConsent(
            {{AnalyticsStorage, consent}, {AdStorage, consent}, {AdUserData, consent}, {AdPersonalization, consent}});
        Say(consent ? "Firebase Set with Permissions Granted." : "Firebase Set with Permissions Denied.");
        // The hook must run before the next line, which moves the defaults away.
        callFirebaseCustomDefaults();
        service.SetRemoteDefaults(std::move(defaults), std::move(registered));
    }

    void callFirebaseCustomDefaults() {
        // An empty std::function throws when called, so a missing hook is skipped.
        if (!customDefaults) return;
        // The hook gets the defaults by reference, with the thresholds and placements already in
        // them, and what it adds is registered along with these.
        customDefaults(defaults);
        Say("Custom Default Values Set.");
    }

    void Say(const char* line) const {
        // Only the pointer is captured. The callers pass string literals, which remain valid after
        // the step itself is gone.
        service.RunOnMainThread([line] { WriteAdsLog(line); });
    }
};

void UseTestUnits(AdFacadeHooks& facade) {
    const AdNetwork& network = AdNetwork::Current();
    // The banner, double banner and Mrect slots share the one banner test unit.
    facade.AdmobBannerID = facade.AdmobDoubleBannerID = facade.AdmobMrectID = network.TestUnitId(AdKind::Banner);
    facade.AdmobOpenAdID = network.TestUnitId(AdKind::AppOpen);
    facade.AdmobInterID = network.TestUnitId(AdKind::Interstitial);
    facade.AdmobRVideoID = network.TestUnitId(AdKind::Rewarded);
    facade.AdmobRVInterID = network.TestUnitId(AdKind::RewardedInterstitial);
}

void StartQualityAdjuster() {
    QualityAdjuster* quality = QualityAdjuster::Instance();
    // A missing adjuster and a disabled one are treated alike, and the start-up goes on without
    // it.
    if (!quality || !quality->EnableQualityAdjuster) return AdsLog("Quality Adjuster is Disabled.");
    LoggingFailure(
        [&] {
            quality->AdjustQualitySettings("FirebaseManager");
            AdsLog("Quality Adjuster has Started.");
        },
        "Error in Setting Quality : {0}");
}

/// The log lines of one form of remote value: what was read, with the key and the value, and the failure, with the
/// key and the failure's text.
struct RemoteLines {
    const char* retrieved;
    const char* failed;
};

// Gives the fallback when the service is not ready or when reading, parsing or logging throws a
// standard exception. T comes from the fallback, so the parsed value is converted to the type the
// caller asked for.
template <class T, class Parse>
T ReadRemote(bool ready, const std::string& key, T fallback, RemoteLines lines, Parse parse) {
    if (!ready) {
        AdsLog("Firebase not ready. Returning default value for key: {}", key);
        return fallback;
    }
    try {
        const T value = parse(AnalyticsService::Current().RemoteValue(key));
        WriteAdsLog(fmt::format(fmt::runtime(lines.retrieved), key, value));
        return value;
    } catch (const std::exception& error) {
        WriteAdsLog(fmt::format(fmt::runtime(lines.failed), key, error.what()));
        return fallback;
    }
}

} // namespace

FirebaseManager& FirebaseManager::Instance() { return PerRun<FirebaseManager>(); }

// Fills the thresholds and LTVjson at once, so they hold usable values before the start-up runs
// and setLTVandJsonData has a record to parse.
FirebaseManager::FirebaseManager() { loadLTVData(kDefaultThresholds); }

void FirebaseManager::InitializeFirebase(bool internetWasOff) {
    AdsLog("Call Sent to Initialize Firebase Method");
    // Must come before CheckDependencies, which copies LTVjson and AdsJson into the service's
    // defaults.
    setLTVandJsonData();
    AdFacadeHooks& facade = AdFacadeHooks::Running();
    // Without internet the service is not started at all, and the open-ad logic takes over
    // directly.
    if (!facade.checkForInternetOnly()) return facade.StartOpenAdLogic(kHandOverTag);
    if (canCallStartUpScene) facade.startFirebaseBackupCoroutine();
    CheckDependencies(internetWasOff);
}

void FirebaseManager::setLTVandJsonData() {
    loadLTVData(LTVjson);
    // If the shipped text cannot be read, the assignment does not happen and AdsJson keeps its
    // former value.
    LoggingFailure([&] { AdsJson = PlaceholderReader::ShippedText(); }, "No default for the placements: {}");
}

void FirebaseManager::loadLTVData(const std::string& json) {
    // Parsing comes before any assignment, so a record that throws leaves the old thresholds and
    // the old LTVjson together. The text is stored last, and always matches the numbers.
    const LTVData ltvData = ParseThresholds(json).ltvjson;
    LtvDay1Top10 = ltvData.AdLTV_OneDay_Top10Percent;
    LtvDay1Top20 = ltvData.AdLTV_OneDay_Top20Percent;
    LtvDay1Top30 = ltvData.AdLTV_OneDay_Top30Percent;
    LtvDay1Top40 = ltvData.AdLTV_OneDay_Top40Percent;
    LtvDay1Top50 = ltvData.AdLTV_OneDay_Top50Percent;
    LTVjson = json;
}

void FirebaseManager::CheckDependencies(bool internetWasOff) {
    AnalyticsService& service = AnalyticsService::Current();
    // Collects what the worker needs while still on the calling thread. The chain then runs from
    // WorkerStep through the registered action to Fetch, and from there to FetchComplete. The
    // action captures this, so the manager must live until it has run.
    service.CheckDependencies(WorkerStep{.service = service,
                                         .consent = AdFacadeHooks::Running().consentValue,
                                         .defaults = {{kThresholdsKey, LTVjson}, {kPlacementsKey, AdsJson}},
                                         .customDefaults = customRemoteValuesFuntion,
                                         .registered = [this, internetWasOff] { Fetch(internetWasOff); }});
}

void FirebaseManager::Fetch(bool internetWasOff) {
    // The exchange raises the flag and returns its old value, so the version event is sent once
    // even if a later start-up fetches again. From here on the remote getters ask the service,
    // although the new values have not arrived yet.
    const bool firstTime = !std::exchange(_FirebaseOkToUse, true);
    AdsLog("Firebase is ready");
    if (firstTime) LogEventWithStringValueParameter("SDKInfo", "Version", AdFacadeHooks::Running().sdkVersion);
    AnalyticsService::Current().FetchRemote(kRemoteCacheSeconds, [this, internetWasOff] {
        // Fetched values can be read only after activation, so they are applied inside this
        // callback. That happens whether or not anything new was fetched.
        AnalyticsService::Current().ActivateRemote([this, internetWasOff](bool /*anyFetched*/) {
            FetchComplete();
            // The networks are started again only after the remote settings have been applied.
            if (internetWasOff) AdFacadeHooks::Running().StartNetworksAgain();
        });
    });
}

void FirebaseManager::FetchComplete() {
    setUpSDKAfterFBInit();
    // A malformed record is logged, and the thresholds already loaded remain in force.
    LoggingFailure([&] { loadLTVData(AnalyticsService::Current().RemoteValue(kThresholdsKey)); }, kMalformed,
                   kThresholdsKey);
}

void FirebaseManager::setUpSDKAfterFBInit() {
    AdFacadeHooks& facade = AdFacadeHooks::Running();
    // The documents go first, because ApplyRemoteSettings reads its entry from the placements they
    // load.
    ApplyRemoteDocuments();
    ApplyRemoteSettings();
    Prefs::Save();
    // The game's hook runs after the settings are in the facade, so it can read them. Guarded
    // encloses it because it is the game's code.
    if (setGameLogicRemoteValuesFuntion) Guarded("the remote values' hook", setGameLogicRemoteValuesFuntion);
    AdsLog("FirebaseFetchData RM :Complete:  TestMode:{} adTimerInter:{} maxWaitToShowOpenAd:{} ReviewLevel:{} "
           "NoInternetCheck:{} AdBreak:{}/{} FailOver:{} InterInsteadOfRV:{} Sampling:{}/{} NativeAds:{} "
           "NativeAdsRevenuePostBack:{} DisableSDKOnLowMemory:{} SendRevDataToBB:{}",
           facade.isTestModeEnabled, facade.adTimerInter, facade.maxWaitToShowOpenAd, facade.UserReviewLevelNo,
           facade.getEnableNoInternetCheck(), facade.EnableAdBreak, facade.AdBreakTimer, facade.ShowAdmobOnMaxFailOver,
           facade.ShowInterInsteadOfRV, facade.RevenueSamplingEnabled, facade.RevenueSamplingRate, EnableNativeAds,
           EnableNativeAdsRevenuePostBack, DisableSDKOnLowMemory, SendRevDataToBB);
    // Test units overwrite the ad unit ids after the remote settings have been applied and before
    // the open-ad logic starts.
    if (facade.isTestModeEnabled) UseTestUnits(facade);
    StartQualityAdjuster();
    if (facade.consentValue) {
        AnalyticsService::Current().EnableCrashReports();
        AdsLog("Crashlytics Are Enabled.");
    }
    // Moves the last ad's time back by one full interval. With a timer of 30, a wait of 30 counted
    // from that time ends 30 sooner. The cast makes the negation a floating-point one.
    facade.lastAdShownTime = facade.lastAdShownTime + -double(facade.adTimerInter);
    facade.LogGameStartTimeOfTheDay();
    // Comes last, so that the open-ad logic starts with the remote settings, test units and
    // consent choice already in effect.
    facade.StartOpenAdLogic(kHandOverTag);
}

void FirebaseManager::ApplyRemoteDocuments() {
    const AnalyticsService& service = AnalyticsService::Current();
    const std::string notifications = service.RemoteValue(kNotificationsKey);
    if (DailyNotification* daily = DailyNotification::Instance()) {
        daily->NotificationData = notifications;
        // An empty text is stored but schedules nothing. A malformed one is logged, and the
        // placements below are still read.
        if (!notifications.empty()) LoggingFailure([&] { daily->SendNotifications(); }, kMalformed, kNotificationsKey);
    }
    AdsLog("TavrionNotification{}", notifications);

    AdsJson = service.RemoteValue(kPlacementsKey);
    // A text no longer than the reader's minimum is not passed on, so the reader keeps the
    // placements it has.
    if (AdsJson.size() > PlaceholderReader::kShortestText)
        LoggingFailure([&] { PlaceholderReader::Instance().setRemoteJson(AdsJson); }, kMalformed, kPlacementsKey);
}

void FirebaseManager::ApplyRemoteSettings() {
    AdFacadeHooks& facade = AdFacadeHooks::Running();
    // Runs before the entry is looked up, so the placement settings are handed out even when that
    // entry is missing.
    facade.HandOutPlacementSettings();
    const placement::Placeholder* entry = PlaceholderReader::Instance().getPlceHolderObj(PlaceholderReader::ConfigName);
    // Without the entry, the facade's values below stay as they were.
    if (!entry) return;
    const placement::AdType& config = entry->Config;

    facade.setEnableNoInternetCheck(config.SDKEnableNoInternetCheck);
    facade.RevenueSamplingEnabled = config.RevenueSamplingEnabled;
    facade.RevenueSamplingRate = config.RevenueSamplingRate;
    facade.LogBannerDataToMMP = config.LogBannerDataToMMP;
    facade.ShowInterInsteadOfRV = config.ShowInterInsteadOfRV;
    // A false flag only skips the enabling here and does not turn collection off.
    if (!config.EnableFBAnlyticsForAllMediaSources)
        return AdsLog("Firebase Analytics are NOT Enabled for All Media Sources.");
    AnalyticsService::Current().EnableCollection();
    AdsLog("Firebase Analytics are Enabled for All Media Sources.");
}

void FirebaseManager::setFirebaseRemoteValuesGameLogicFN(DefaultsHook addDefaults, Action valuesApplied) {
    // CheckDependencies copies this hook, so it must be set before InitializeFirebase to affect
    // that start-up. The other hook is read later, when the values are applied.
    customRemoteValuesFuntion = std::move(addDefaults);
    setGameLogicRemoteValuesFuntion = std::move(valuesApplied);
}

bool FirebaseManager::isQualityPoor() const {
    // With the flag off the adjuster is not even looked up, and the null pointer makes the result
    // false. Otherwise the adjuster must exist, be enabled and have rated the device Poor.
    const QualityAdjuster* quality = DisableSDKOnLowMemory ? QualityAdjuster::Instance() : nullptr;
    const bool poor = quality && quality->EnableQualityAdjuster && quality->CurrentQuality == DeviceQualityLevel::Poor;
    if (poor) AdsLog("Device Quality Poor : SDK Working Stopped.");
    return poor;
}

bool FirebaseManager::shouldShowOpenAdsOnStartUpBasedOnSessionNumber() const {
    const AdFacadeHooks& facade = AdFacadeHooks::Running();
    const placement::AdType& openAd = PlaceholderReader::Instance().OpenAd();
    // All three conditions must hold. With a launch session number of 3, sessions 1 and 2 give
    // false, and session 3 and later ones give true.
    const bool due =
        facade.HasSplash() && openAd.ShowOnLaunch && facade.SDKsessionNumber >= openAd.LaunchOpenAdSessionNumber;
    WriteAdsLog(due ? "Session Check Matched for OpenAds. Should Show OpenAds."
                    : "OpenAds are Disabled because of Session Numbers.");
    return due;
}

void FirebaseManager::updateSessionNumber() { AdFacadeHooks::Running().CountSession(); }

std::int64_t FirebaseManager::GetRemoteLong(const std::string& key, std::int64_t fallback) const {
    return ReadRemote(_FirebaseOkToUse, key, fallback,
                      {"Retrieved remote value for key: {0}. Value: {1}",
                       "[Error] Exception while retrieving remote value for key: {0}. Returning default value. "
                       "Exception: {1}"},
                      [&](const std::string& text) { return Json::Parse(text, key).Int64(); });
}

bool FirebaseManager::GetRemoteValueBool(const std::string& key, bool fallback) const {
    const RemoteLines lines{"Retrieved remote boolean value for key: {0}. Value: {1}",
                            "[Error] Exception while retrieving remote boolean value for key: {0}. Returning default "
                            "value. Exception: {1}"};
    return ReadRemote(_FirebaseOkToUse, key, fallback, lines, [&](const std::string& text) {
        const Json value = Json::Parse(text, key);
        // Integers are tested first, so both 1 and true give true, and 0 gives false.
        return value.IsInteger() ? value.Int64() != 0 : value.Bool();
    });
}

double FirebaseManager::GetRemoteValueDouble(const std::string& key, double fallback) const {
    return ReadRemote(_FirebaseOkToUse, key, fallback,
                      {"Retrieved remote double value for key: {0}. Value: {1}",
                       "[Error] Exception while retrieving remote double value for key: {0}. Returning default value. "
                       "Exception: {1}"},
                      [&](const std::string& text) { return Json::Parse(text, key).Double(); });
}

std::string FirebaseManager::GetRemoteValueString(const std::string& key, const std::string& fallback) const {
    return ReadRemote(_FirebaseOkToUse, key, fallback,
                      {"Retrieved remote string value for key: {0}. Value: {1}",
                       "[Error] Exception while retrieving remote string value for key: {0}. Returning default value. "
                       "Exception: {1}"},
                      [](std::string text) { return text; });
}

void SetFirebaseDefaults::OnStart() {
    // Neither hook captures anything, so they can be called after this component is gone. The
    // first one adds its entries to the defaults it is handed.
    AdFacadeHooks::Running().setFirebaseRemoteFuntionsForGameLogic(
        [](RemoteDefaults& defaults) {
            Log::Info("customRemote");
            defaults.insert({{"Var`", 1}, {"Var1", 2}, {"Var2", 3}, {"Var3", 4}});
            Log::Info("customRemote End");
        },
        [] { Log::Info("fetchRemoteValues"); });
}

} // namespace magpie
