/*
 * Runs the full-screen ads against simulated services and checks which callbacks fire, how often
 * and when. A test sets configuration and stored preferences first, since the launch reads them,
 * then launches, requests an ad, moves simulated time on and closes whatever is showing. The
 * outcome is read from the fixture's three counters, from logged events or from the screen.
 * Changes to the ad supply or the network take effect at once, so placing them before or after the
 * launch decides whether loading or showing is hit.
 */
#include "ads/AdsTest.h"
#include "ads/formats/InterAdsManager.h"
#include "ads/formats/RewardedVideoManger.h"
#include "engine/ui/UiInspector.h"
#include "framework/events/EventHandler.h"
#include "framework/state/DevGameConstants.h"
#include "services/AdMediation.h"

namespace magpie {
namespace {

using testing::SizeIs;

class FullScreenAdsTest : public AdsTest {
protected:
    // The counters belong to the fixture, so they start at zero for each test but keep adding up
    // over a restart inside one. The actions capture this, and the expected totals below include
    // the calls of earlier steps.
    int closes = 0, rewards = 0, failures = 0;
    const Action closed = [this] { ++closes; };
    const Action rewarded = [this] { ++rewards; };
    const Action failed = [this] { ++failures; };

    // The result tells whether an ad was accepted. A refused request still runs its action, so
    // closes rises on a false result too.
    bool ShowInterstitial() { return Ads().ShowInterestitial(kDefault, "Test", closed); }
    void ShowVideo() { Ads().showRewardedVideoAds(kDefault, "Test", rewarded, failed); }
};

/// With the default placement and the app-open ad on the network whose code is the parameter.
class EitherNetworkTest : public FullScreenAdsTest, public testing::WithParamInterface<int> {
protected:
    // The fixture is constructed before the test body, so the network codes are in place before
    // the launch reads them. All three records get the same network, which keeps one test from
    // mixing the two.
    EitherNetworkTest() {
        for (const char* record : {"Default.Inter", "Default.RV", "OpenAds.OpenAd"})
            Configure(std::string{record} + ".Network", GetParam());
    }
};
// Every TEST_P of this fixture runs twice, with network code 1 and with 2, and must give the same
// counts both times.
INSTANTIATE_TEST_SUITE_P(Networks, EitherNetworkTest, testing::Values(1, 2));

// The count goes 1 for the request refused while the first ad is up, 2 when that ad closes, and 3
// for the request refused during the cooldown. The last ad carries no action, so the count must
// stay at 3.
TEST_P(EitherNetworkTest, AnInterstitialHaltsTheGameAndStartsTheCooldownWhenItCloses) {
    Launch();
    ASSERT_TRUE(ShowInterstitial());
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_EQ(closes, 1) << "the second request is refused, and must not replace the first";
    // Game time must not move in the 100 seconds under the ad. The cooldown therefore cannot run
    // out while the ad is still being watched.
    const float before = Time::Now();
    RunFor(100);
    EXPECT_EQ(Time::Now(), before);
    EXPECT_EQ(closes, 1);
    CloseAdAfter(0);
    EXPECT_EQ(closes, 2);

    // With the default interval of 60 seconds, 59 after the close is too early, and 59 + 1.1 =
    // 60.1 is enough.
    RunFor(59);
    EXPECT_FALSE(ShowInterstitial());
    RunFor(1.1f);
    ASSERT_TRUE(Ads().ShowInterestitial(kDefault, "Test"));
    CloseAdAfter(0);
    EXPECT_EQ(closes, 3) << "the refused request left its action behind";
}

TEST_P(EitherNetworkTest, TheCloseActionRunsOnceOnEveryPathWithoutAnAd) {
    // The obstacles are an empty supply, an ad that fails on display, no network, no network with
    // the dialog enabled, and a session number of -1. Whatever stops the ad, the game waits for
    // its close action and would hang without it.
    const Action obstacles[]{[] { StandIns::Current().ads = AdSupply::None; },
                             [] { StandIns::Current().ads = AdSupply::FailToDisplay; },
                             [&] { device.network = Reachability::NotReachable; },
                             [&] { device.network = Reachability::NotReachable, Ads().setEnableNoInternetCheck(true); },
                             [] { Ads().SDKsessionNumber = -1; }};
    for (const Action& obstruct : obstacles) {
        // The network is put back before the restart, or the launch after an offline case would be
        // offline as well.
        device.network = Reachability::LocalNetwork;
        Restart();
        Launch();
        // The obstacle comes after a normal launch, so it meets the request and not the start. The
        // counter is cleared last, so that it covers this request alone.
        obstruct();
        closes = 0;
        ShowInterstitial();
        RunFor(5);
        // The loop variable is a reference into the array, so the pointer difference is the index
        // of the failing case. With a copy it would be meaningless.
        EXPECT_EQ(closes, 1) << &obstruct - obstacles;
        EXPECT_FALSE(Showing());
    }
}

TEST_P(EitherNetworkTest, InterstitialsRecoverFromAFailedDisplay) {
    Launch();
    StandIns::Current().ads = AdSupply::FailToDisplay;
    ShowInterstitial();
    // The failing supply stays in place for two frames, so the display attempt meets it before ads
    // are available again. Availability must then return within three seconds without another
    // request.
    Frames(2);
    StandIns::Current().ads = AdSupply::Fill;
    EXPECT_TRUE(RunUntil([] { return Ads().isInterestitialAvailable(kDefault, true); }, 3));
}

// A video watched for 2.8 seconds pays nothing and one watched for 3.1 does, so these two times
// lie on either side of its full length.
TEST_P(EitherNetworkTest, OnlyACompletedVideoPays) {
    Launch();
    // This video is watched to the end with an empty reward action. Completing it must work with
    // nothing to call, and must leave nothing behind that the next video could pay out.
    Ads().showRewardedVideoAds(kDefault, "Nobody waits for this one", {});
    CloseAdAfter(3.1f);
    RunFor(1);
    ShowVideo();
    CloseAdAfter(2.8f);
    EXPECT_EQ(rewards, 0);

    // None of the three endings pays. Together they call the failure action once, so an early
    // close, a failed display and an empty supply do not each report a failure.
    for (const AdSupply supply : {AdSupply::EarlyClose, AdSupply::FailToDisplay, AdSupply::None}) {
        RunFor(1);
        StandIns::Current().ads = supply;
        ShowVideo();
        RunFor(2);
        EXPECT_FALSE(Showing());
    }
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(UiInspector::ShowsText("Rewarded Videos are Not Available."));

    StandIns::Current().ads = AdSupply::Fill;
    ASSERT_TRUE(RunUntil([] { return Ads().isRewardedVideoAvailable(kDefault, true); }));
    ShowVideo();
    // Full playing time alone is not enough: the reward waits for the close, so the game is back
    // on screen when it arrives.
    RunFor(3.1f);
    EXPECT_EQ(rewards, 0) << "not before it has closed";
    CloseAdAfter(0);
    RunFor(1);
    EXPECT_EQ(rewards, 1);
}

// Session 2 is stored beforehand because a first session has no app-open ad. A return 20 seconds
// after the video is too soon, and one after 20 + 10 = 30 brings the ad.
TEST_P(EitherNetworkTest, AReturnShowsAnOpenAdOnlyAfterAQuietWhileAndBringsTheBannerBack) {
    Prefs::SetInt("SDKsessionNumber", 2);
    Launch();
    Ads().ShowStoredBanner();
    ShowVideo();
    CloseAdAfter(0);
    RunFor(20);
    LeaveAndReturn();
    EXPECT_FALSE(Showing());

    RunFor(10);
    LeaveAndReturn();
    EXPECT_EQ(Showing(), AdKind::AppOpen);
    // The banner is taken down under the app-open ad and must come back by itself when that
    // closes, with no new call from the game.
    EXPECT_EQ(Banners(), 0);
    CloseAdAfter(0);
    EXPECT_EQ(Banners(), 1);

    // Enough quiet time has passed for an ad, but there is none to show. The background object
    // must not stay active, since no closing ad would take it away.
    RunFor(31);
    StandIns::Current().ads = AdSupply::None;
    LeaveAndReturn();
    EXPECT_FALSE(Ads().OpenAdBG->ActiveSelf());
}

// Preloading is off and the supply is slow, so the ad arrives too late for the launch. It is kept,
// and the return 31 seconds later shows it.
TEST_F(FullScreenAdsTest, AnOpenAdThatMissedTheLaunchServesTheNextReturn) {
    Configure("OpenAds.OpenAd.Network", 1);
    Configure("OpenAds.OpenAd.PreLoadOpenAd", false);
    Prefs::SetInt("SDKsessionNumber", 2);
    StandIns::Current().ads = AdSupply::Slow;
    Launch();
    RunFor(31);
    LeaveAndReturn();
    CloseAdAfter(0);
    EXPECT_FALSE(Ads().OpenAdBG->ActiveSelf());
}

TEST_F(FullScreenAdsTest, TheAdNetworkStandsInForTheMediationService) {
    Launch();
    // The unit names are changed after the launch, so what was loaded there is not found under the
    // new ones. Both requests must then be served by the other network, with one
    // AdFailedToShowIsNull event each.
    Ads().MaxInterestitialUnitID = Ads().MaxRewardedVideoUnitID = "never loaded";
    ASSERT_TRUE(ShowInterstitial());
    CloseAdAfter(0);
    Ads().MaxRewardedVideoUnitID = "nor this";
    ShowVideo();
    CloseAdAfter(3.1f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(Events(kAnalytics, "AdFailedToShowIsNull"), SizeIs(2));
    EXPECT_THAT(Events(kAnalytics, "ShowAdRequested"), SizeIs(0));
}

// The wait doubles from 2 seconds and stops growing at 64. The seven gaps add up to 190 seconds,
// so they fit into the 200 of the run, while an eighth would end at 254.
TEST_F(FullScreenAdsTest, FailedMediationLoadsBackOffUpToAMinute) {
    StandIns::Current().ads = AdSupply::None;
    std::vector<float> times;
    // The listener is added before the launch, or the first failure and with it the gap of 2 could
    // be missed.
    AdMediation::Current().Events(AdKind::Interstitial).loadFailed.Add([&](auto, auto) {
        times.push_back(Time::Now());
    });
    Launch();
    RunFor(200);
    std::vector<int> gaps;
    // The cast cuts off the fraction of a second by which a retry comes late, because it can only
    // happen on a frame.
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(int(times[i] - times[i - 1]));
    EXPECT_THAT(gaps, testing::ElementsAre(2, 4, 8, 16, 32, 64, 64));
}

TEST_F(FullScreenAdsTest, AnInterstitialInPlaceOfAVideoPaysOnlyWhenItWasShown) {
    Configure("Configs.Config.ShowInterInsteadOfRV", true);
    Launch();
    // Both interstitials pay on closing, which gives the 2 expected at the end. They come about a
    // second apart, so the usual interval between interstitials does not hold back one that
    // replaces a video.
    for (int i = 0; i < 2; ++i) {
        ShowVideo();
        EXPECT_EQ(Showing(), AdKind::Interstitial);
        CloseAdAfter(0);
        RunFor(1);
    }
    for (const AdSupply supply : {AdSupply::FailToDisplay, AdSupply::None}) {
        StandIns::Current().ads = supply;
        ShowVideo();
        RunFor(1);
    }
    EXPECT_EQ(rewards, 2);
}

// Watching for 3.1 seconds rewards, and leaving after 1 second fails. The third request does not
// wait for an ad to become available and fails within two frames, which makes one reward and two
// failures.
TEST_F(FullScreenAdsTest, ARewardedInterstitialEndsInOneOfItsTwoActions) {
    Launch();
    for (const float seconds : {3.1f, 1.f}) {
        ASSERT_TRUE(RunUntil([] { return Ads().isRewardedInterestitialAvailble(); }));
        Ads().showRVInter(kDefault, "Test", rewarded, failed);
        CloseAdAfter(seconds);
    }
    Ads().showRVInter(kDefault, "Test", rewarded, failed);
    Frames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 2);
}

TEST_F(FullScreenAdsTest, TheCountdownRunsWhilePausedAndNoCanvasTypeLosesTheCloseAction) {
    using enum Tavrion::Placeholders;
    // An interval of 0 removes the cooldown, so the requests below can follow one another and a
    // refusal must have another cause.
    Configure("Configs.Config.SDK_adTimerInter", 0);
    Configure("Menu.Inter.AdCanvasType", 9);
    Launch();
    Time::SetScale(0);
    InterAdsManager& manager = *InterAdsManager::Instance();
    // An unknown canvas type and a placement without an ad both run the action at once, which
    // gives 2 before any time has passed.
    manager.ShowInterestitial(Menu, "Unknown canvas", closed);
    manager.ShowInterestitial(Shop, "Switched off", closed);
    EXPECT_EQ(closes, 2);

    // The second request falls into the countdown of the first and is answered immediately, giving
    // 3. After 2.5 seconds the text shows 1, and at 2.5 + 0.7 = 3.2 the ad is up and can be
    // closed, giving 4. The time scale is 0 throughout, so the countdown must use real time.
    manager.ShowInterestitial(GamePlay, "Plain", closed);
    manager.ShowInterestitial(GamePlay, "During the countdown", closed);
    RunFor(2.5f);
    EXPECT_EQ(closes, 3);
    EXPECT_TRUE(UiInspector::ShowsText("Ads loading in 1..."));
    CloseAdAfter(0.7f);
    EXPECT_EQ(closes, 4);

    RunFor(1);
    manager.ShowInterestitial(AdBreak, "With a choice", closed);
    // A choice has no time limit: ten seconds without a tap show nothing, and the ad comes only
    // after the button.
    RunFor(10);
    EXPECT_FALSE(Showing());
    Tap("ShowAd");
    CloseAdAfter(0);
    EXPECT_EQ(closes, 5);
}

TEST_F(FullScreenAdsTest, AChoiceLeftStandingIsWithdrawnWithItsSceneAndTheNextInterstitialShows) {
    Configure("Configs.Config.SDK_adTimerInter", 0);
    Launch();
    InterAdsManager& manager = *InterAdsManager::Instance();
    manager.ShowInterestitial(Tavrion::Placeholders::AdBreak, "With a choice", closed);
    RunFor(3.5f);
    ASSERT_TRUE(UiInspector::FindButton("ShowAd"));
    // Also a choice whose countdown is still running when the scene goes.
    for (const float countdown : {3.5f, 1.f}) {
        // The first pass uses the choice already on screen, as 3.5 is not below 3. The second asks
        // for a new one and leaves the scene after 1 second, in the middle of its countdown.
        if (countdown < 3) manager.ShowInterestitial(Tavrion::Placeholders::AdBreak, "Counting", closed);
        RunFor(countdown);
        Scenes::Load("MainMenuScene");
        // Four seconds are longer than a whole countdown, so one that outlived its scene would
        // have put up its button by now.
        RunFor(4);
        EXPECT_FALSE(UiInspector::FindButton("ShowAd")) << countdown;
        EXPECT_FALSE(UiInspector::ShowsText("Choose an option:")) << countdown;
    }
    EXPECT_EQ(closes, 0) << "the actions of a scene that is gone stay unheard";
    manager.ShowInterestitial(kDefault, "Next", closed);
    EXPECT_EQ(Showing(), AdKind::Interstitial);
    CloseAdAfter(0);
    EXPECT_EQ(closes, 1);
}

TEST_F(FullScreenAdsTest, TheNoInternetDialogSlowsARunningGameButNeverSetsAPausedOneGoing) {
    struct Case {
        float found;
        std::optional<float> meanwhile; ///< What the game sets while the dialog is up.
        float during, after;
    };
    // While the dialog is up the speed is the lower of 0.1 and the one found: 1 becomes 0.1, but 0
    // and 0.05 stay. The retry restores the speed found, unless the game set its own meanwhile, as
    // in the third case, where 0 must remain.
    for (const Case& each :
         {Case{1, {}, 0.1f, 1}, Case{0, {}, 0, 0}, Case{1, 0.f, 0, 0}, Case{0.05f, {}, 0.05f, 0.05f}}) {
        device.network = Reachability::LocalNetwork;
        Restart();
        Launch();
        Ads().setEnableNoInternetCheck(true);
        device.network = Reachability::NotReachable;
        Time::SetScale(each.found);
        EXPECT_FALSE(ShowInterstitial());
        EXPECT_FALSE(ShowInterstitial()) << "a second request must not take the slowed speed for the one found";
        if (each.meanwhile) Time::SetScale(*each.meanwhile);
        EXPECT_FLOAT_EQ(Time::Scale(), each.during) << each.found;
        device.network = Reachability::LocalNetwork;
        Tap("retry");
        EXPECT_FALSE(UiInspector::FindButton("retry"));
        EXPECT_FLOAT_EQ(Time::Scale(), each.after) << each.found;
    }
}

// Writes down the calls it receives in order. Comparing the whole string checks the sequence and
// also that nothing else was called; audio comes last in every case and so has no trailing space.
struct Beneficiary final : Component, RewardLevel, RewardWallet, RewardMenu {
    std::string heard;

