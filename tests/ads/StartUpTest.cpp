/*
 * Takes the game from the splash scene to the main menu under good and bad conditions: consent
 * given, refused or ignored, silent or failing services, broken remote files and no network. A
 * restart stands for the next start by the same player, so stored answers and the session number
 * carry over from one run to the next. Remote files, services and device state are arranged before
 * the launch that is to meet them. Many checks are time limits, because a start must never wait
 * forever.
 */
#include "ads/AdsTest.h"
#include "ads/analytics/FirebaseManager.h"
#include "ads/common/PlaceholderReader.h"
#include "ads/hooks/RectangleHooks.h"
#include "ads/prompts/DailyNotification.h"
#include "content/ads/AdObjects.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiInspector.h"

#include <filesystem>

namespace magpie {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class StartUpTest : public AdsTest {
protected:
    // Returns as soon as the form is up. A false result has used up the whole time, so the
    // expected absence is checked over every frame of it.
    bool FormShows(float seconds = 1) {
        return RunUntil([] { return UiInspector::FindButton("AcceptConsent").has_value(); }, seconds);
    }
    /// The seconds from the splash to the main menu, with nobody touching anything.
    float UnattendedLaunch() {
        LoadSplash();
        EXPECT_TRUE(RunUntil(InMenu));
        // Returns the clock itself and not a difference, so it must be called on a fresh start.
        // Real time is used because dialogs and ads slow or stop game time.
        return Time::RealNow();
    }
};

// The first session shows no ad in the five seconds after the menu appears. The second shows one
// before the menu, which then waits for as long as the ad is open.
TEST_F(StartUpTest, AFirstStartIsQuickAfterConsentAndTheSecondHasALaunchAd) {
    LoadSplash();
    ASSERT_TRUE(FormShows());
    Tap("AcceptConsent");
    ASSERT_TRUE(RunUntil(InMenu, 1));
    EXPECT_FALSE(RunUntil([] { return Showing().has_value(); }, 5));
    EXPECT_TRUE(Ads().consentValue);
    EXPECT_EQ(Ads().SDKsessionNumber, 1);
    EXPECT_EQ(Events(kAnalytics, "SDKInfo").at(0)["Version"].String(), Ads().sdkVersion);

    // 36 hours are one and a half days, and the day count takes the whole ones: 1.
    Restart([&] { device.unixTime += 36 * DateTime::kHour; });
    LoadSplash();
    ASSERT_TRUE(RunUntil([] { return Showing() == AdKind::AppOpen; }, 2));
    EXPECT_FALSE(RunUntil(InMenu, 15)) << "the wait limit must not run under the ad";
    CloseAdAfter(0);
    ASSERT_TRUE(RunUntil(InMenu, 1));
    EXPECT_EQ(Ads().SDKsessionNumber, 2);
    EXPECT_EQ(Ads().UserDayPlayingTheGame, 1);
    EXPECT_TRUE(Ads().canShowInterBecauseOfTimeCheck());

    // The ad was paid during the start, but its report to attribution is held back and goes out
    // within the next 11 seconds.
    EXPECT_THAT(Events(kAttribution, "ad_revenue_report"), IsEmpty());
    RunFor(11);
    EXPECT_THAT(Events(kAttribution, "ad_revenue_report"), SizeIs(1));
    EXPECT_THAT(Events(kAnalytics, "OpenAdShown"), SizeIs(1));
}

TEST_F(StartUpTest, ARefusalIsKeptAndNothingIsStoredForAnalytics) {
    LoadSplash();
    ASSERT_TRUE(FormShows());
    Tap("DeclineConsent");
    ASSERT_TRUE(RunUntil(InMenu, 1));
    RunFor(2);
    // The empty name selects all events, so a single one sent after the refusal would fail this.
    EXPECT_THAT(Events(kAnalytics, ""), IsEmpty());

    Restart();
    LoadSplash();
    EXPECT_FALSE(FormShows());
    EXPECT_FALSE(Ads().consentValue);

    // The third start has no network, so the refusal must come from what was stored and not from
    // the consent service.
    device.network = Reachability::NotReachable;
    Restart();
    Launch();
    EXPECT_FALSE(Ads().consentValue);
}

TEST_F(StartUpTest, AFirstStartAsksAboutTrackingOnceTheFormIsDoneAndHandsTheAnswerOn) {
    const auto asked = [this](float seconds) {
        return RunUntil([] { return UiInspector::FindButton("OKClicked").has_value(); }, seconds);
    };
    Screen::SetSize({720, 1280});
    LoadSplash();
    ASSERT_TRUE(FormShows());
    // This waits the full two seconds with the form still open. The prompt may come only once the
    // form has been answered.
    EXPECT_FALSE(asked(2)) << "the prompt stood over the consent form";
    Tap("AcceptConsent");
    ASSERT_TRUE(asked(1));
    EXPECT_TRUE(Object::Find("Portrait") && !Object::Find("Landscape")) << "an upright window has the upright layout";
    Tap("OKClicked");
    ASSERT_TRUE(RunUntil([] { return UiInspector::FindButton("AuthorizationTrackingReceived:3").has_value(); }, 1));
    // The button carries the status in its name, and the same 3 must turn up in the log.
    Tap("AuthorizationTrackingReceived:3");
    RunFor(1);
    EXPECT_EQ(Logged("Tracking status 3"), 1);
    EXPECT_FALSE(UiInspector::FindButton("AuthorizationTrackingReceived:3"));
    ASSERT_TRUE(RunUntil(InMenu, 1));

    Restart();
    LoadSplash();
    // A second start has a launch ad, which has to be closed before the menu appears. Only then
    // can the missing prompt be judged.
    ASSERT_TRUE(RunUntil([] { return Showing() == AdKind::AppOpen; }, 2));
    CloseAdAfter(0);
    ASSERT_TRUE(RunUntil(InMenu, 1));
    EXPECT_FALSE(asked(3)) << "only the first start asks";
}

TEST_F(StartUpTest, AnIgnoredFormGivesWayAndComesBackNextTime) {
    // With nobody answering, the form must give way within 21 seconds. No consent is recorded, so
    // the next start asks again.
    EXPECT_LT(UnattendedLaunch(), 21);
    EXPECT_FALSE(Ads().consentValue);
    Restart();
    LoadSplash();
    EXPECT_TRUE(FormShows());
}

TEST_F(StartUpTest, EveryBadDayEndsAtTheMainMenu) {
    struct Case {
        Action arrange;
        const char* logged;
        float seconds;
    };
    // This holds the function and not its result, so each call gets the services current at that
    // moment. The cases run after a restart, and a reference taken here would be out of date.
    const auto standIns = StandIns::Current;
    const Case cases[]{
        {[&] { standIns().consent = ServiceHealth::Silent, standIns().ads = AdSupply::None; },
         "Consent Fail Safe Applied.", 6.5f},
        {[&] { standIns().consent = ServiceHealth::Failing, standIns().ads = AdSupply::None; },
         "Error in OnConsentInfoUpdated", 1.5f},
        {[&] { standIns().analytics = ServiceHealth::Silent, standIns().ads = AdSupply::None; },
         "from Call from Timer Logic", 6.5f},
        {[&] { standIns().analytics = ServiceHealth::Failing, standIns().ads = AdSupply::None; },
         "Could not resolve all", 1.5f},
        {[&] { standIns().ads = AdSupply::Slow; }, "MainMenu from MaxWaitToSwitchScenes", 5},
        {[&] { standIns().ads = AdSupply::FailToDisplay; }, "MainMenu from OnAdFullScreenContentFailed", 1.5f},
        {[&] { Configure("OpenAds.OpenAd.Network", 1), standIns().ads = AdSupply::None; },
         "MainMenu from onOpenAdFailed", 1.5f},
        {[&] { device.network = Reachability::NotReachable; }, "MainMenu from FailSafeAppOpenAd", 0.5f}};
    // This launch uses up the first start. Otherwise the consent form would wait for an answer in
    // the first case and break its time limit.
    Launch();
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.logged);
        Restart();
        // The fault is arranged between restart and splash, so the restart cannot undo it and the
        // start meets it from the beginning.
        bad.arrange();
        EXPECT_LT(UnattendedLaunch(), bad.seconds);
        EXPECT_GT(Logged(bad.logged), 0);
        // An ad that comes too late for the start must not break into the menu, so another 15
        // seconds are watched.
        EXPECT_FALSE(RunUntil([] { return Showing().has_value(); }, 15)) << "a late launch ad";
    }
}

