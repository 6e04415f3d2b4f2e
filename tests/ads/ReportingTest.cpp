/*
 * Plays through ads, levels, ratings and links, and compares what reaches the analytics, second
 * analytics and attribution services. Events are picked by service and name and checked by count
 * or by their exact JSON, so parameter order and number types matter as well. Most tests launch
 * first and then let frames or seconds pass, since some events are sent late or held back until
 * attribution is ready.
 */
#include "ads/AdsTest.h"
#include "ads/analytics/AppsflyerLogs.h"
#include "ads/analytics/FirebaseManager.h"
#include "ads/analytics/Tavrion_AppsFlyer.h"
#include "ads/hooks/AdsAnalyticsManager.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiInspector.h"
#include "services/SecondAnalytics.h"

namespace magpie {
namespace {

using namespace reporting;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ReportingTest : public AdsTest {
protected:
    // Watches long enough to complete the video, then waits a second so that its reward and events
    // are through before the next step.
    void WatchVideo(Tavrion::Placeholders placement) {
        Ads().showRewardedVideoAds(placement, "Revive", {});
        CloseAdAfter(3.1f);
        RunFor(1);
    }
};

TEST_F(ReportingTest, APlayedLevelLeavesItsEventsInAllThreeFiles) {
    // Sent before the launch, this event must still arrive with its environment.
    SecondAnalytics::Current().LogProgression(ProgressionType::Started, "StealthMode2", "1");
    Launch();
    Ads().logLevelProgression(LevelStatus::LevelStart, LevelType::Boss, 4, LevelFailReason::NotApplicable);
    Ads().ShowInterestitial(kDefault, "Pause");
    CloseAdAfter(0);
    WatchVideo(kDefault);
    // Two ads have been paid so far, one interstitial and one video. The AdsWatched event comes
    // with the third, and carries the sum 0.008 + 0.015 + 0.015 = 0.038.
    EXPECT_THAT(Events(kAnalytics, "AdsWatched_"), IsEmpty());
    WatchVideo(Placeholders::Revive);
    Ads().logLevelProgression(LevelStatus::LevelComplete, LevelType::Boss, 4, LevelFailReason::NotApplicable);
    AppsflyerLogs::LevelCompleteStealth(4);

    const auto paid = Events(kAnalytics, "AdPaid");
    ASSERT_THAT(paid, SizeIs(3));
    EXPECT_EQ(paid[0].Dump(),
              R"({"Placeholder":"Default","SubPlaceholder":"Pause","LevelNo":4,"AdSource":"House","AdPlatform":"Max",)"
              R"("AdUnitName":"mediation/interstitial","Currency":"USD","value":0.008,"LevelType":"Boss",)"
              R"("AdFormat":"Interestitial","CurrentDay":"0"})");
    EXPECT_EQ(paid[2]["AdPlatform"].String(), "Admob");
    // The revenue was a float before it was widened. The expected value takes the same way,
    // because the double 0.015 differs from it in the last digits.
    EXPECT_EQ(paid[2]["value"].Double(), double{0.015f});
    EXPECT_THAT(Events(kAnalytics, "ad_impression"), SizeIs(2));
    EXPECT_NEAR(Events(kAnalytics, "AdsWatched_3").at(0)["value"].Double(), 0.038, 1e-6);

    const Json complete = Events(kSecond, "LevelComplete").at(0);
    // The counts are sent as text and cover the ads watched since the level started.
    EXPECT_EQ(complete["InterWatched"].String(), "1");
    EXPECT_EQ(complete["RVWatched"].String(), "2");
    EXPECT_EQ(Events(kSecond, "progression").at(0)["environment"].String(), "StealthMode2");

    EXPECT_THAT(Events(kAttribution, "ad_revenue_report"), SizeIs(3));
    EXPECT_THAT(Events(kAttribution, "af_ad_view"), SizeIs(3));
    EXPECT_THAT(Events(kAttribution, "af_level_achieved_Boss_4"), SizeIs(1));
    EXPECT_EQ(Events(kAttribution, "af_level_achieved_Stealth_Level_4").at(0)["af_level"].String(), "4");
}

TEST_F(ReportingTest, SamplingMovesRevenueToTheCustomEventButKeepsThePaidEvent) {
    Configure("Configs.Config.RevenueSamplingEnabled", true);
    // With a rate of 0 no revenue goes out as ad_impression. The paid event remains, and
    // attribution gets ad_revenue with the amount as text with ten decimals.
    Configure("Configs.Config.RevenueSamplingRate", 0);
    Launch();
    WatchVideo(kDefault);
    EXPECT_THAT(Events(kAnalytics, "ad_impression"), IsEmpty());
    EXPECT_THAT(Events(kAnalytics, "AdPaid"), SizeIs(1));
    EXPECT_EQ(Events(kAttribution, "ad_revenue").at(0).Dump(),
              R"({"af_revenue":"0.0150000000","af_currency":"USD","ad_network":"House","ad_format":"RewardedVideo"})");
}

TEST_F(ReportingTest, EventsBufferedAfterThePushAreSentOnceAttributionIsReady) {
    Launch();
    // Eleven seconds take the test past the first sending of held events. Clearing the flag
    // afterwards shows that a later event is held back too, and goes out once when the flag
    // returns.
    RunFor(11);
    Tavrion_AppsFlyer::Instance().isAppsFlyerInitialized = false;
    Ads().ShowStoredBanner();
    RunFor(1);
    EXPECT_THAT(Events(kAnalytics, "ShowAdRequested"), IsEmpty());
    Tavrion_AppsFlyer::Instance().isAppsFlyerInitialized = true;
    RunFor(1);
    EXPECT_THAT(Events(kAnalytics, "ShowAdRequested"), SizeIs(1));
}

TEST_F(ReportingTest, EveryPaidAdOfAFrameAddsToTheSumAndEachThresholdFiresOnce) {
    // The stored 0.003 grows to 0.008 with the banner and to 0.014 with the second ad. The banner
    // crosses two thresholds and the other ad one, hence the order Banner, Banner, MedRect.
    Prefs::SetFloat("userLevelLTV", 0.003f);
    Launch();
    // Both amounts arrive before a frame has run, so the second must add to the first and not
    // replace it.
    Ads().updateUserLevelLTV(0.005, "Banner");
    Ads().updateUserLevelLTV(0.006, "MedRect");
    Frames(2);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("userLevelLTV"), 0.014f);
    std::vector<std::string> formats;
    for (const Json& event : Events(kAnalytics, "AdLTV_OneDay_")) formats.push_back(event["Format"].String());
    EXPECT_THAT(formats, ElementsAre("Banner", "Banner", "MedRect"));
    EXPECT_THAT(Events(kAnalytics, "AdLTV_OneDay_Top50Percent"), IsEmpty());
}

TEST_F(ReportingTest, TheTimeOfDayWindowsKeepTheirNames) {
    Launch();
    // The names are pinned exactly as they are sent, since a changed name would start a new event
    // in the reports. Hours 0 and 10 share one name, as do 12 and 23.
    const std::pair<int, const char*> windows[]{{0, "10_01_PM"},  {3, "01_04_AM"},  {9, "07_10_AM"}, {10, "10_01_PM"},
                                                {12, "10_01_AM"}, {14, "01_04_PM"}, {23, "10_01_AM"}};
    for (const auto& [hour, window] : windows) {
        const std::string name = std::string{"TimeOfTheDay_GameStart_"} + window;
        // Because names repeat, the test looks for one event more than before and not for a total
        // of one.
        const std::size_t before = Events(kAnalytics, name).size();
        device.unixTime = DateTime(2026, 3, 11, hour).SecondsSince1970();
        Ads().LogGameStartTimeOfTheDay();
        EXPECT_THAT(Events(kAnalytics, name), SizeIs(before + 1)) << hour;
    }
}

TEST_F(ReportingTest, ParametersAreReducedToWhatTheServiceKnows) {
    Launch();
    // A bool becomes 1 and an empty value the text null, while numbers and text pass unchanged. A
    // parameter whose text is empty is left out, so the second event has none.
    FirebaseManager::Instance().logEventWithParameter("Mixed", {{"a", true}, {"b", 1.5}, {"c", {}}, {"d", "x"}});
    Ads().logEventWithStringValueParameter("Bare", "name", "");
    EXPECT_EQ(Events(kAnalytics, "Mixed").at(0).Dump(), R"({"a":1,"b":1.5,"c":"null","d":"x"})");
    EXPECT_EQ(Events(kAnalytics, "Bare").at(0).Dump(), "{}");
}

TEST_F(ReportingTest, OnlyAGoodRatingLeadsToTheStoreAndNobodyIsAskedTwice) {
    Launch();
    // A request with 2 is turned down, and the same request with 3 opens the dialog.
    EXPECT_FALSE(Ads().ShowRateUsDialog(2));
    for (const auto& [stars, event] : {std::pair{0, ""}, {3, "BadRatingGiven"}, {4, "GoodRatingGiven"}}) {
        // The stored answer is cleared so that the dialog opens again, as a rating given in one
        // pass would block the next.
        Ads().setUserReviewValue(0);
        ASSERT_TRUE(Ads().ShowRateUsDialog(3));
        if (stars > 0) Tap(fmt::format("onRateClicked:{}", stars));
        Tap("closeButtonPressed");
        Frames(2);
        // The stored value is 1 for any rating, not the number of stars. Closing without a choice
        // leaves 0, so the player may be asked again.
        EXPECT_EQ(Ads().getUserReviewValue(), stars > 0);
        EXPECT_EQ(UiInspector::FindButton("CloseReview").has_value(), stars == 4);
        // Without stars there is no event name, and an empty name would select all events.
        if (stars > 0) {
            EXPECT_THAT(Events(kAnalytics, event), SizeIs(1));
        }
    }
    Tap("CloseReview");
    RunFor(1);
    // Three and four stars both count as rated, which makes 2, but the store review was opened for
    // the four stars alone.
    EXPECT_THAT(Events(kAnalytics, "UserRatedInGame"), SizeIs(2));
    EXPECT_THAT(Events(kAnalytics, "inAppReviewDialogShown"), SizeIs(1));
    EXPECT_FALSE(Ads().ShowRateUsDialog(3));
}

TEST_F(ReportingTest, ThePlainReviewRequestWorksUprightAndReportsAFailedStore) {
    Configure("Configs.Config.ReviewDialogType", 2);
    // The window is made upright before the launch, and the portrait layout must be the only one
    // created.
    Screen::SetSize({720, 1280});
    Launch();
    Ads().ShowRateUsDialog(3);
    EXPECT_TRUE(Object::Find("Portrait") && !Object::Find("Landscape"));
    Tap("closePanel");
    Ads().ShowRateUsDialog(3);
    // The store fails only from here on, after the dialog was first closed and then opened again.
    // One cancelled rating and one failed review are therefore expected.
    StandIns::Current().storeFails = true;
    Tap("onReviewClicked");
    RunFor(1);
    EXPECT_THAT(Events(kAnalytics, "UserCancelledRating"), SizeIs(1));
    EXPECT_THAT(Events(kAnalytics, "inAppReviewDialogFailed"), SizeIs(1));
}

TEST_F(ReportingTest, LinksAreBuiltForTheStoreAndTheMailIsEscaped) {
    Launch();
    AdsAnalyticsManager& links = *AdsAnalyticsManager::instance;
    EXPECT_EQ(links.GetRateLink(), "https://store.example/apps/details?id=example.magpie&hl=en");
    const std::string moreApps = links.GetMoreAppsLink();
    // For this platform the rate link is empty, while the link to more apps stays what it was.
    links.storePlatform = StorePlatform::IOS;
    links.storeName = StoreAccount::Family;
    EXPECT_EQ(links.GetRateLink(), "");
    EXPECT_EQ(links.GetMoreAppsLink(), moreApps);

    links.SendEmail();
    // Slashes, spaces and line breaks must be escaped, or the mail program would cut the subject
    // or body short. Only the beginning is compared, as the body goes on after it.
    EXPECT_THAT(device.openedLinks,
                ElementsAre(testing::StartsWith("mailto:feedback@magpie.example?subject=FEEDBACK%2FSUGGESTION%20-%20"
                                                "Magpie%20Games&body=Please%20Enter%20your%20message%20here%0A")));
}

} // namespace
} // namespace magpie
