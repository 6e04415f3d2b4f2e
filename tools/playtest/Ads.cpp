#include "Ads.h"

#include "Commands.h"
#include "ads/InterAdsManager.h"
#include "ads/Tavrion.h"
#include "engine/Core.h"
#include "services/local/AdStage.h"

namespace magpie::playtest {
namespace {

constexpr float kLongestSplashSeconds = 60;

Json SetSupply(Session& session, const Words& words) {
    session.SetAdSupply(AdSupply(words.Choice(0, {"fill", "none", "slow", "fail-to-display", "early-close"})));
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

} // namespace

Json AdOnShow() {
    const std::optional<AdKind> kind = AdStage::Current().Showing();
    return kind ? Json{NameOf(*kind)} : Json{};
}

bool CloseAd(Session& session) { return AdStage::Current().Showing() && session.TryTap("CloseAd"); }

void PassSplash(Session& session) {
    if (!session.Started()) session.Start();
    const double deadline = session.Seconds() + kLongestSplashSeconds;
    while (Scenes::ActiveIndex() == 0 || AdStage::Current().Showing()) {
        if (session.Seconds() > deadline) throw CommandError("the game did not get past the splash scene");
        if (!CloseAd(session) && !session.TryTap("AcceptConsent")) session.Frame();
    }
}

void AddAdCommands(CommandTable& table) { table.insert({{"ads", SetSupply}, {"request", Request}}); }

} // namespace magpie::playtest