TEST_F(StartUpTest, AGarbageRemoteFileLeavesTheShippedValues) {
    // The contents are nothing at all, unreadable bytes, a list, a bare number, and an object with
    // the right names but the wrong types. The interval must stay at the shipped 60 and rewarded
    // videos must still load.
    for (const char* garbage : {"", "\xFF\x01{{", "[1, 2]", "7", R"({"AdsConfig": 3, "LTVjson_Android": []})"}) {
        Restart();
        WriteRemoteFile(garbage);
        Launch();
        EXPECT_EQ(Ads().adTimerInter, 60) << garbage;
        EXPECT_TRUE(Ads().isRewardedVideoAvailable(kDefault, false)) << garbage;
    }
}

TEST_F(StartUpTest, ARemoteFileThatSaysNothingOrIsNoFileIsIgnoredWithALine) {
    const std::string path = Application::DataPath("services/remote-config.json");
    const std::pair<const char*, Action> cases[] = {
        {"null", [this] { WriteRemoteFile("null"); }},
        {"a folder", [&path] { std::filesystem::create_directories(path); }},
    };
    for (const auto& [what, arrange] : cases) {
        Restart();
        // Whatever the previous case left is removed first, since a file cannot be written where a
        // folder stands. The same call after the loop keeps the folder from reaching later tests.
        std::filesystem::remove_all(path);
        arrange();
        // The log may already hold this line from the case before, so the count must grow and not
        // just be above zero.
        const int before = Logged("The remote configuration is ignored");
        Launch();
        EXPECT_GT(Logged("The remote configuration is ignored"), before) << what;
        EXPECT_EQ(Ads().adTimerInter, 60) << what;
    }
    std::filesystem::remove_all(path);
}

