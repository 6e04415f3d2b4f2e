#pragma once

#include "ads/common/TavrionState.h"
#include "services/AnalyticsService.h"

#include <string>

namespace magpie {

/// What the format managers, the analytics and the prompts ask of the ad facade. It is declared beneath them so
/// that they reach the facade without including it; the facade implements it and defines `Current()`.
class AdFacadeHooks : public TavrionSettings, public TavrionState {
public:
    /// Adds entries to the remote defaults. It runs on a worker thread, so it must touch nothing else.
    using RemoteDefaultsHook = std::function<void(RemoteDefaults& defaults)>;

    /// The facade of the loaded scenes; null when there is none.
    static AdFacadeHooks* Current();
    /// Throws when there is none.
    static AdFacadeHooks& Running();

    bool HasSplash() const { return !SplashSceneName.empty(); }

    virtual bool ShowInterestitial(Placeholders placeHolderName, const std::string& subPlaceholder,
                                   Action interAdClosed = {}) = 0;
    virtual bool isInterestitialAvailable(Placeholders placeholder, bool loadNewRV) = 0;
    virtual bool canShowInterBecauseOfTimeCheck() = 0;
    virtual bool isRewardedVideoAvailable(Placeholders placeholder, bool loadNewInter) = 0;
    virtual void showRewardedVideoAds(Placeholders placeHolderName, const std::string& subPlaceholder,
                                      Action rewardedAdCompleted, Action rewardedFailedCallback = {}) = 0;
    virtual void hideBigBanner() = 0;

    virtual void logEvent(const std::string& eventName) = 0;
    virtual void updateUserLevelLTV(double value, const std::string& format) = 0;
    virtual void setFirebaseRemoteFuntionsForGameLogic(RemoteDefaultsHook customRemoteValuesFuntion,
                                                       Action PullGameLogicRemoteFuntion) = 0;
    virtual void setUserReviewValue(int value) = 0;
    virtual void openReviewDialogByGoogle() = 0;

    virtual bool checkForInternetOnly() const = 0;
    virtual void disableNoInternetDialog() = 0;
    virtual bool getEnableNoInternetCheck() const = 0;
    virtual void setEnableNoInternetCheck(bool flg) = 0;

    virtual void pauseOpenAdsTemporarily() = 0;
    virtual void enableOpenAdsWhichWereTemporarilyPaused() = 0;

    virtual void CountSession() = 0;
    virtual void ATTStatusRecieved(int status) = 0;
    virtual void startFirebaseBackupCoroutine() = 0;
    virtual void StartOpenAdLogic(const std::string& msg) = 0;
    virtual void LogGameStartTimeOfTheDay() = 0;
    virtual bool AttributionReady() = 0;
    /// Hands the placement configuration's settings to the parts that act on them.
    virtual void HandOutPlacementSettings() = 0;
    /// Whether the ad network, or the mediation service, has started.
    virtual bool AdNetworkStarted() const = 0;
    virtual bool MediationStarted() const = 0;
    /// Starts the ad networks again once the connection has come back after an offline start.
    virtual void StartNetworksAgain() = 0;
    virtual void setBufferDataObjs(AdData obj) = 0;

protected:
    ~AdFacadeHooks() = default;
};

} // namespace magpie
