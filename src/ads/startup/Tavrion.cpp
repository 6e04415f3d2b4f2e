// The facade: full-screen formats, review, connection and pass-throughs.

#include "ads/startup/Tavrion.h"

#include "ads/analytics/FirebaseManager.h"
#include "ads/common/AdsLog.h"
#include "ads/common/PlaceholderReader.h"
#include "ads/formats/AdmobRVInter.h"
#include "ads/formats/InterestitialsManager.h"
#include "ads/formats/RVManager.h"
#include "ads/prompts/GooglePlayReviewManager.h"
#include "engine/Core.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "services/PhoneBridge.h"

namespace magpie {
namespace {

// Stored answers are found only under this exact text: with a changed key, installs that have
// already reviewed would no longer be recognised by ShowRateUsDialog.
constexpr const char* kReviewedKey = "userhasreviewed";
constexpr const char* kNoInternetCheckKey = "EnableNoInternetCheck";
constexpr const char* kNoVideoToast = "Rewarded Videos are Not Available. Check your internet connection.";
// Differs from the text above only in its capitals. showRewardedVideoAds uses this one when
// offline and the other when no video is ready; showRVInter uses them the other way round.
constexpr const char* kNoVideoToastCapitalized = "Rewarded Videos are Not Available. Check your Internet Connection.";
// An upper limit, not a fixed speed: a game at 1 drops to 0.1, while one at 0.05 or 0 stays as it
// is.
constexpr float kTimeScaleWithoutInternet = 0.1f;

// Returns a reference, so the pass-throughs below call it without the null test that the format
// managers' instance pointers need.
FirebaseManager& Bridge() { return FirebaseManager::Instance(); }

/// All copies of the result together run `action` at most once. A failure in it is the game's fault, not the ad's.
Action AtMostOnce(Action action) {
    // The copies share one slot through the pointer. A plain captured action would be duplicated
    // with each copy and could run once for each.
    return [pending = std::make_shared<Action>(std::move(action))] {
        // The slot is emptied before the action runs, so an action that comes back here through
        // another copy finds nothing left. An empty action is skipped in the same way.
        if (const Action due = std::exchange(*pending, {})) Guarded("an interstitial's close action", due);
    };
}

} // namespace

// The parts beneath the facade find it through these, without including it.
AdFacadeHooks* AdFacadeHooks::Current() { return Tavrion::Instance(); }

// For callers that need the facade to be there; Current() is for those that test for null.
AdFacadeHooks& AdFacadeHooks::Running() { return Tavrion::Required(); }

// Lines written while no facade exists are dropped.
void WriteAdsLog(std::string_view line) {
    if (Tavrion* facade = Tavrion::Instance()) facade->log(line);
}

// With EnableLogs off, the first call writes the notice that logs are disabled and later calls
// write nothing, because the exchange clears logOnce.
void Tavrion::log(std::string_view msg) {
    if (EnableLogs)
        Log::Info("Tavrion: {}", msg);
    else if (std::exchange(logOnce, false))
        Log::Info("Tavrion: All Logs are Disabled");
}

// Both parts are optional: a null exception or an empty message just leaves out its line.
void Tavrion::LogException(const std::exception* e, std::string_view msg) {
    if (!msg.empty()) AdsLog("Exception Helper Message: {}", msg);
    if (e) AdsLog("Exception: {}", e->what());
}

// A refusal here is more than a false result: it also asks the application to quit. Put any test
// that should merely decline an ad ahead of this call.
bool Tavrion::RequireStarted() {
    if (SDKInitCallSent) return true;
    log("!!!!SDK is not Initialized. Make sure you have called init funtion.!!!");
    Application::Quit();
    return false;
}

// The result and the close action are settled after the attempt, outside the lambda, so each early
// return and each logged failure ends in the same two lines. The placeholder fields change only
// once the connection and quality gates have passed.
bool Tavrion::ShowInterestitial(Placeholders placeHolderName, const std::string& subPlaceholder, Action interAdClosed) {
    const Action closed = AtMostOnce(std::move(interAdClosed));
    bool shown = false;
    const auto show = [&] {
        if (!checkForNoInternetDialog()) return log("No Internet to Show Inter Ads");
        if (Bridge().isQualityPoor()) return;
        Placeholder_Inter = placeHolderName;
        Inter_subPlaceholder = subPlaceholder;
        // The manager gets a copy of the close action. When it returns true, running that copy is
        // left to it.
        shown = RequireStarted() && InterestitialsManager::Required().ShowInterestitial(closed);
    };
    LoggingFailure(show, "Exception While Showing Inter {}");
    // Covers refusals and failures alike, since `shown` is still false if the lambda was left
    // early. If the manager already ran its copy and then returned false, the shared slot is empty
    // and this call does nothing.
    if (!shown) closed();
    return shown;
}

bool Tavrion::isInterestitialAvailable(Placeholders placeholder, bool loadNewRV) {
    InterestitialsManager* manager = InterestitialsManager::Instance();
    return manager && manager->isInterestitialReadyToShow(placeholder, loadNewRV);
}

// The comparison is strict: with adTimerInter at 30, an elapsed time of 30 still returns false and
// 30.01 returns true. ShowInterestitial does not call this, so the cooldown holds only where a
// caller asks for it.
bool Tavrion::canShowInterBecauseOfTimeCheck() {
    const double elapsed = DateTime::UtcNow() - lastAdShownTime;
    const bool passed = elapsed > adTimerInter;
    AdsLog("LastAdShow Time: {:.2f}/{} So Returning: {}", elapsed, adTimerInter, passed);
    return passed;
}

bool Tavrion::MayShowRewarded(const char* offlineToast) {
    // Must stay ahead of RequireStarted, which would quit the application over the same unset
    // SDKInitCallSent.
    if (!SDKInitCallSent && AdsSDKInitialized) return false;
    if (!RequireStarted() || Bridge().isQualityPoor()) return false;
    // Also true on an offline device when the no-internet check is off or there is no dialog; the
    // attempt then goes on to the manager. The toast is therefore shown only together with the
    // dialog.
    if (checkForNoInternetDialog()) return true;
    _ShowAndroidToastMessage(offlineToast);
    return false;
}

void Tavrion::showRewardedVideoAds(Placeholders placeHolderName, const std::string& subPlaceholder,
                                   Action rewardedAdCompleted, Action rewardedFailedCallback) {
    const auto show = [&] {
        // Recorded before any gate, because ShowInterestitialAsReward takes its placement from
        // these fields and not from parameters.
        Placeholder_RV = placeHolderName;
        RV_subPlaceholder = subPlaceholder;
        AdsLog("Trying to show ad for {}", NameOf(placeHolderName));
        if (!MayShowRewarded(kNoVideoToastCapitalized)) return;
        // The completion is moved in this branch or in the next one, never in both, since this one
        // returns.
        if (ShowInterInsteadOfRV) return ShowInterestitialAsReward(std::move(rewardedAdCompleted));
        if (!RVManager::Required().showRewardedVideoAds(std::move(rewardedAdCompleted), rewardedFailedCallback))
            _ShowAndroidToastMessage(kNoVideoToast);
    };
    LoggingFailure(show, "Exception While Showing RVs {}");
}

void Tavrion::ShowInterestitialAsReward(Action completed) {
    log("Showing Interestitials Instead of Rewarded Videos.");
    // Moves the last show time back by the cooldown, so that a time check sees that much more
    // elapsed: with a cooldown of 30, an ad shown 10 ago counts as shown 40 ago.
    lastAdShownTime = lastAdShownTime + -double(getadTimerInter());
    // The close action also runs when no ad was shown, which must not pay.
    ShowInterestitial(Placeholder_RV, RV_subPlaceholder,
                      [completed = std::move(completed), before = InterestitialsManager::Required().Watched()] {
                          // `before` is read when the closure is built, ahead of the attempt. If
                          // Watched() was 4 then, the reward needs at least 5 at closing; a
                          // refused attempt leaves it at 4 and pays nothing.
                          if (completed && InterestitialsManager::Required().Watched() > before) completed();
                      });
}

bool Tavrion::isRewardedVideoAvailable(Placeholders placeholder, bool loadNewInter) {
    RVManager* manager = RVManager::Instance();
    return manager && manager->isRewardedVideoAdAvailable(placeholder, loadNewInter);
}

// Serves the ad network itself and hands all other configurations to showRewardedVideoAds, which
// applies the common gates again and records the placement for rewarded videos as well. The
// callbacks are passed as copies.
void Tavrion::showRVInter(Placeholders placeHolderName, const std::string& subPlaceholder, Action rewardedAdCompleted,
                          Action rewardedFailedCallback) {
    const auto show = [&] {
        Placeholder_RVInter = placeHolderName;
        RVInter_subPlaceholder = subPlaceholder;
        if (!MayShowRewarded(kNoVideoToast)) return;
        const placement::AdType& settings = PlaceholderReader::Instance().RVInter();
        // Neither callback runs here: a disabled format ends with a log line only.
        if (!settings.Enabled) return log("Rewarded Interestitials are Disabled from Json");
        if (!settings.OnAdNetwork())
            return showRewardedVideoAds(placeHolderName, subPlaceholder, rewardedAdCompleted, rewardedFailedCallback);
        if (!AdmobRVInter::Required().showAdmobRVInter(placeHolderName, rewardedAdCompleted, rewardedFailedCallback))
            _ShowAndroidToastMessage(kNoVideoToastCapitalized);
    };
    LoggingFailure(show, "Exception While Showing RV Inter {}");
}

bool Tavrion::isRewardedInterestitialAvailble() {
    const AdmobRVInter* manager = AdmobRVInter::Instance();
    return manager && manager->isRewardedIntertitialAvailable();
}

void Tavrion::enabelRVInterAds() {
    if (RVInterObj) RVInterObj->SetActive(true);
}

// True means that all conditions were met and the offer was attempted; it does not report what the
// player did. Nothing here marks the review as given, so that is left to setUserReviewValue.
bool Tavrion::ShowRateUsDialog(int currentGameLevel) {
    if (Bridge().isQualityPoor()) return false;
    GooglePlayReviewManager* review = GooglePlayReviewManager::Instance();
    if (!review || !review->EnableInAppReview) {
        log("Review System is Disabled.");
        return false;
    }
    // Any stored value other than 0 counts as reviewed, and storing 0 lets the dialog come up
    // again.
    if (getUserReviewValue() != 0) {
        log("Cannot Show Review, Already done by User.");
        return false;
    }
    // The level must match exactly: with UserReviewLevelNo at 10, level 11 gets no offer, even if
    // level 10 was passed without one.
    if (currentGameLevel != UserReviewLevelNo) {
        AdsLog("Level Not Matched.Rating Dialog will not be shown.{}/{}", currentGameLevel, UserReviewLevelNo);
        return false;
    }
    log("Level Matched.Trying to Show Rating Dialog");
    if (byPassCutomRateUsDialog)
        review->ShowRateUsDialog();
    else if (RateUsDialog)
        RateUsDialog->SetActive(true);
    return true;
}

void Tavrion::setUserReviewValue(int value) { Prefs::SetInt(kReviewedKey, value); }
int Tavrion::getUserReviewValue() const { return Prefs::GetInt(kReviewedKey); }

bool Tavrion::checkForInternetOnly() const { return Device::Current().Online(); }

// True tells the caller to go on, not that the device is online: an offline device also gets true
// when the check is off or no dialog is set.
bool Tavrion::checkForNoInternetDialog() {
    if (checkForInternetOnly()) {
        log("Network Aavailable.");
        return true;
    }
    // Sent at the first offline finding of this facade's life. It comes before the dialog's
    // setting is read, so the event is logged even where the check is turned off.
    if (std::exchange(logNoInternetOnceOnly, false)) logEvent("NoInternetConnection");
    if (!getEnableNoInternetCheck() || !NoInternetDialog) return true;
    log("Showing Internet Dialog.");
    // The dialog slows a running game, but never sets a paused one going; a second request keeps what it found.
    if (!NoInternetDialog->ActiveSelf() || !noInternetScales_) {
        // From a speed of 1 this stores the pair 1 and 0.1. Were it to run again while the dialog
        // is up, it would store 0.1 as the speed found, and closing the dialog would leave the
        // game slow.
        const float found = Time::Scale();
        noInternetScales_.emplace(found, std::min(found, kTimeScaleWithoutInternet));
        Time::SetScale(noInternetScales_->second);
    }
    NoInternetDialog->SetActive(true);
    return false;
}

// With the pair 1 and 0.1, a scale still at 0.1 goes back to 1, while a pause that set 0 meanwhile
// is kept. The exchange empties the pair first, so another close does not touch the speed.
void Tavrion::disableNoInternetDialog() {
    // Back to the speed that the dialog found, unless the game has set another meanwhile, such as its pause.
    if (const auto scales = std::exchange(noInternetScales_, std::nullopt); scales && Time::Scale() == scales->second)
        Time::SetScale(scales->first);
    NoInternetDialog->SetActive(false);
    Bridge().InitializeFirebase(true);
}

// Only a stored whole number 1 turns the check on. A missing key is off without a log line,
// another type is off with one, and a number such as 2 is off as well. The setter's bool is stored
// as 1 or 0, which fits this test.
bool Tavrion::getEnableNoInternetCheck() const {
    const std::optional<Prefs::Value> stored = Prefs::Find(kNoInternetCheckKey);
    if (!stored) return false;
    const int* flag = std::get_if<int>(&*stored);
    if (!flag)
        WriteAdsLog(fmt::format("Issue with Getting Internet Check. {} is not a whole number", kNoInternetCheckKey));
    return flag && *flag == 1;
}
void Tavrion::setEnableNoInternetCheck(bool flg) { Prefs::SetInt(kNoInternetCheckKey, flg); }

void Tavrion::_ShowAndroidToastMessage(const std::string& message) { PhoneBridge::Current().ShowToast(message); }

void Tavrion::logEvent(const std::string& eventName) { Bridge().logEvent(eventName); }

void Tavrion::logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName,
                                            int parameterValue) {
    Bridge().logEventWithIntValueParameter(eventName, parameterName, parameterValue);
}

