/*
 * Gates, composes and sends events for the second analytics back-end. OnCreate claims the single
 * instance when the facade's switch is on, and OnStart then starts the back-end and begins the
 * remote fetch. Level events store the current level, which later ad and power-up events copy into
 * their parameters. Paid ads raise two counters that a level's closing event reports and the next
 * level start clears. Named events leave through Send, which logs a failure of the back-end
 * instead of letting it reach the game.
 */
#include "ads/analytics/ByteBrewHelper.h"

#include "ads/analytics/FirebaseManager.h"
#include "ads/common/AdFacadeHooks.h"
#include "ads/common/AdsLog.h"
#include "engine/Core.h"
#include "services/SecondAnalytics.h"

namespace magpie {

using namespace reporting;

namespace {

constexpr const char* kRetry = "CR_retryConfig";
constexpr float kRetrySeconds = 3;
// Compared with retryCounter before it is raised, so the values 0 to 10 each allow one more try.
constexpr int kLastRetry = 10;

// Reads the facade's switch afresh on each call, so a change takes effect at the next event.
bool SwitchedOn() {
    if (!AdFacadeHooks::Running().EnableByteBrew) ByteBrewHelper::log("The second analytics back-end is disabled.");
    return AdFacadeHooks::Running().EnableByteBrew;
}

std::string CurrentDay() { return std::to_string(AdFacadeHooks::Running().UserDayPlayingTheGame); }
std::string Decimal(double value) { return fmt::format("{}", value); }

/// `failure` names the operation, and takes the failure's text.
void Send(const char* failure, const std::string& name, EventParameters parameters = {}) {
    try {
        SecondAnalytics::Current().LogEvent(name, std::move(parameters));
    } catch (const std::exception& error) {
        ByteBrewHelper::log(fmt::format(fmt::runtime(failure), error.what()));
    }
}

} // namespace

void ByteBrewHelper::log(std::string_view msg) { Log::Info("Tavrion BB:: {}", msg); }

void ByteBrewHelper::OnCreate() {
    if (!SwitchedOn()) return;
    // A second component destroys its own owner and leaves the first instance in place.
    if (instance_) return Owner().Destroy();
    instance_ = this;
}

void ByteBrewHelper::OnStart() {
    // Stops a component that OnCreate did not register, either because the switch was off or
    // because another instance already existed.
    if (instance_.Get() != this) return;
    SecondAnalytics::Current().Initialize();
    fetchByteBrewRemoteConfig();
}

// Returns false on the call that asks for the start, even if the start succeeds at once. The event
// behind that call is dropped, and a later call sees the new state.
bool ByteBrewHelper::isByteBrewInitialized() {
    if (!SwitchedOn()) return false;
    if (SecondAnalytics::Current().IsInitialized()) return true;
    SecondAnalytics::Current().Initialize();
    return false;
}

void ByteBrewHelper::fetchByteBrewRemoteConfig() {
    // Drops a pending retry first, so that a direct call and an earlier schedule do not both run
    // the fetch.
    CancelScheduled(kRetry);
    if (!isByteBrewInitialized()) {
        log("Remote fetch failed. Retrying...");
        // Gives up without internet or once the counter has passed the limit. The counter is not
        // reset here, so the limit covers all calls on this component together.
        if (!AdFacadeHooks::Running().checkForInternetOnly() || retryCounter > kLastRetry) return;
        ++retryCounter;
        return Schedule(kRetry, kRetrySeconds, [this] { fetchByteBrewRemoteConfig(); });
    }
    log("Fetching remote values.");
    // The answer can come after the component is gone, so the callback holds a Ref and tests it
    // before it touches a member.
    SecondAnalytics::Current().FetchRemote([self = Ref{this}] {
        if (!self) return;
        log("Remote values have arrived.");
        if (self->customRemoteValuesMethod)
            self->customRemoteValuesMethod();
        else
            log("No remote-values action is set.");
        log("Remote values are applied.");
    });
}

// Replaces an earlier action. It must be set before the remote values arrive, since the callback
// looks at it only then.
void ByteBrewHelper::setRemoteConfigOnSuccess(Action action) {
    if (SwitchedOn()) customRemoteValuesMethod = std::move(action);
}

void ByteBrewHelper::logLevelProgression(LevelStatus levelStatus, LevelType levelType, int LevelNumber,
                                         LevelFailReason levelFailReason) {
    // The level is stored before the readiness check, so later ad events name the right level even
    // when this event is not sent.
    currentLevelNumber = std::to_string(LevelNumber);
    currentLevelType = NameOf(levelType);
    if (!isByteBrewInitialized()) return AdsLog("The progression event was not sent to the second back-end.");

    EventParameters parameters{{"LevelNo", currentLevelNumber}, {"LevelType", currentLevelType}};
    if (levelStatus == LevelStatus::LevelStart) {
        // A new level restarts the clock and clears the ad counts. Only a start that passes the
        // readiness check gets here.
        LevelStartTime = DateTime::Now();
        ResetAds();
    } else {
        // Every status other than LevelStart reports the time and the ads since the last start.
        // After two paid interstitials and one paid rewarded video, InterWatched is 2 and
        // RVWatched is 1.
        parameters.emplace_back("TimeTaken", Decimal(TimeTakenInSeconds()));
        parameters.emplace_back("InterWatched", std::to_string(totalInterestitialAds));
        parameters.emplace_back("RVWatched", std::to_string(totalRewardedVideoAds));
    }
    if (levelStatus == LevelStatus::LevelFailed) parameters.emplace_back("FailReason", NameOf(levelFailReason));
    parameters.emplace_back("CurrentDay", CurrentDay());
    Send("Error in BB logLevelProgression {0}", NameOf(levelStatus), std::move(parameters));
    log(fmt::format("{} sent for level {}.", NameOf(levelStatus), LevelNumber));
}

bool ByteBrewHelper::TakesAdData() {
    // The flag is tested first, so with ad data switched off this does not ask the back-end to
    // start.
    if (FirebaseManager::Instance().SendRevDataToBB) return isByteBrewInitialized();
    log("Ad data is not sent to the second back-end.");
    return false;
}

void ByteBrewHelper::logMaxAdData(AdStatus status, AdFormats format, const std::string& placement,
                                  const std::string& subPlaceholder, const MediatedAdInfo* adInfo) {
    if (!TakesAdData()) return;
    using enum AdStatus;
    // These statuses are sent without reading the ad info, so a null record is accepted for them.
    // The remaining ones need its network, unit and revenue.
    if (status == AdRequest || status == AdFailedToShow || status == AdFailedToShowIsNull) {
        return Send("Error in BB logMaxAdData {0}", NameOf(status),
                    {{"LevelNo", currentLevelNumber},
                     {"AdPlatform", "Max"},
                     {"Currency", "USD"},
                     {"LevelType", currentLevelType},
                     {"AdFormat", NameOf(format)}});
    }
    if (!adInfo) return log(fmt::format("Integration error: {} came without its ad info.", NameOf(status)));
    Send("Error in BB logMaxAdData {0}", NameOf(status),
         {{"Placeholder", placement},
          {"SubPlaceholder", subPlaceholder},
          {"LevelNo", currentLevelNumber},
          {"AdSource", adInfo->networkName},
          {"AdPlatform", "Max"},
          {"AdUnitName", adInfo->unitId},
          {"Currency", "USD"},
          {"Revenue", Decimal(adInfo->revenue)},
          {"LevelType", currentLevelType},
          {"AdFormat", NameOf(format)},
          {"CurrentDay", CurrentDay()}});
    // Only a paid ad goes on to the level counters and the revenue tracking, after its named event
    // has been sent.
    if (status == AdPaid) TrackPaidAd(format, "Max", adInfo->networkName, adInfo->revenue);
}

void ByteBrewHelper::logAdmobData(AdStatus status, AdFormats format, const std::string& placement,
                                  const std::string& subPlaceholder, const PaidValue* adValue) {
    if (!TakesAdData()) return;
    // Both the status and the record are needed. A paid status with a null record still sends the
    // event, but without the money fields and without tracking.
    const bool paid = status == AdStatus::AdPaid && adValue;
    // The record holds millionths of the currency unit: 2500 micros become 0.0025. The cast comes
    // before the division, so the fraction is kept.
    const double revenue = paid ? double(adValue->micros) / 1e6 : 0;
    EventParameters parameters{
        {"Placeholder", placement}, {"SubPlaceholder", subPlaceholder}, {"LevelNo", currentLevelNumber}};
    if (paid) {
        parameters.emplace_back("AdPlatform", "Admob");
        parameters.emplace_back("Currency", adValue->currencyCode);
        parameters.emplace_back("Revenue", Decimal(revenue));
    }
    parameters.emplace_back("LevelType", currentLevelType);
    parameters.emplace_back("AdFormat", NameOf(format));
    if (paid) parameters.emplace_back("CurrentDay", CurrentDay());
    Send("Error in BB logAdmobData {0}", NameOf(status), std::move(parameters));
    if (paid) TrackPaidAd(format, "Admob", "N.A", revenue);
}

void ByteBrewHelper::TrackPaidAd(AdFormats format, const std::string& provider, const std::string& network,
                                 double revenue) {
    // The count goes up before the service is called, so the level's total does not depend on that
    // call's outcome.
    AdWatched(format);
    SecondAnalytics& service = SecondAnalytics::Current();
    if (format == AdFormats::Banner) service.TrackAd(TrackedAd::Banner, provider, network, revenue);
    if (format == AdFormats::Interestitial) service.TrackAd(TrackedAd::Interstitial, provider, network, revenue);
    if (format == AdFormats::RewardedVideo) service.TrackAd(TrackedAd::Reward, provider, network, revenue);
}

void ByteBrewHelper::LogAdShowRequestedData(AdFormats format, const std::string& placement,
                                            const std::string& /*subPlaceholder*/, const std::string& network) {
    if (!TakesAdData()) return;
    Send("Error in BB LogAdShowRequestedData {0}", "ShowAdRequested",
         {{"Placeholder", placement},
          {"LevelNo", currentLevelNumber},
          {"AdPlatform", network},
          {"LevelType", currentLevelType},
          {"CurrentDay", CurrentDay()},
          {"AdFormat", NameOf(format)}});
}

void ByteBrewHelper::logPowerUpUsage(PowerUpNames PowerUpNameStanderdized, const std::string& powerUpNameAsPerGame) {
    if (!isByteBrewInitialized()) return;
    Send("Error in BB logPowerUpUsage {0}", "PowerUpUsed",
         {{"StandardPowerUpName", NameOf(PowerUpNameStanderdized)},
          {"LevelNo", currentLevelNumber},
          {"LevelType", currentLevelType},
          {"GamePowerUpName", powerUpNameAsPerGame},
          {"CurrentDay", CurrentDay()}});
}

void ByteBrewHelper::logEvent(const std::string& eventName) {
    // Tests only the switch, so unlike the level and ad events this neither checks nor requests
    // the back-end's start.
    if (SwitchedOn()) Send("Error in BB logEvent {0}", eventName);
}

void ByteBrewHelper::logCustomEvent(const std::string& eventName, const std::string& parameterName,
                                    const std::string& parameterValue) {
    if (SwitchedOn()) Send("Error in BB logCustomEvent {0}", eventName, {{parameterName, parameterValue}});
}

void ByteBrewHelper::AdWatched(AdFormats format) {
    if (format == AdFormats::Interestitial) ++totalInterestitialAds;
    // Both rewarded formats share one counter, and other formats, banners among them, change
    // neither.
    if (format == AdFormats::RewardedVideo || format == AdFormats::RewardedInterestitial) ++totalRewardedVideoAds;
}

void ByteBrewHelper::ResetAds() { totalInterestitialAds = totalRewardedVideoAds = 0; }

} // namespace magpie
