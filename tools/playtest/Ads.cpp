#include "Ads.h"

#include "Commands.h"
#include "ads/formats/InterAdsManager.h"
#include "ads/startup/Tavrion.h"
#include "engine/Core.h"
#include "engine/core/Engine.h"
#include "engine/storage/Files.h"
#include "services/local/AdStage.h"

#include <filesystem>

namespace magpie::playtest {
namespace {

constexpr float kLongestSplashSeconds = 60;

Json SetSupply(Session& session, const Words& words) {
    session.SetAdSupply(AdSupply(words.Choice(0, {"fill", "none", "slow", "fail-to-display", "early-close"})));
    return {};
}

/// How the consent or the analytics service answers from now on, until the next start.
Json SetServiceHealth(Session&, const Words& words) {
    const int service = words.Choice(0, {"consent", "analytics"});
    const auto health = ServiceHealth(words.Choice(1, {"working", "failing", "silent"}));
    (service == 0 ? StandIns::Current().consent : StandIns::Current().analytics) = health;
    return {};
}

/// Puts that text, or with `none` nothing, where the remote configuration is fetched from.
Json SetRemoteConfig(Session&, const Words& words) {
    const std::string path = Application::DataPath("services/remote-config.json");
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (words.Text(0) != "none" && !Files::Append(path, words.Text(0))) throw CommandError("cannot write {}", path);
    return {};
}

/// Asks the facade for what no screen of the game may be offering just now.
Json Request(Session& session, const Words& words) {
    using enum Tavrion::Placeholders;
    Tavrion* ads = Tavrion::Instance();
    if (!ads) throw CommandError("the ad layer is not running");
    const Action countReward = [] { Prefs::SetInt("RequestedRewards", Prefs::GetInt("RequestedRewards") + 1); };
    const std::map<std::string, Action> requests{
        {"banner", [&] { ads->ShowStoredBanner(); }},
        {"second-banner",
         [&] { ads->showSecondBanner(AdSize::Banner, AdPosition::BottomLeft, MediationPosition::BottomLeft); }},
        {"medium-rectangle",
         [&] { ads->showBigBanner(Default, " ", AdPosition::BottomRight, MediationPosition::BottomRight); }},
        {"interstitial", [&] { ads->ShowInterestitial(Default, "Default"); }},
        {"ad-break", [&] { InterAdsManager::Instance()->ShowInterestitial(AdBreak, "Default"); }},
        {"rewarded", [&] { ads->showRewardedVideoAds(Default, " ", countReward); }},
        {"rewarded-interstitial", [&] { ads->showRVInter(Default, " ", countReward); }},
        {"rate-us", [&] { ads->ShowRateUsDialog(ads->UserReviewLevelNo); }}};
    const auto request = requests.find(words.Text(0));
    if (request == requests.end()) throw CommandError("there is no request {}", words.Text(0));
    request->second();
    session.Frame();
    return {};
}

/// Closes the full-screen ad on show, as a player would; with none on show it does nothing. For where an ad break
/// may or may not have come, depending on how long the play before took.
Json CloseAdIfShown(Session& session, const Words&) {
    const bool closed = AdStage::Current().Showing() && session.TryTap("CloseAd");
    if (closed) session.Frame();
    return Json::Record({{"closed", closed}});
}

} // namespace

Json AdOnShow() {
    const std::optional<AdKind> kind = AdStage::Current().Showing();
    return kind ? Json{NameOf(*kind)} : Json{};
}

namespace {

/// A first start asks about tracking before the menu comes; the bot declines, as a careful player would.
bool AnswerTracking(Session& session) {
    return session.TryTap("OKClicked") || session.TryTap("AuthorizationTrackingReceived:2");
}

} // namespace

bool CloseAd(Session& session) { return AdStage::Current().Showing() && session.TryTap("CloseAd"); }

void PassSplash(Session& session) {
    if (!session.Started()) session.Start();
    const double deadline = session.Seconds() + kLongestSplashSeconds;
    while (Scenes::ActiveIndex() == 0 || AdStage::Current().Showing()) {
        if (session.Seconds() > deadline) throw CommandError("the game did not get past the splash scene");
        if (!CloseAd(session) && !session.TryTap("AcceptConsent") && !AnswerTracking(session)) session.Frame();
    }
    // The question follows its explanation a frame later, and either may still stand over what follows the splash.
    for (int idle = 0; idle < 3; ++idle)
        if (AnswerTracking(session))
            idle = -1;
        else
            session.Frame();
}

void AddAdCommands(CommandTable& table) {
    table.insert({{"ads", SetSupply},
                  {"request", Request},
                  {"service", SetServiceHealth},
                  {"remote-config", SetRemoteConfig},
                  {"close-ad", CloseAdIfShown}});
}

} // namespace magpie::playtest
