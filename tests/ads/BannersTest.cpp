/*
 * Checks when banners and rectangles appear, go away, get reloaded and are reported. The
 * parameterized tests run the same steps on two networks, and the last test covers the handover
 * from one network to the other. Most of them launch the game, change what is shown or supplied,
 * let time run and count the banners on screen.
 */
#include "ads/AdsTest.h"
#include "ads/hooks/RectangleHooks.h"

namespace magpie {
namespace {

using testing::SizeIs;

/// With all banners on the network whose code is the parameter.
class BannersTest : public AdsTest, public testing::WithParamInterface<int> {
protected:
    // Done in the constructor so that the file is written before any test body launches the game
    // and fetches it.
    BannersTest() {
        for (const char* record : {"SimpleBanner", "DoubleBanners", "MedRect"})
            Configure(fmt::format("BannerAds.{}.Network", record), GetParam());
    }

    static void Show(bool atTop = true) {
        Ads().ShowBanner(kDefault, "", AdSize::Banner, atTop ? AdPosition::Top : AdPosition::Bottom,
                         atTop ? MediationPosition::TopCenter : MediationPosition::BottomCenter, true);
    }
    // Asks for three views in three places, so a full success counts 3 in Banners().
    static void ShowAll() {
        Show();
        Ads().showSecondBanner(AdSize::Banner, AdPosition::BottomLeft, MediationPosition::BottomLeft);
        Ads().showBigBanner(kDefault, " ", AdPosition::BottomRight, MediationPosition::BottomRight);
    }
    static void HideAll() {
        Ads().hideBanner();
        Ads().hideSecondBanner();
        Ads().hideBigBanner();
    }
    // The second gives pending loads the time to finish, so a count of 0 means that nothing came,
    // not that it is still on its way.
    int BannersSoon() {
        RunFor(1);
        return Banners();
    }
};
// Each TEST_P below runs twice, once with network code 1 and once with 2.
INSTANTIATE_TEST_SUITE_P(Networks, BannersTest, testing::Values(1, 2));

TEST_P(BannersTest, AHideWinsWhetherItComesBeforeOrAfterTheLoad) {
    Launch();
    ShowAll();
    // Here the loads have had no time to finish, so the hide must also hold back banners that
    // arrive after it.
    HideAll();
    EXPECT_EQ(BannersSoon(), 0);
    EXPECT_FALSE(Ads().bannerBeingShown);
    ShowAll();
    EXPECT_EQ(BannersSoon(), 3);
    HideAll();
    // Counted with no frame in between: hiding a loaded banner takes effect at once.
    EXPECT_EQ(Banners(), 0);
}

TEST_P(BannersTest, AViewIsReusedOnlyInTheSamePlace) {
    Launch();
    for (const bool atTop : {true, true, false}) {
        Show(atTop);
        EXPECT_EQ(BannersSoon(), 1);
        Ads().hideBanner();
    }
    // Three shows, but two reports: the first top banner is loaded, the second show reuses it, and
    // the move to the bottom needs a new view.
    EXPECT_THAT(Events(kAnalytics, "BannerShown"), SizeIs(2));
}

TEST_P(BannersTest, ABannerAskedForTooEarlyComesWhenTheNetworkHasStarted) {
    // With the answer stored, no consent form holds up the start. Launch() is avoided because its
    // extra second would give the network time to start.
    Prefs::SetInt("ConsentFormAnswer", 1);
    LoadSplash();
    ASSERT_TRUE(RunUntil(InMenu));
    Show();
    EXPECT_TRUE(Ads().bannerCalledBeforeInit);
    EXPECT_EQ(BannersSoon(), 1);
}

TEST_P(BannersTest, AFailedLoadIsTriedAgainByTheNextShow) {
    Launch();
    StandIns::Current().ads = AdSupply::None;
    ShowAll();
    EXPECT_EQ(BannersSoon(), 0);
    StandIns::Current().ads = AdSupply::Fill;
    ShowAll();
    EXPECT_EQ(BannersSoon(), 3);
}

TEST_P(BannersTest, AClickIsReportedAndPausesOpenAds) {
    Launch();
    Show();
    RunFor(1);
    // The point has to fall on the banner for the tap to count as a click.
    TapAt({640, 28});
    EXPECT_THAT(Events(kAnalytics, "AdClick"), SizeIs(1));
    EXPECT_TRUE(Ads().isOpenAdsPaused());
}

TEST_P(BannersTest, RevenueKeptFromTheStandardReportGoesAsACustomEvent) {
    Configure("Configs.Config.LogBannerDataToMMP", false);
    Launch();
    Show();
    RunFor(1);
    // The prefix would match a standard "ad_revenue_report" as well, so a single event also proves
    // that none was sent beside the custom one. The field af_revenue tells which of the two it is.
    const auto events = Events(kAttribution, "ad_revenue");
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(events[0]["af_revenue"].String(), "0.0002000000");
    EXPECT_THAT(Events(kAnalytics, "AdPaid"), SizeIs(0));
}

TEST_P(BannersTest, ALoadingScreenKeepsItsRectangleForAWhile) {
    Launch();
    Object& screen = Object::Create("Loading").Add<LoadingAd>().Owner();
    // The rectangle is still there at 4.4 seconds and gone one second later, so its time must end
    // between 4.4 and 5.4. The screen switches itself off too.
    RunFor(4.4f);
    EXPECT_EQ(Banners(), 1);
    EXPECT_EQ(BannersSoon(), 0);
    EXPECT_FALSE(screen.ActiveSelf());
}

TEST_P(BannersTest, APanelsRectangleGoesWithThePanel) {
    Launch();
    const std::vector<std::pair<const char*, std::function<void(Object&)>>> hooks{
        {"ReactHAndler", [](Object& panel) { panel.Add<ReactHAndler>(); }},
        {"ShowHideRect", [](Object& panel) { panel.Add<ShowHideRect>(); }},
        {"Ads_Handler", [](Object& panel) { panel.Add<Ads_Handler>(); }},
        {"OnEventAd", [](Object& panel) { panel.Add<OnEventAd>(); }},
    };
    // Every hook is tried on a panel of its own, destroyed before the next, so each count starts
    // from no rectangle.
    for (const auto& [name, hook] : hooks) {
        Object& panel = Object::Create(name);
        hook(panel);
        EXPECT_EQ(BannersSoon(), 1) << name;
        panel.SetActive(false);
        EXPECT_EQ(BannersSoon(), 0) << name << " left its rectangle over what came after the panel";
        panel.Destroy();
    }
}

TEST_F(AdsTest, TheAdNetworkStandsInForMediatedBannersThatFailToLoad) {
    Configure("BannerAds.SimpleBanner.Network", 1);
    Launch();
    // Counts the earlier failures first, because the event file keeps them. Supply returns as soon
    // as a new failure is logged, so that the replacement load can be filled.
    const auto failThenFill = [&] {
        StandIns::Current().ads = AdSupply::None;
        const std::size_t failures = Events(kAnalytics, "AdFailedToShow").size();
        RunUntil([&] { return Events(kAnalytics, "AdFailedToShow").size() > failures; });
        StandIns::Current().ads = AdSupply::Fill;
        RunFor(1);
    };
    // Leaves the rectangle hidden for the first half, where only the simple banner is expected.
    Ads().hideBigBanner();
    Ads().ShowStoredBanner();
    failThenFill();
    EXPECT_EQ(Banners(), 1) << "a hidden rectangle is no reason to go without the banner";
    Ads().showBigBanner(kDefault, " ", AdPosition::BottomRight, MediationPosition::BottomRight);
    failThenFill();
    // With the rectangle asked for as well, both have to come back after the failure: one banner
    // and one rectangle.
    EXPECT_EQ(Banners(), 2);
}

} // namespace
} // namespace magpie
