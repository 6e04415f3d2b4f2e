#pragma once

#include "ads/common/AdFacadeHooks.h"
#include "ads/common/SceneInstance.h"
#include "framework/AdHooks.h"
#include "services/StoreService.h"

#include <optional>
#include <utility>

namespace magpie {

class Json;
class SceneLoad;

/// The game's single entry to ads and analytics. It lives from the splash scene to the end of the run, runs the
/// start-up, applies the gates common to all formats and leaves the showing to one manager for each format. No call
/// throws into the game. Test the instance first, because a scene can run without it:
///
///     if (Tavrion* ads = Tavrion::Instance()) ads->hideBigBanner();
class Tavrion : public SceneInstance<Tavrion>, public AdFacadeHooks, public IAdFacade {
public:
    // Full-screen formats

    /// `interAdClosed` runs exactly once: after the ad has closed, or before this returns false.
    bool ShowInterestitial(Placeholders placeHolderName, const std::string& subPlaceholder,
                           Action interAdClosed = {}) override;
    bool isInterestitialAvailable(Placeholders placeholder, bool loadNewRV) override;
    /// Whether the interstitial cooldown has passed.
    bool canShowInterBecauseOfTimeCheck() override;

    /// `rewardedAdCompleted` runs after a video watched to its end has closed, and never otherwise.
    /// `rewardedFailedCallback` runs at once when the network has no video.
    void showRewardedVideoAds(Placeholders placeHolderName, const std::string& subPlaceholder,
                              Action rewardedAdCompleted, Action rewardedFailedCallback = {}) override;
    /// With `loadNewInter`, a load starts when none is ready.
    bool isRewardedVideoAvailable(Placeholders placeholder, bool loadNewInter) override;

    void showRVInter(Placeholders placeHolderName, const std::string& subPlaceholder, Action rewardedAdCompleted,
                     Action rewardedFailedCallback = {});
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    bool isRewardedInterestitialAvailble();
    void enabelRVInterAds();

    // Banners. Each takes a position for either network, since the configuration picks the network.

    void ShowBanner(Placeholders BannerAdPlaceholderName, const std::string& subPlaceholder, AdSize AdmobAdsize,
                    AdPosition AdmobAdPosition, MediationPosition bannerPosition, bool isBannerExpandable);
    void showSecondBanner(AdSize AdmobAdsize, AdPosition AdmobAdPosition, MediationPosition bannerPosition);
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    bool canShowDoubleBanners() const;
    /// The medium rectangle.
    void showBigBanner(Placeholders BannerAdPlaceholderName, const std::string& subPlaceholder,
                       AdPosition AdmobAdPosition, MediationPosition bannerPosition);
    void hideBanner();
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    void hideSecondBanner();
    void hideBigBanner() override;
    /// Shows the simple banner as it was last asked for.
    void ShowStoredBanner();
    void handleBannersAfterAdSDKsInit();

    // Review

    /// Offers the review at the configured level, until the player has given one.
    bool ShowRateUsDialog(int currentGameLevel);
    void openReviewDialogByGoogle() override { flg_openGoogleReviewDialog = true; }
    void setUserReviewValue(int value) override;
    int getUserReviewValue() const;

    // Analytics and remote configuration

