#pragma once

#include "ads/common/SceneInstance.h"
#include "services/AdNetwork.h"

namespace magpie {

class FullScreenAd;

/// Starts the two ad networks and their first loads, shows app-open ads at launch and on a return to the foreground,
/// and decides when the splash scene gives way to the main menu.
class OpenAdsManager final : public SceneInstance<OpenAdsManager> {
public:
    // Requests, handled by the next update.
    bool StartOpenAdLogic = false;
    bool InitSDKManually = false; ///< The connection has come back after an offline start.

    bool preLoadOpenAd = false;
    bool ShowInterestitialOnResume = false;
    bool AdmobSDKInitted = false;
    bool MaxSDKInitted = false;

    void InitMaxSDK(const std::string& callingPlace);
    void InitAdmobSDK(const std::string& callPlace);
    void startAdmobSDKs();
    void loadIntersAndRVs();

    void LoadOpenAds(bool isStartUpOpenAd);
    void showOpenAds();
    void checkForOpenAdsOnStateChanged(bool focus);

    static void log(std::string_view msg);

    void OnCreate() override { SurvivesAsOnlyOne(); }
    void OnUpdate() override;

private:
    // The start-up, in OpenAdsManager.cpp
    void BeginLaunch();
    void OnMediationStarted();
    void OnNetworkStarted();
    void DecideOnLaunchAd();
    void LoadFirstOpenAd();
    void AllowMainMenu(const char* reason);
    /// Allows the main menu at once when the splash scene still waits for an ad.
    void GiveUpLaunch(const char* reason);
    void ReportStartTime();

    // The ads, in OpenAdsManagerAds.cpp
    bool shouldShowOpenAdOnAppStateChanged() const;
    void ListenToMediation();
    void LoadFromNetwork();
    void Adopt(std::shared_ptr<FullScreenAd> ad);
    void OnLoaded();
    bool ShowFromMediation();
    bool ShowFromNetwork();
    void OnShowEnded();
    void OnClosed(const char* reason);
    void PreloadWithinLimit();

    bool startAdmobSDK = false;
    bool admobSDKInitCallSent = false;
    bool AdLoadCallSentForMax = false;
    bool AdLoadCallSentForAdmob = false;
    bool internalLoadOpenAdCallSent = false;
    bool shouldSetMainMenu = false;
    bool mainMenuSet = false;
    std::string menuCallingPlace = "Default";
    bool logOnce = false; ///< The start time has been reported.

    std::shared_ptr<FullScreenAd> appOpenAd;
    LoadRequest adRequest;                 ///< Of the last load.
    bool TimerOverForOpenAdToShow = false; ///< The launch has moved on: drop the next show.
    bool ShowOpenAd = false;
    bool isStartOpenAd = false;
    bool isOpenAdLoading = false;
    bool isShowingOpenAd = false;
    bool loadOpenAdsForPreloading = false;
    int OpenAdFailedCounter = 0;
    bool showBanner = false;
    bool showBigBanner = false;
};

} // namespace magpie
