#pragma once

#include "ads/common/AdEnums.h"
#include "ads/common/AnalyticsReadiness.h"
#include "services/AdTypes.h"
#include "services/AnalyticsService.h"

namespace magpie {

/// The bridge to the analytics service. It starts the service, applies the remote configuration, and composes the
/// layer's events, most of which it also hands to the second back-end. No event or query throws.
class FirebaseManager {
public:
    using Placeholders = reporting::Placeholders;
    using AdStatus = reporting::AdStatus;
    using AdFormats = reporting::AdFormats;
    using LevelType = reporting::LevelType;
    using LevelStatus = reporting::LevelStatus;
    using LevelFailReason = reporting::LevelFailReason;
    using PowerUpNames = reporting::PowerUpNames;
    using DefaultsHook = std::function<void(RemoteDefaults&)>;

    static FirebaseManager& Instance();
    FirebaseManager();

    bool logAdRequests = false;   ///< Of the mediation service.
    bool logBannerAdData = false; ///< Of the mediation service.
    bool canCallStartUpScene = true;
    bool EnableNativeAds = false;
    bool DisableSDKOnLowMemory = false;
    bool SendRevDataToBB = false;
    bool EnableNativeAdsRevenuePostBack = true;
    /// The ad revenue, in US dollars, that puts a player among the top so many percent.
    double LtvDay1Top10 = 0, LtvDay1Top20 = 0, LtvDay1Top30 = 0, LtvDay1Top40 = 0, LtvDay1Top50 = 0;

    // Start-up and remote configuration

    void InitializeFirebase(bool internetWasOff);
    /// `addDefaults` runs on a worker thread; `valuesApplied` on the main thread.
    void setFirebaseRemoteValuesGameLogicFN(DefaultsHook addDefaults, Action valuesApplied);
    bool isFirebaseOkToUse() const { return _FirebaseOkToUse; }
    /// The gate that stops all ads and events on a device that cannot afford them.
    bool isQualityPoor() const;
    bool shouldShowOpenAdsOnStartUpBasedOnSessionNumber() const;
    void updateSessionNumber();

    std::int64_t GetRemoteLong(const std::string& key, std::int64_t fallback) const;
    bool GetRemoteValueBool(const std::string& key, bool fallback) const;
    double GetRemoteValueDouble(const std::string& key, double fallback) const;
    std::string GetRemoteValueString(const std::string& key, const std::string& fallback) const;

    // Ad events. The records may be null.

    void logAdmobData(AdStatus status, AdFormats format, Placeholders placement, const std::string& subPlaceholder,
                      const PaidValue* value);
    void logMaxAdData(AdStatus status, AdFormats format, Placeholders placement, const std::string& subPlaceholder,
                      const MediatedAdInfo* info);
    void LogAdShowRequestedData(AdFormats format, Placeholders placement, const std::string& subPlaceholder,
                                const std::string& platform);

    // Other events

    void logLevelProgression(LevelStatus status, LevelType type, int levelNumber, LevelFailReason failReason);
    void logPowerUpUsage(PowerUpNames standardName, const std::string& gameName);
    void logEvent(const std::string& name);
    void logEventWithIntValueParameter(const std::string& name, const std::string& parameterName, int value);
    void LogEventWithStringValueParameter(const std::string& name, const std::string& parameterName,
                                          const std::string& value);
    void logEventWithParameter(const std::string& name, EventParameters parameters);

private:
    void setLTVandJsonData();
    void loadLTVData(const std::string& json);
    void CheckDependencies(bool internetWasOff);
    void Fetch(bool internetWasOff);
    void FetchComplete();
    void setUpSDKAfterFBInit();
    void ApplyRemoteDocuments();
    void ApplyRemoteSettings();

    void CountImpression(AdFormats format, double revenue);
    void logAdsEventsForCampaigns(AdFormats format, double revenue);
    void logStandAloneFormatEvents(AdFormats format, double revenue);
    void SendWithOneParameter(const std::string& name, const std::string& parameterName, const Json& value,
                              const std::string& valueText);
    /// Logs `complaint` when the service is not ready.
    bool Ready(std::string_view complaint) const;

    DefaultsHook customRemoteValuesFuntion;
    Action setGameLogicRemoteValuesFuntion;
    bool& _FirebaseOkToUse = AnalyticsReadiness::ready;
    std::string AdsJson;
    std::string LTVjson;
    int currentLevelNumber = -1;
    std::string currentLevelType = "Default";
    std::string currentLevelStatus = "Default";
    int IntersAndRVCounter = 0;
    double IntersAndRVRevenue = 0;
};

/// Registers the game's own remote defaults.
class SetFirebaseDefaults final : public Component {
public:
    void OnStart() override;
};

} // namespace magpie
