#pragma once

#include "framework/DevBehaviour.h"

#include <map>

namespace magpie {

enum class StorePlatform { Android, IOS };
/// The accounts that the game can be published under. Only the first three exist on both stores.
enum class StoreAccount { Main, Action, Casual, Racing, Puzzle, Family };

/// The game's addresses on the web, from `ads/settings.json`.
struct ProductLinks {
    static const ProductLinks& Get();

    std::string title;
    std::string privacyPolicy;
    std::string feedbackAddress;
    std::string appDetails; ///< The store's page of an app, lacking only its identifier.
    std::map<std::pair<StorePlatform, StoreAccount>, std::string> moreApps;
};

/// Opens a feedback mail that names the device.
void OpenFeedbackMail(const std::string& subjectTitle);

/// The persistent source of the store, privacy and feedback links. It also keeps the menus' ad and analytics hooks,
/// which have nothing to do since `Tavrion` took over.
class AdsAnalyticsManager final : public DevBehaviour {
public:
    inline static Ref<AdsAnalyticsManager> instance;

    StorePlatform storePlatform = StorePlatform::Android;
    StoreAccount storeName = StoreAccount::Main;
    std::string bundleIdentifier;
    std::string MORE_APPS_URL; ///< As last built.
    std::string RATE_US_LINK;  ///< As last built.

    std::string GetRateLink();
    std::string GetMoreAppsLink();
    void PrivacyPolicy();
    void SendEmail();
    /// Percent-encodes a text for a query string; a blank becomes "%20".
    static std::string MyEscapeURL(std::string_view url);

    void ShowBanner() {}
    void RequestSelectionSceneAds() {}
    void ShowMidSceneAd() {}
    void ShowLevelSelectionAd() {}
    void ShowExitScreenAd() {}
    void RequestGamePlaySceneAds() {}
    void ShowGamePlayAd() {}
    void ShowLevelCompleteAd() {}
    void ShowLevelFailAd() {}
    void SubmitPauseRestartAnalyticEvent() {}
    void SubmitExitNoAnalyticEvent() {}
    void SubmitExitYesAnalyticEvent() {}
    void SubmitPauseHomeAnalyticEvent() {}
    void SubmitLevelCompleteRestartAnalyticEvent() {}
    void SubmitLevelCompleteHomeAnalyticEvent() {}
    void SubmitLevelStartAnalyticEvent() {}
    void SubmitLevelCompleteAnalyticEvent() {}
    void SubmitLevelFailAnalyticEvent() {}
    void SubmitLevelFailRestartAnalyticEvent() {}
    void SubmitLevelFailHomeAnalyticEvent() {}

    void OnCreate() override;
};

} // namespace magpie