    void HideRevivePanel() override { heard += "revive "; }
    void ResumeAllAudio() override { heard += "audio"; }
    void AddRewardSilver(int amount) override { heard += fmt::format("{} ", amount); }
    void HideExitOfferPanel() override { heard += "offer "; }
    void Hear() { heard += "event "; }
};

TEST_F(FullScreenAdsTest, AVideoGrantsTheRewardOfItsPurpose) {
    using enum eRewardType;
    struct Case {
        eRewardType purpose;
        GameEvent<>* event;
        const char* heard;
    };
    // The first three purposes also hide the revive panel. The last two have no event and add 1000
    // silver instead.
    const Case cases[]{{OnPlayerDetection, &EventHandler::OnPlayerDetectionReward, "event revive audio"},
                       {OnLevelTimeUp, &EventHandler::OnLevelTimeUpReward, "event revive audio"},
                       {OnPlayerMovesUp, &EventHandler::OnPlayerMovesUpReward, "event revive audio"},
                       {OnLockPickHint, &EventHandler::OnLockPickReward, "event audio"},
                       {OnLevelComplete, &EventHandler::OnLevelCompleteReward, "event audio"},
                       {OnPerkRequirement, &EventHandler::OnPerkRequirementReward, "event audio"},
                       {OnExitOffer, nullptr, "1000 offer audio"},
                       {OnTrainingCash, nullptr, "1000 audio"}};
    Launch();
    for (const Case& each : cases) {
        // A new object for each case starts with an empty string. It is destroyed before the next
        // one, so it cannot answer in its place.
        Beneficiary& game = Object::Create("Game").Add<Beneficiary>();
        if (each.event) each.event->AddListener(game, &Beneficiary::Hear);
        DevGameConstants::REWARD_TYPE = each.purpose;
        RewardedVideoManger::instance->Show();
        CloseAdAfter(3.1f);
        EXPECT_EQ(game.heard, each.heard);
        game.Owner().Destroy();
        RunFor(1);
    }
}

// With a period of 2, calls come at 2 and 4 seconds of the first 4.5. Five seconds at scale 0 add
// none. The second registration passes true and is called once in 10 seconds, where false repeats,
// so the total is 3.
TEST_F(FullScreenAdsTest, AdBreaksRepeatInGameTimeUntilStopped) {
    Configure("Configs.Config.SDKAdBreakTimer", 2);
    Launch();
    Ads().setAdBreakCallBack(closed, false);
    RunFor(4.5f);
    Time::SetScale(0);
    RunFor(5);
    EXPECT_EQ(closes, 2);
    Time::SetScale(1);
    Ads().stopAdBreakLogic();
    Ads().setAdBreakCallBack(closed, true);
    RunFor(10);
    EXPECT_EQ(closes, 3);
}

} // namespace
} // namespace magpie
