// The facade: the return to the foreground, ad breaks and the revenue sum.

#include "ads/analytics/FirebaseManager.h"
#include "ads/common/AdsLog.h"
#include "ads/common/PlaceholderReader.h"
#include "ads/startup/OpenAdsManager.h"
#include "ads/startup/Tavrion.h"
#include "engine/Core.h"

namespace magpie {
namespace {

// Decides what follows when the app comes back to the foreground, runs the repeating ad break and
// keeps the running revenue sum. A focus event enters at OnAppFocus, which either starts the
// countdown to the end of a pause or goes on to OnForegroundReturn, where the configuration picks
// an open ad, an interstitial or nothing. The two paths share pauseOpenAds, which is set at once
// but cleared by a scheduled action. Revenue travels apart from this: updateUserLevelLTV queues
// values, and AddToRevenueSum folds them one by one into the stored sum.
constexpr const char* kPauseEnd = "OpenAdWaitCoroutineTemp";
constexpr float kPauseEndSeconds = 8;
constexpr float kMediatedResumeSeconds = 1;

/// Whether the configuration allows app-open ads on a return; the log gets the reason when not.
bool ResumeAdsOn(const char* missing, const char* disabled) {
    const auto* entry = PlaceholderReader::Instance().getPlceHolderObj(PlaceholderReader::OpenAdPlaceHolder);
    if (entry && entry->OpenAd.ShowOnResume) return true;
    WriteAdsLog(entry ? disabled : missing);
    return false;
}

} // namespace

void Tavrion::OnAppFocus(bool focused) {
    // With FocusCounter at 0 the event is swallowed and the counter becomes 1, so the launch
    // itself does not pass for a return. The exchange stands before the connection check, so that
    // first event is used up even offline.
    if (std::exchange(FocusCounter, 1) == 0 || !checkForInternetOnly()) return;
    if (!focused) return log("The App is in Bckground");
    log("The App is No Longer in Bckground");
    if (pauseOpenAds) {
        log("Cannot Show Open Ads because they are Temporarily Disabled.");
        // A return during a pause shows no ad; it starts the countdown after which later returns
        // may show one again.
        enableOpenAdsWhichWereTemporarilyPaused();
    } else if (AdsSDKInitialized) {
        OnForegroundReturn();
    }
}

void Tavrion::OnForegroundReturn() {
    log("Show OpenAds on State Changed.");
    if (!ResumeAdsOn("OpenAds OnResume Json Object is Null. Check JSON", "OpenAds OnResume are Disabled from Json"))
        return;
    if (!PlaceholderReader::Instance().OpenAd().OnAdNetwork()) {
        Schedule("CR_OnResumeOpenAds", kMediatedResumeSeconds, [this] {
            // A pause can begin during the second of waiting, so the flag is read again when the
            // action runs.
            if (!pauseOpenAds) OpenAdsManager::Required().checkForOpenAdsOnStateChanged(true);
        });
    } else if (std::exchange(isBannerClicked, false)) {
        // Coming back from a banner click shows no ad. The flag is lowered in the same step, so
        // the next return is treated normally.
        enableOpenAdsWhichWereTemporarilyPaused();
    } else if (!OpenAdsManager::Required().ShowInterestitialOnResume) {
        OpenAdsManager::Required().checkForOpenAdsOnStateChanged(true);
    } else {
        ShowInterestitial(Placeholders::Revive, "OnResume");
        log("Trying to Show Inter Ads onResume.");
    }
}

bool Tavrion::getShowMultipleOpenAds() {
    return ResumeAdsOn("OpenAd Json Object is Null. Check JSON", "OpenAds are Disabled on Resume from Json");
}

void Tavrion::pauseOpenAdsTemporarily() {
    pauseOpenAds = true;
    log("Temporary OpenAds Paused Enabled");
}

void Tavrion::enableOpenAdsWhichWereTemporarilyPaused() {
    log("Call sent to Enable Temporary OpenAds Paused");
    // Cancelling first restarts the count: a second call five seconds into a wait moves the end of
    // the pause from second 8 to second 13.
    CancelScheduled(kPauseEnd);
    Schedule(kPauseEnd, kPauseEndSeconds, [this] {
        pauseOpenAds = false;
        log("Temporary OpenAds Paused Disabled");
    });
}

void Tavrion::setAdBreakCallBack(Action YourAdBreakFuntion, bool runOnlyOnce) {
    if (!EnableAdBreak) return log("AdBreak is Disabled..Make sure it is enabled.");
    adBreakCallBack = std::move(YourAdBreakFuntion);
    adBreakCoroutine = StartSequence(RunAdBreak(runOnlyOnce));
    log("AdBreak Started");
}

Sequence Tavrion::RunAdBreak(bool runOnlyOnce) {
    for (;;) {
        // The timer is read anew in each round, so a changed AdBreakTimer takes effect with the
        // next wait.
        co_await Seconds(float(AdBreakTimer));
        // The copy keeps the running function alive if the action itself installs another
        // callback. An empty callback is passed over and the timer goes on.
        if (const Action action = adBreakCallBack) action();
        if (runOnlyOnce) break;
        log("AdBreak Timer Restarted.");
    }
    log("AdBreak Set to Run Only Once.");
}

void Tavrion::stopAdBreakLogic() {
    if (adBreakCoroutine == SequenceId::None) return log("There is no AdBreak to stop.");
    StopSequence(adBreakCoroutine);
    log("AdBreak Stopped.");
}

void Tavrion::updateUserLevelLTV(double value, const std::string& format) { logLTV.push_back({value, format}); }

void Tavrion::AddToRevenueSum(const PaidAd& ad) {
    const double before = previousOnedayAdRevenueCache;
    const double userLevelLTV = before + ad.AdRevenueByFormat;
    Prefs::SetFloat("userLevelLTV", float(userLevelLTV));

    const FirebaseManager& bridge = FirebaseManager::Instance();
    const std::pair<const char*, double> thresholds[]{{"AdLTV_OneDay_Top50Percent", bridge.LtvDay1Top50},
                                                      {"AdLTV_OneDay_Top40Percent", bridge.LtvDay1Top40},
                                                      {"AdLTV_OneDay_Top30Percent", bridge.LtvDay1Top30},
                                                      {"AdLTV_OneDay_Top20Percent", bridge.LtvDay1Top20},
                                                      {"AdLTV_OneDay_Top10Percent", bridge.LtvDay1Top10}};
    for (const auto& [thresholdEventName, threshold] : thresholds) {
        // An event belongs to the one ad that carries the sum across a threshold. With thresholds
        // of 0.10 and 0.20, going from 0.08 to 0.15 logs the first alone, and going on to 0.22
        // logs the second. Landing exactly on a threshold counts as crossing it, and the next ad
        // then finds it already passed. One large payment can cross several.
        if (threshold <= before || threshold > userLevelLTV) continue;
        if (!bridge.isFirebaseOkToUse()) {
            AdsLog("The analytics service is not working: {} is lost.", thresholdEventName);
            continue;
        }
        AnalyticsService::Current().LogEvent(thresholdEventName, {{"value", userLevelLTV}, {"Format", ad.AdFormat}});
        AdsLog("LTV Logged: {}: With Event: : {}", userLevelLTV, thresholdEventName);
    }
    AdsLog("*** {} : {} : {}", before, ad.AdRevenueByFormat, userLevelLTV);
    // The sum moves on even if an event could not be sent, so a crossing is not tried again with
    // the next ad.
    previousOnedayAdRevenueCache = userLevelLTV;
}

} // namespace magpie