void Tavrion::logEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                               const std::string& parameterValue) {
    Bridge().LogEventWithStringValueParameter(eventName, parameterName, parameterValue);
}

void Tavrion::logLevelProgression(reporting::LevelStatus levelStatus, reporting::LevelType levelType, int LevelNumber,
                                  reporting::LevelFailReason levelFailReason) {
    Bridge().logLevelProgression(levelStatus, levelType, LevelNumber, levelFailReason);
}

void Tavrion::logPowerUpUsage(reporting::PowerUpNames PowerUpNameStanderdized,
                              const std::string& powerUpNameAsPerGame) {
    Bridge().logPowerUpUsage(PowerUpNameStanderdized, powerUpNameAsPerGame);
}

std::int64_t Tavrion::getRemoteLong(const std::string& key, std::int64_t DefaultValue) {
    return Bridge().GetRemoteLong(key, DefaultValue);
}

bool Tavrion::getRemoteValuebool(const std::string& key, bool DefaultValue) {
    return Bridge().GetRemoteValueBool(key, DefaultValue);
}

double Tavrion::getValueDouble(const std::string& key, double DefaultValue) {
    return Bridge().GetRemoteValueDouble(key, DefaultValue);
}

std::string Tavrion::getValueString(const std::string& key, const std::string& DefaultValue) {
    return Bridge().GetRemoteValueString(key, DefaultValue);
}

void Tavrion::setFirebaseRemoteFuntionsForGameLogic(RemoteDefaultsHook customRemoteValuesFuntion,
                                                    Action PullGameLogicRemoteFuntion) {
    Bridge().setFirebaseRemoteValuesGameLogicFN(std::move(customRemoteValuesFuntion),
                                                std::move(PullGameLogicRemoteFuntion));
}

// With EnableByteBrew off, the action is dropped and not kept for later. Otherwise it replaces the
// one set before.
void Tavrion::setByteFuntionsForGameLogic(Action PullGameLogicRemoteFuntion) {
    if (!EnableByteBrew) return log("The second analytics back-end is disabled: its remote values are not fetched.");
    byteBrewHelperRemoteFuntion = std::move(PullGameLogicRemoteFuntion);
    // The action and the cleared flag must both be in place before the hand-over below is called,
    // or it would work from the old state.
    callByteBrewRemoteOnce = false;
    HandOverSecondRemoteAction();
}

} // namespace magpie