    void logEvent(const std::string& eventName) override;
    void logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName,
                                       int parameterValue);
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    void logEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                          const std::string& parameterValue);
    void logLevelProgression(reporting::LevelStatus levelStatus, reporting::LevelType levelType, int LevelNumber,
                             reporting::LevelFailReason levelFailReason);
    void logPowerUpUsage(reporting::PowerUpNames PowerUpNameStanderdized, const std::string& powerUpNameAsPerGame);
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    std::int64_t getRemoteLong(const std::string& key, std::int64_t DefaultValue);
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    bool getRemoteValuebool(const std::string& key, bool DefaultValue);
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    double getValueDouble(const std::string& key, double DefaultValue);
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    std::string getValueString(const std::string& key, const std::string& DefaultValue);
    void setFirebaseRemoteFuntionsForGameLogic(RemoteDefaultsHook customRemoteValuesFuntion,
                                               Action PullGameLogicRemoteFuntion) override;
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    void setByteFuntionsForGameLogic(Action PullGameLogicRemoteFuntion);
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    float getRevenueSampleRate() const { return RevenueSamplingRate; }
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    void setRevenueSamplingRate(float rate) { RevenueSamplingRate = rate; }
    /// Adds one paid ad to the install's revenue sum, in the next update.
    void updateUserLevelLTV(double value, const std::string& format) override;

    // Connection

    /// False when the device is offline and the no-internet dialog has been put up for it.
    bool checkForNoInternetDialog();
    bool checkForInternetOnly() const override;
    void disableNoInternetDialog() override;
    bool getEnableNoInternetCheck() const override;
    void setEnableNoInternetCheck(bool flg) override;
    void _ShowAndroidToastMessage(const std::string& message);

    // App-open ads and ad breaks

    /// Keeps the return from an ad, a review or an update from bringing up an app-open ad.
    void pauseOpenAdsTemporarily() override;
    /// Ends that pause 8 seconds from now.
    void enableOpenAdsWhichWereTemporarilyPaused() override;
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    bool isOpenAdsPaused() const { return pauseOpenAds; }
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    bool getIfOpenAdsArePaused() const { return pauseOpenAds; }
    bool getShowMultipleOpenAds();
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    void setAdBreakCallBack(Action YourAdBreakFuntion, bool runOnlyOnce);
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    void stopAdBreakLogic();

    // Start-up

    void initTavrion(AdPosition networkPosition, MediationPosition bannerPosition, bool isDefaultBannerAdaptive);
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    void setSDKInitCallback(Action action) { SDKInitSuccessCallback = std::move(action); }
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    bool isSDKInitialized() const { return AdsSDKInitialized; }
    /// Kept without a caller: part of the ads start-up interface that nothing in this game uses.
    int getSessionNumber() const { return SDKsessionNumber; }
    bool InSplashScene() const { return HasSplash() && currentActiveSceneName == SplashSceneName; }
    void CountSession() override;
    int CalculateDaysPlayingGame();
    void ATTStatusRecieved(int status) override;
    void StartFirebaseInitializations() { StartFirebaseInitialization = true; }
    void startFirebaseBackupCoroutine() override;
    /// Hands over to the app-open logic. Only the first call counts.
    void StartOpenAdLogic(const std::string& msg) override;
    void setMainmenuScene(const std::string& place);
    void LogGameStartTimeOfTheDay() override;
    bool AttributionReady() override;
    void HandOutPlacementSettings() override;
    bool AdNetworkStarted() const override;
    bool MediationStarted() const override;
    void StartNetworksAgain() override;
    void setBufferDataObjs(AdData obj) override;

    // Logging

    void log(std::string_view msg);
    void LogException(const std::exception* e, std::string_view msg = {});

    void HideBigBannerForSceneLoad() override { hideBigBanner(); }
    bool PopupVideoAvailable() override { return isRewardedVideoAvailable(Placeholders::Default, true); }
    void ShowPopupVideo(const std::string& subPlacement, Action completion) override {
        showRewardedVideoAds(Placeholders::Default, subPlacement, std::move(completion));
    }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnAppFocus(bool focused) override;

private:
    struct PaidAd {
        double AdRevenueByFormat;
        std::string AdFormat;
    };

    bool RequireStarted();
    bool MayShowRewarded(const char* offlineToast);
    void ShowInterestitialAsReward(Action completed);

    void BeginStartUp();
    void CheckForAppUpdate();
    Sequence StartAppUpdate();
    Sequence BeginSession();
    void AskForConsent();
    void OnConsentInfoUpdated(const std::string& error);
    void ReadConsent();
    void EnableByteBrewAndAppsFlyer();
    void AskAboutTrackingOnce();
    void HandOverSecondRemoteAction();
    void pushBufferData();

    void OnForegroundReturn();
    Sequence RunAdBreak(bool runOnlyOnce);
    void AddToRevenueSum(const PaidAd& ad);

    bool logOnce = true;
    bool logNoInternetOnceOnly = true;
    /// While the no-internet dialog is up: the time scale that it found, and the one that it set.
    std::optional<std::pair<float, float>> noInternetScales_;
    bool runOnce = false;
    bool StartFirebaseInitialization = false;
    bool ConsentFailSafeApplied = false;
    bool callByteBrewRemoteOnce = false;
    bool flg_openGoogleReviewDialog = false;
    bool bufferDelayOver_ = false;
    bool consentOver_ = false; ///< The analytics have been started, by whichever way the consent took.
    bool trackingAsked_ = false;
    int FocusCounter = 0;
    std::shared_ptr<SceneLoad> SceneSwitchasyncOperation;
    Action SDKInitSuccessCallback, byteBrewHelperRemoteFuntion, adBreakCallBack;
    SequenceId adBreakCoroutine{};
    std::vector<AdData> adDataList;
    StoreService* appUpdateManager = nullptr;
    std::optional<UpdateInfo> appUpdateInfoResult;
    UpdateOptions appUpdateOptions;
    SequenceId UpdateCheckCoroutine{};
    std::vector<PaidAd> logLTV; ///< Paid since the last update.
    double previousOnedayAdRevenueCache = 0;
};

} // namespace magpie
