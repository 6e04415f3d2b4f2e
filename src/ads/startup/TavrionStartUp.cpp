// The facade: from the splash scene's first frame to the main menu.

#include "ads/analytics/ByteBrewHelper.h"
#include "ads/analytics/FirebaseManager.h"
#include "ads/analytics/Tavrion_AppsFlyer.h"
#include "ads/common/AdsLog.h"
#include "ads/common/PlaceholderReader.h"
#include "ads/formats/AdReport.h"
#include "ads/prompts/GooglePlayReviewManager.h"
#include "ads/startup/OpenAdsManager.h"
#include "ads/startup/Tavrion.h"
#include "engine/Core.h"
#include "engine/device/Device.h"
#include "services/ConsentService.h"
#include "services/PhoneBridge.h"
#include "services/StoreService.h"

namespace magpie {
namespace {

// Carries the app from its first frame to the main menu. BeginStartUp loads the menu scene without
// activating it, initialises the facade and starts BeginSession, which counts the session and asks
// for consent where that applies. The consent fail-safe, ReadConsent and the tracking answer raise
// StartFirebaseInitialization, which OnUpdate consumes. StartOpenAdLogic opens the way for open
// ads, while setMainmenuScene releases the waiting scene and switches on the other back-ends. Ad
// events stored in adDataList are held back until the buffer delay has passed, then replayed.
constexpr const char* kSessionKey = "SDKsessionNumber";
constexpr const char* kFirstSessionKey = "FirstSessionDate";
constexpr const char* kConsentFailSafe = "CR_FailSafeForConsent";
constexpr const char* kAnalyticsFailSafe = "CR_OpenAdBackUpIfFireBaseFails";
constexpr float kFailSafeSeconds = 5;
constexpr float kBufferSeconds = 10;
constexpr int kTrackingUnanswered = 100;

// Sends one stored event on. A request carries no revenue and goes straight to the report. The
// other states prefer the mediation data and fall back on the network's, and revenue is tracked
// before the report is made. An event with neither kind of data is dropped.
void Replay(const AdData& event) {
    if (event.AdStatus == reporting::AdStatus::ShowAdRequested)
        return AdReport{event.AdFormat, event.PlaceholderName, event.SubPlaceholder}.ShowRequested(event.network);
    const AdReport report{event.AdFormat, reporting::Placeholders::Default, event.SubPlaceholder};
    if (event.MaxAdData) {
        Tavrion_AppsFlyer::Instance().trackMaxRevenue(*event.MaxAdData, event.AdFormat);
        report.FromMediation(event.AdStatus, &*event.MaxAdData);
    } else if (event.AdmobData) {
        Tavrion_AppsFlyer::Instance().trackAdmobRevenue(*event.AdmobData, event.AdFormat);
        report.FromNetwork(event.AdStatus, &*event.AdmobData);
    }
}

} // namespace

void Tavrion::OnCreate() {
    // An instance that fails this check must return before it is kept across scenes.
    if (!SurvivesAsOnlyOne()) return;
    Owner().KeepAcrossScenes();
    // Without a splash scene the game's panels are enabled in this same frame, and may ask for ads at once.
    if (!HasSplash()) BeginStartUp();
}

void Tavrion::OnStart() {
    // The opposite of the condition in OnCreate, so an instance begins its start-up from one of
    // the two methods and not from both.
    if (HasSplash()) BeginStartUp();
}

// The listener added in BeginStartUp captures this object by plain pointer, so it must be gone
// before the object is.
void Tavrion::OnDisable() { Scenes::Loaded().Remove(*this); }

void Tavrion::BeginStartUp() {
    Device::Current().KeepScreenAwake(true);
    if (SceneSwitchasyncOperation) {
        log("SceneSwitchasyncOperation is Not Null.");
    } else if (HasSplash()) {
        SceneSwitchasyncOperation = Scenes::LoadAsync(MainMenuSceneName);
        // The scene loads in the background while the splash stays on screen, until
        // setMainmenuScene allows the activation.
        SceneSwitchasyncOperation->allowActivation = false;
        log("Call sent to Load Main Menu Scene.");
    }
    SDKStartTime = lastAdShownTime = DateTime::UtcNow();
    if (PlaceholderReader::Instance().getfromFile()) HandOutPlacementSettings();
    log("Start Method Called.");
    // The sum goes on from the stored value, so thresholds are measured against earlier runs too
    // and not from zero again.
    previousOnedayAdRevenueCache = Prefs::GetFloat("userLevelLTV");
    currentActiveSceneName = SplashSceneName;
    Scenes::Loaded().Add(*this, [this](const std::string&) { currentActiveSceneName = Scenes::ActiveName(); });

    // Only the remote configuration may change these.
    const TavrionState start;
    EnableQualityControl = true;
    adTimerInter = start.adTimerInter;
    isTestModeEnabled = start.isTestModeEnabled;
    UserReviewLevelNo = start.UserReviewLevelNo;
    maxWaitToShowOpenAd = start.maxWaitToShowOpenAd;
    EnableForceUpdate = start.EnableForceUpdate;

    FirebaseManager::Instance().logBannerAdData = logBannersDataToAnalytics;
    FirebaseManager::Instance().logAdRequests = logRequestsToAnalytics;
    initTavrion(AdmobBannerPosition, MaxBannerPosition, false);
    StartSequence(BeginSession());
}

void Tavrion::initTavrion(AdPosition networkPosition, MediationPosition bannerPosition,
                          bool /*isDefaultBannerAdaptive*/) {
    // A second call does nothing, so the banner positions of the first call hold.
    if (std::exchange(runOnce, true)) return;
    Log::Info("SDK VERSION: {}", sdkVersion);
    AdmobBannerPosition = networkPosition;
    MaxBannerPosition = bannerPosition;
    AdmobBannerSize = AdSize::Banner;
    if (EnableQualityControl) {
        PhoneBridge::Current().CallPlugin("QualityControl", "create");
        PhoneBridge::Current().CallPlugin("QualityControl", "start");
        log("QC Started");
    }
    const bool hasStore = !Device::Current().IsEditor();
    if (GooglePlayReviewManager* review = GooglePlayReviewManager::Instance(); review && hasStore) review->loadData();
    if (!EnableForceUpdate)
        log("App Update is Disabled.");
    else if (hasStore && !FirebaseManager::Instance().isQualityPoor())
        CheckForAppUpdate();
    // The flags are raised before the callback, so code called from it already sees the facade as
    // initialised. AdsSDKInitialized also lets OnAppFocus go on to show ads.
    SDKInitCallSent = AdsSDKInitialized = true;
    if (SDKInitSuccessCallback) SDKInitSuccessCallback();
}

void Tavrion::CheckForAppUpdate() {
    appUpdateManager = &StoreService::Current();
    // The store may answer after this object is gone, so the callback holds a Ref and checks it
    // before touching anything.
    appUpdateManager->CheckForUpdate([self = Ref{this}](const UpdateInfo& info, const std::string& error) {
        if (!self) return;
        if (!error.empty()) return self->log("App Update Check Failed with Error: " + error);
        self->appUpdateInfoResult = info;
        self->appUpdateOptions = {.flexible = true, .mayDeleteAssetPacks = false};
        AdsLog("App Update Check is Successful.Starting Update Logic with Staneless Days: {} and Priroty: {}",
               info.stalenessDays, info.priority);
        // A second answer while an update sequence is running refreshes the stored info but does
        // not start another sequence.
        if (!self->SequenceRunning(self->UpdateCheckCoroutine))
            self->UpdateCheckCoroutine = self->StartSequence(self->StartAppUpdate());
    });
}

Sequence Tavrion::StartAppUpdate() {
    // The flag is shared because the callback and this sequence can end in either order; neither
    // may be left with a dangling reference.
    const auto started = std::make_shared<bool>(false);
    appUpdateManager->StartUpdate(*appUpdateInfoResult, appUpdateOptions, [started] { *started = true; });
    log("App Update Started.");
    // The update flow can take the focus away from the game. With the pause set, coming back from
    // it does not bring up an open ad, and the pause lasts some seconds beyond the end of the
    // wait.
    pauseOpenAdsTemporarily();
    while (!*started) co_await NextFrame();
    log("App Update Finished.");
    enableOpenAdsWhichWereTemporarilyPaused();
    appUpdateManager->CompleteUpdate([](const std::string& error) { AdsLog("Update Failed with Error: {}", error); });
}

Sequence Tavrion::BeginSession() {
    // The wait lets the other objects finish their work of this frame before the session is
    // counted.
    co_await EndOfFrame();
    CountSession();
    UserDayPlayingTheGame = CalculateDaysPlayingGame();
    // An earlier refusal holds even when the service cannot be asked this time.
    consentValue = ConsentService::Current().Status() != ConsentStatus::Required;
    // Offline or without a splash scene no form is shown, and initialisation goes ahead with the
    // consent value read just above.
    if (checkForInternetOnly() && HasSplash())
        AskForConsent();
    else
        StartFirebaseInitialization = true;
}

void Tavrion::CountSession() {
    SDKsessionNumber = Prefs::GetInt(kSessionKey, SDKsessionNumber);
    // Stops at the largest int, since a signed overflow would be undefined behaviour.
    if (SDKsessionNumber < std::numeric_limits<int>::max()) ++SDKsessionNumber;
    Prefs::SetInt(kSessionKey, SDKsessionNumber);
    AdsLog("User Session No is {}", SDKsessionNumber);
}

// Counts full days since the moment of the first session, not calendar dates. After a first
// session on Monday at 20:00, Tuesday at 19:00 still gives 0 and Tuesday at 20:00 gives 1. The
// first call stores the start and returns 0.
int Tavrion::CalculateDaysPlayingGame() {
    if (!Prefs::Has(kFirstSessionKey)) {
        Prefs::SetString(kFirstSessionKey, DateTime::Now().Format());
        log("User Play Day is 0");
        return 0;
    }
    const std::string stored = Prefs::GetString(kFirstSessionKey);
    const std::optional<DateTime> first = DateTime::Parse(stored);
    // Unreadable text gives 0 and is left in place, so later sessions get 0 as well.
    if (!first) {
        AdsLog("Exception in Day Calculation : '{0}' is not a date", stored);
        return 0;
    }
    const int days = int((DateTime::Now() - *first) / DateTime::kDay);
    AdsLog("User Play Day is {0}", days);
    return days;
}

void Tavrion::AskForConsent() {
    log("Consent Started.");
    ConsentService::Current().UpdateInformation(isChildDirected, [self = Ref{this}](const std::string& error) {
        if (self) self->OnConsentInfoUpdated(error);
    });
    // Keeps start-up from hanging on a consent service that does not answer. Whichever comes first
    // wins: the answer cancels this action, or this action sets ConsentFailSafeApplied and the
    // late answer is ignored.
    Schedule(kConsentFailSafe, kFailSafeSeconds, [this] {
        StartFirebaseInitialization = ConsentFailSafeApplied = true;
        log("Consent Fail Safe Applied.");
    });
}

void Tavrion::OnConsentInfoUpdated(const std::string& error) {
    log("OnConsentInfoUpdated");
    if (ConsentFailSafeApplied) return;
    // Cancelled before the form is shown, so the time limit covers the information request alone
    // and the player may take as long as needed over the form.
    CancelScheduled(kConsentFailSafe);
    if (!error.empty()) {
        AdsLog("Error in OnConsentInfoUpdated {}", error);
        return StartFirebaseInitializations();
    }
    ConsentService::Current().ShowFormIfRequired([self = Ref{this}](const std::string& formError) {
        if (!self) return;
        self->log("LoadAndShowConsentFormIfRequired");
        if (formError.empty()) return self->ReadConsent();
        Log::Error("{}", formError);
        self->StartFirebaseInitializations();
    });
}

void Tavrion::ReadConsent() {
    const ConsentService& consent = ConsentService::Current();
    // If requests are not allowed, consentValue keeps what BeginSession put there. Start-up goes
    // on in both cases.
    if (consent.CanRequestAds()) {
        consentValue = consent.Status() != ConsentStatus::Required;
        AdsLog("Consent Value is {0}.", consentValue);
    }
    StartFirebaseInitialization = true;
}

void Tavrion::ATTStatusRecieved(int status) {
    // The unanswered status starts nothing. A real answer that comes after the consent step makes
    // OnUpdate call InitializeFirebase again.
    if (status != kTrackingUnanswered) StartFirebaseInitialization = true;
    AdsLog("Tracking status {} also holds for the second analytics back-end.", status);
}

void Tavrion::OnUpdate() {
    // Reading and lowering the flag in one step gives a single initialisation, however many
    // sources raised it since the last frame.
    if (std::exchange(StartFirebaseInitialization, false)) {
        FirebaseManager::Instance().InitializeFirebase(false);
        consentOver_ = true;
    }
    AskAboutTrackingOnce();
    if (std::exchange(flg_openGoogleReviewDialog, false)) GooglePlayReviewManager::Required().ShowRateUsDialog();
    // The queue is emptied before the loop, so a value added meanwhile waits for the next frame
    // instead of changing the list being walked.
    for (const PaidAd& ad : std::exchange(logLTV, {})) AddToRevenueSum(ad);
    // Before the delay is over, events only gather. Afterwards, newly stored ones go out on the
    // first frame on which attribution is ready.
    if (bufferDelayOver_ && !adDataList.empty() && AttributionReady()) pushBufferData();
}

void Tavrion::startFirebaseBackupCoroutine() {
    Schedule(kAnalyticsFailSafe, kFailSafeSeconds, [this] {
        log("Firebase Fail Safe Applied.");
        StartOpenAdLogic("Call from Timer Logic");
    });
}

void Tavrion::StartOpenAdLogic(const std::string& msg) {
    CancelScheduled(kAnalyticsFailSafe);
    // The fail-safe timer and the regular caller both end up here. The first to find the flag
    // raised lowers it, so the other is turned away and the open-ad logic is not released twice.
    if (!std::exchange(FirebaseManager::Instance().canCallStartUpScene, false))
        return AdsLog("Cannot Call StartOpenAdLogic because of the check.: {}", msg);
    OpenAdsManager::Required().StartOpenAdLogic = true;
    AdsLog("CanCallStartupScene from {}", msg);
}

void Tavrion::AskAboutTrackingOnce() {
    // Once the consent has been settled, whichever way, so that the prompt never stands over the consent form.
    if (!TrackingPrompt || trackingAsked_ || !consentOver_) return;
    // BeginSession raises the count before it turns to consent, so by the time consent is settled
    // the number is final and 1 means the first session.
    if (SDKsessionNumber != 1) return;
    trackingAsked_ = true;
    TrackingPrompt->SetActive(true);
}

void Tavrion::setMainmenuScene(const std::string& place) {
    // Without a splash there is no waiting scene to release, so only the back-ends are left to
    // switch on.
    if (!HasSplash()) return EnableByteBrewAndAppsFlyer();
    if (Scenes::ActiveName() == MainMenuSceneName) return;
    checkForNoInternetDialog();
    if (!SceneSwitchasyncOperation)
        return AdsLog("Setting Main Menu Error : SceneSwitchasyncOperation is Null from {}", place);
    SceneSwitchasyncOperation->allowActivation = true;
    AdsLog("Call sent to Show MainMenu from {}", place);
    EnableByteBrewAndAppsFlyer();
}

void Tavrion::EnableByteBrewAndAppsFlyer() {
    AdsLog("EnableByteBrew: {} EnableAppsflyer: {}", EnableByteBrew, EnableAppsflyer);
    // Returns true only for the call that activates the companion. A repeated call finds it active
    // and returns false, so the initialisation below is not run again.
    const auto switchOn = [&](bool wanted, Ref<Object> companion, const char* name) {
        const bool due = wanted && companion && !companion->ActiveSelf();
        if (due)
            companion->SetActive(true);
        else
            AdsLog("{} is switched off, or active already.", name);
        return due;
    };
    if (switchOn(EnableByteBrew, ByteBrewHelperObj, "The second analytics back-end")) HandOverSecondRemoteAction();
    if (switchOn(EnableAppsflyer, AppsFlyerObj, "Attribution")) Tavrion_AppsFlyer::Instance().initAppsFlyer();
    LoggingFailure(
        [&] {
            // Gives the back-ends just switched on time to get ready before the stored events are
            // replayed.
            Schedule("CallPushBufferDataAfterDelay", kBufferSeconds, [this] {
                bufferDelayOver_ = true;
                pushBufferData();
            });
        },
        "Issues in CallPushBufferDataAfterDelay with Error {0}");
}

void Tavrion::HandOverSecondRemoteAction() {
    ByteBrewHelper* second = ByteBrewHelper::Instance();
    // The order of the tests matters: the once-only flag is raised only when both the helper and
    // the callback exist, so a call that comes too early does not use up the single chance.
    if (!second || !byteBrewHelperRemoteFuntion || std::exchange(callByteBrewRemoteOnce, true)) return;
    second->setRemoteConfigOnSuccess(byteBrewHelperRemoteFuntion);
}

bool Tavrion::AttributionReady() {
    if (!EnableAppsflyer || !Tavrion_AppsFlyer::Instance().isAppsFlyerInitialized) return false;
    ByteBrewHelper* second = ByteBrewHelper::Instance();
    // The second back-end is waited for only when it is enabled.
    return !EnableByteBrew || (second && second->isByteBrewInitialized());
}

void Tavrion::setBufferDataObjs(AdData obj) {
    adDataList.push_back(std::move(obj));
    log("Object Added to Buffer");
}

void Tavrion::pushBufferData() {
    AdsLog("Buffer Data List Size is {0}", adDataList.size());
    // The list is taken over whole, so events stored during the replay start a new one. Each event
    // is wrapped by itself so that a failure in one does not cost the rest.
    for (const AdData& event : std::exchange(adDataList, {}))
        LoggingFailure([&] { Replay(event); }, "Error while Logging Caches Data {0}");
}

void Tavrion::LogGameStartTimeOfTheDay() {
    LoggingFailure(
        [&] {
            const int hour = DateTime::Now().Hour();
            const int onTheDial = hour % 12 == 0 ? 12 : hour % 12;
            // Rounds down to the start of a three-hour window: 1, 4, 7 or 10. At 14:00 the dial
            // shows 2, the window starts at 1 and the name is GameStart_01_04_PM. At midnight the
            // dial shows 12, the window starts at 10 and the name is GameStart_10_01_PM.
            const int first = onTheDial - (onTheDial - 1) % 3;
            // The window that crosses 12 is named after the other half of the day. Reports rely on these names.
            const bool crossesTwelve = first == 10;
            const std::string window = fmt::format("GameStart_{:02}_{:02}_{}", first, crossesTwelve ? 1 : first + 3,
                                                   (hour < 12) != crossesTwelve ? "AM" : "PM");
            AdsLog("Game session started at: {}", window);
            logEvent("TimeOfTheDay_" + window);
        },
        "Exception while Logging TimeOfTheDay {0}");
}

} // namespace magpie