TEST_F(StartUpTest, OneMalformedRemoteValueSparesTheOthers) {
    Configure("Configs.Config.SDK_adTimerInter", 7);
    SetRemote("notifications", "{oops");
    // One wrong value spoils its whole block: the valid 9 next to the text is not taken either,
    // and the shipped 0.035132 stays. The interval of 7 comes from another value and is kept.
    SetRemote("LTVjson_Android", R"({"ltvjson": {"AdLTV_OneDay_Top10Percent": 9, "AdLTV_OneDay_Top50Percent": "x"}})");
    Launch();
    // Each start of the analytics reads the remote values afresh; a first start's tracking answer starts them again.
    EXPECT_EQ(Logged("is malformed and is ignored"), 2 * Logged("Call Sent to Initialize Firebase Method"));
    EXPECT_EQ(Ads().adTimerInter, 7);
    EXPECT_FLOAT_EQ(float(FirebaseManager::Instance().LtvDay1Top10), 0.035132f);
    EXPECT_FALSE(Prefs::Has("NotificationScheduledOnce"));

    // A network given as text makes the ad configuration malformed, so the interval falls from 7
    // back to 60. The notifications are valid now and are read on their own.
    Configure("Shop.Inter.Network", "two");
    SetRemote("notifications", R"({"notifications": [{"NotificationText": "Come back", "NotificationTime": 24}]})");
    for (int start = 0; start < 2; ++start) {
        Restart();
        Launch();
        EXPECT_EQ(Ads().adTimerInter, 60);
        EXPECT_THAT(DailyNotification::Required().wrapper.notifications, SizeIs(1));
    }
    // The second start finds the notification already scheduled and does not log it again.
    EXPECT_EQ(Logged("with Text Come back and Delay 24Hours"), 1);
}

TEST_F(StartUpTest, RemoteValuesFallBackToDefaultsAndThenToTheCallers) {
    SetRemote("Var1", 20);
    SetRemote("Hard", true);
    LoadSplash();
    // The remote values have not arrived at the splash, so the caller's own default comes back.
    EXPECT_EQ(Ads().getRemoteLong("Var1", -1), -1);
    Restart();
    Launch();
    EXPECT_EQ(Ads().getRemoteLong("Var1", -1), 20);
    // Var2 was not set remotely and comes from the shipped defaults, ahead of the caller's -1.
    // Hard is a bool and is not turned into a number, so asking for a long gives the caller's -1.
    EXPECT_EQ(Ads().getValueDouble("Var2", -1), 3);
    EXPECT_TRUE(Ads().getRemoteValuebool("Hard", false));
    EXPECT_EQ(Ads().getRemoteLong("Hard", -1), -1);
}

