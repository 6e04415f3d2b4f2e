/*
 * Declares the component that mirrors level, ad and power-up events to the second back-end and
 * keeps the per-level state they share. Callers reach it through Instance and must allow for null.
 * logLevelProgression should come before a level's ad events, because those take the level's
 * number and type from the stored members.
 */
#pragma once

#include "ads/common/AdEnums.h"
#include "engine/core/Component.h"
#include "engine/device/DateTime.h"
#include "services/AdTypes.h"

namespace magpie {

/// Starts the second analytics back-end and mirrors the layer's events into it, with every value as text.
class ByteBrewHelper final : public Component {
public:
    /// Null until the start-up has switched it on.
    static ByteBrewHelper* Instance() { return instance_.Get(); }

    /// Asks the back-end to start when it has not.
    bool isByteBrewInitialized();
    void fetchByteBrewRemoteConfig();
    // The action runs after a remote fetch has completed, and only the last one set is kept.
    void setRemoteConfigOnSuccess(Action action);

    void logLevelProgression(reporting::LevelStatus levelStatus, reporting::LevelType levelType, int LevelNumber,
                             reporting::LevelFailReason levelFailReason);
    void logMaxAdData(reporting::AdStatus status, reporting::AdFormats format, const std::string& placement,
                      const std::string& subPlaceholder, const MediatedAdInfo* adInfo);
    void logAdmobData(reporting::AdStatus status, reporting::AdFormats format, const std::string& placement,
                      const std::string& subPlaceholder, const PaidValue* adValue);
    void LogAdShowRequestedData(reporting::AdFormats format, const std::string& placement,
                                const std::string& subPlaceholder, const std::string& network);
    void logPowerUpUsage(reporting::PowerUpNames PowerUpNameStanderdized, const std::string& powerUpNameAsPerGame);
    void logEvent(const std::string& eventName);
    void logCustomEvent(const std::string& eventName, const std::string& parameterName,
                        const std::string& parameterValue);

    /// Counts a paid ad towards the current level.
    void AdWatched(reporting::AdFormats format);
    void ResetAds();
    // Measures from the last recorded level start, or from the component's construction if there
    // was none.
    double TimeTakenInSeconds() const { return DateTime::Now() - LevelStartTime; }
    static void log(std::string_view msg);

    void OnCreate() override;
    void OnStart() override;

private:
    bool TakesAdData();
    void TrackPaidAd(reporting::AdFormats format, const std::string& provider, const std::string& network,
                     double revenue);

    // Set only by OnCreate, and stays with the first component that claims it.
    inline static Ref<ByteBrewHelper> instance_;
    int totalInterestitialAds = 0;
    int totalRewardedVideoAds = 0;
    // Kept as text because it goes straight into event parameters. Ad events before the first
    // level report -1 and Default.
    std::string currentLevelNumber = "-1";
    std::string currentLevelType = "Default";
    DateTime LevelStartTime = DateTime::Now();
    // Counts the retries of the remote fetch over the component's whole life.
    int retryCounter = 0;
    Action customRemoteValuesMethod;
};

} // namespace magpie
