/*
 * Creates the objects that carry the ad layer and fills in their settings from ads/settings.json.
 * BuildAds does the work for both entry points: EnsureAds for ordinary scenes, and
 * BuildAdsForSplash, which adds what the start-up needs on top. Tavrion::Instance() serves as the
 * mark that the objects exist, so both ask it first and a second set is never built. The dialogs
 * and most managers hang on or below one "Ads" object, and the facade on it holds the references
 * to them.
 */
#include "content/ads/AdObjects.h"

#include "ads/analytics/ByteBrewHelper.h"
#include "ads/analytics/FirebaseManager.h"
#include "ads/analytics/Tavrion_AppsFlyer.h"
#include "ads/common/QualityAdjuster.h"
#include "ads/formats/AdmobBanners.h"
#include "ads/formats/AdmobRVInter.h"
#include "ads/formats/InterAdsManager.h"
#include "ads/formats/InterestitialsManager.h"
#include "ads/formats/MaxBanners.h"
#include "ads/formats/RVManager.h"
#include "ads/formats/RewardedVideoManger.h"
#include "ads/hooks/AdsAnalyticsManager.h"
#include "ads/hooks/SceneHooks.h"
#include "ads/prompts/DailyNotification.h"
#include "ads/prompts/GooglePlayReviewManager.h"
#include "ads/startup/OpenAdsManager.h"
#include "ads/startup/Tavrion.h"
#include "content/ads/AdDialogs.h"
#include "content/ads/HouseAds.h"
#include "engine/Core.h"
#include "engine/storage/Assets.h"
#include "framework/state/DevGameConstants.h"

namespace magpie::content {
namespace {

// Adds T only after the object is off, so T starts out on an inactive object and waits for someone
// to switch it on. The facade keeps these objects for that purpose.
template <class T>
Object& SwitchedOff(Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name));
    object.SetActive(false);
    object.Add<T>();
    return object;
}

// Copies the ad unit ids of the two ad sources. Both have the same six kinds, and "network" has a
// rewarded interstitial besides.
void SetUnits(Tavrion& facade, const Json& units) {
    const Json network = units["network"];
    facade.AdmobOpenAdID = network["appOpen"].String();
    facade.AdmobBannerID = network["banner"].String();
    facade.AdmobDoubleBannerID = network["secondBanner"].String();
    facade.AdmobMrectID = network["rectangle"].String();
    facade.AdmobInterID = network["interstitial"].String();
    facade.AdmobRVideoID = network["rewarded"].String();
    facade.AdmobRVInterID = network["rewardedInterstitial"].String();
    const Json mediation = units["mediation"];
    facade.MaxOpenAdUnitID = mediation["appOpen"].String();
    facade.MaxBannerUnitID = mediation["banner"].String();
    facade.MaxDoubleBannerUnitID = mediation["secondBanner"].String();
    facade.MaxMrectUnitID = mediation["rectangle"].String();
    facade.MaxInterestitialUnitID = mediation["interstitial"].String();
    facade.MaxRewardedVideoUnitID = mediation["rewarded"].String();
}

void AddManagers(Object& root) {
    root.Add<OpenAdsManager>();
    root.Add<InterestitialsManager>();
    root.Add<RVManager>();
    root.Add<AdmobBanners>();
    root.Add<MaxBanners>();
    root.Add<Tavrion_NativeAdsHandler>();
    root.Add<GooglePlayReviewManager>();
    root.Add<DailyNotification>();
    root.Add<SetFirebaseDefaults>();
    root.Add<RewardedVideoManger>();
    // The countdown canvas becomes a child of the ads object, so it lives exactly as long as the
    // manager that uses it.
    root.Add<InterAdsManager>().adsCanvas = BuildCountdownCanvas(root);

    // The game needs little memory, so only a machine that is truly short of it gives up any of the look.
    QualityAdjuster& quality = root.Add<QualityAdjuster>();
    // The four limits must keep rising from poor to high.
    quality.PoorMemoryThreshold = 100;
    quality.lowMemoryThreshold = 200;
    quality.mediumMemoryThreshold = 300;
    quality.highMemoryThreshold = 400;
}

// The service view is put in place before any ad object exists, so none of them can come up
// without it. The facade then gets its ids and dialogs before AddManagers puts the managers on the
// same object. Keep this order when adding a step.
Tavrion& BuildAds() {
    UseServiceView(MakeHouseAds());
    const Json settings = Assets::ReadJson("ads/settings.json");

    Object& root = Object::Create("Ads");
    Tavrion& facade = root.Add<Tavrion>();
    facade.EnableByteBrew = true;
    facade.AppsFlyerID = settings["attribution"]["appKey"].String();
    facade.ItunesID = settings["attribution"]["storeId"].String();
    SetUnits(facade, settings["units"]);
    facade.ByteBrewHelperObj = SwitchedOff<ByteBrewHelper>(root, "Second Analytics");
    facade.AppsFlyerObj = SwitchedOff<Tavrion_AppsFlyer>(root, "Attribution");
    facade.RVInterObj = SwitchedOff<AdmobRVInter>(root, "Rewarded Interstitials");
    facade.OpenAdBG = BuildOpenAdBackground(root);
    facade.RateUsDialog = BuildRateUsDialog(root);
    facade.NoInternetDialog = BuildNoInternetDialog(root);
    AddManagers(root);

    // Stands as an object of its own, not below "Ads".
    AdsAnalyticsManager& links = Object::Create("Links").Add<AdsAnalyticsManager>();
    links.storePlatform = settings["storePlatform"].OneOf<StorePlatform>({"Android", "IOS"});
    links.bundleIdentifier = settings["bundleIdentifier"].String();
    return facade;
}

} // namespace

// Leaves the scene names and the tracking prompt of the facade unset; only the splash fills those
// in.
void EnsureAds() {
    if (!Tavrion::Instance()) Assemble([] { BuildAds(); });
}

void BuildAdsForSplash() {
    // The start-up runs once in a run. Whoever comes back here is only passing through.
    if (Tavrion::Instance()) return Scenes::Load(DevGameConstants::MAIN_MENU_SCENE);
    Tavrion& facade = BuildAds();
    // Taken from the running scene, so it stays right if the splash is renamed.
    facade.SplashSceneName = Scenes::ActiveName();
    facade.MainMenuSceneName = DevGameConstants::MAIN_MENU_SCENE;
    // Hangs below the ads object and not in the splash scene, so it can outlast the splash.
    facade.TrackingPrompt = BuildTrackingPrompt(facade.Owner());
}

} // namespace magpie::content