TEST_F(StartUpTest, TheNoInternetDialogHoldsTheGameUntilARetrySucceeds) {
    Prefs::SetInt("EnableNoInternetCheck", 1);
    device.network = Reachability::NotReachable;
    Launch();
    // The dialog slows the game to 0.1 of its speed. The first retry is still offline and points
    // to the network settings, and the second one restores the speed.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    Tap("retry");
    EXPECT_TRUE(UiInspector::ShowsText("network settings"));

    device.network = Reachability::LocalNetwork;
    Tap("retry");
    // The services could not start offline, so they get ten seconds to do it now. Analytics,
    // videos and banners must all work without another launch.
    RunFor(10);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(FirebaseManager::Instance().isFirebaseOkToUse());
    EXPECT_TRUE(Ads().isRewardedVideoAvailable(kDefault, false));
    Ads().ShowStoredBanner();
    RunFor(1);
    EXPECT_EQ(Banners(), 1);
}

TEST_F(StartUpTest, ASceneStartedAloneHasAdsButNoFormAndNoLaunchAd) {
    settings.scenes.push_back({"Alone", [] {
                                   Object::Create("Panel").Add<ReactHAndler>();
                                   // Called twice on purpose: the second call must find the
                                   // existing ads object, so that one component remains.
                                   content::EnsureAds();
                                   content::EnsureAds();
                               }});
    // Session 5 would allow a launch ad, so its absence here comes from starting without the
    // splash.
    Prefs::SetInt("SDKsessionNumber", 5);
    Restart();
    Scenes::Load("Alone");
    EXPECT_FALSE(RunUntil([] { return Showing() || UiInspector::FindButton("AcceptConsent"); }, 5));
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Scenes::ActiveName(), "Alone");
    EXPECT_THAT(Object::FindComponents<Tavrion>(), SizeIs(1));
    EXPECT_EQ(Banners(), 1);
    EXPECT_TRUE(Ads().isRewardedVideoAvailable(kDefault, false));
}

TEST_F(StartUpTest, AnUpdatePausesOpenAdsWhileItRuns) {
    StandIns::Current().updateAvailable = true;
    Launch();
    EXPECT_TRUE(Ads().isOpenAdsPaused());
    // The update is over within ten seconds, and app-open ads must be released again.
    RunFor(10);
    EXPECT_FALSE(Ads().isOpenAdsPaused());
}

TEST_F(StartUpTest, ThePlacementsFallBackToDefaultAndFailOverWidensTheSummary) {
    PlaceholderReader& reader = PlaceholderReader::Instance();
    // Nothing has been read yet, so even the default placement is null, and callers must be ready
    // for that.
    EXPECT_EQ(reader.getPlceHolderObj(kDefault), nullptr);
    const std::string entry = R"("Default": {"Name": "D", "Inter": {"Network": 1}, "RV": {"Network": 1}})";
    reader.setRemoteJson("{" + entry + "}");
    // Shop has no entry of its own and gets the default one. The lookup by text gives null here.
    EXPECT_EQ(reader.getPlceHolderObj(Tavrion::Placeholders::Shop)->Name, "D");
    EXPECT_EQ(reader.getPlceHolderObj("Default"), nullptr);
    EXPECT_TRUE(reader.isMaxEnabled && reader.areInterMax);
    EXPECT_FALSE(reader.isAdmobEnabled || reader.areRewardedMax);

    // The placements still name network 1 alone. The failover switch by itself makes the summary
    // count the second network for interstitials.
    reader.setRemoteJson("{" + entry + R"(, "Configs": {"Config": {"ShowAdmobOnMaxFailOver": true}}})");
    EXPECT_TRUE(reader.isAdmobEnabled && reader.areInterAdmob);
    EXPECT_FALSE(reader.areRewardedAdmob);

    // 2 + 47 = 49 characters are too few: the text is ignored and the old placements stay. With 50
    // it is read, and an empty object replaces them all.
    reader.setRemoteJson("{}" + std::string(47, ' '));
    EXPECT_NE(reader.getPlceHolderObj(kDefault), nullptr);
    reader.setRemoteJson("{}" + std::string(48, ' '));
    EXPECT_EQ(reader.getPlceHolderObj(kDefault), nullptr);
}

} // namespace
} // namespace magpie
