/*
 * Checks how free memory, frame rate and battery charge decide the quality level, and what the
 * level does to shadows, resolution, ads and events. Some tests drive an adjuster of their own
 * with its checks switched on, others the one set up by a normal launch. The device readings are
 * changed between frames and take effect at the next rating.
 */
#include "engine/render/Quality.h"
#include "ads/AdsTest.h"
#include "ads/common/QualityAdjuster.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Screen.h"

namespace magpie {
namespace {

using enum DeviceQualityLevel;

class QualityTest : public AdsTest {
protected:
    /// One with the class's own thresholds, apart from the ad objects.
    QualityAdjuster& Adjuster() {
        QualityAdjuster& adjuster = Object::Create("Quality").Add<QualityAdjuster>();
        // Both switches are set before the first frame, so the component already finds them on
        // when it starts.
        adjuster.EnableQualityAdjuster = adjuster.ChangeResolution = true;
        Frames();
        return adjuster;
    }
};

TEST_F(QualityTest, TheLevelOnlyEverFalls) {
    QualityAdjuster& adjuster = Adjuster();
    // 1000 megabytes is still Medium and 999 is Low, so the limit itself belongs to the better
    // level. Going back to 2500 or 900 does not raise the level again.
    const std::pair<int, DeviceQualityLevel> steps[]{{2500, High}, {4000, High}, {1000, Medium}, {999, Low},
                                                     {2500, Low},  {400, Poor},  {900, Poor}};
    for (const auto& [megabytes, level] : steps) {
        device.memory.availableMegabytes = megabytes;
        adjuster.AdjustQualitySettings("Test");
        EXPECT_EQ(adjuster.getDeviceQuality(), level) << megabytes;
        EXPECT_EQ(Quality::Settings().shadows, level > Low);
    }
}

TEST_F(QualityTest, ALowFrameRateLowersTheLevelAndAVeryLowOneHalvesTheResolution) {
    // Over 46 seconds both rates end at Low, but 25 frames per second keeps the height of 720
    // while 24 halves it to 360.
    for (const auto& [framesPerSecond, height] : {std::pair{25, 720}, {24, 360}}) {
        Restart();
        QualityAdjuster& adjuster = Adjuster();
        adjuster.KeepCheckingQuality = true;
        while (Time::Now() < 46) engine->Frame(1.f / float(framesPerSecond));
        EXPECT_EQ(adjuster.getDeviceQuality(), Low);
        EXPECT_EQ(Quality::Resolution().y, height);
    }
}

TEST_F(QualityTest, ALowBatterySuspendsTheRatings) {
    QualityAdjuster& adjuster = Adjuster();
    adjuster.KeepCheckingQuality = true;
    device.battery = {BatteryStatus::Discharging, 0.15f};
    // The low battery is noticed during this second, before memory drops. The shortage of 400
    // megabytes then counts only after charging begins.
    RunFor(1);
    device.memory.availableMegabytes = 400;
    RunFor(60);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(adjuster.getDeviceQuality(), UltraHigh);
    device.battery.status = BatteryStatus::Charging;
    RunFor(10);
    EXPECT_EQ(adjuster.getDeviceQuality(), Poor);
}

TEST_F(QualityTest, AsShippedABusyLaptopOnALowBatteryKeepsItsLookAndSound) {
    device.memory.availableMegabytes = 450;
    device.battery = {BatteryStatus::Discharging, 0.05f};
    Launch();
    while (Time::Now() < 100) engine->Frame(0.05f);
    EXPECT_EQ(Events(kAnalytics, "UltraQuality").at(0)["AvaileableMemory"].Int(), 450);
    EXPECT_TRUE(Quality::Settings().shadows);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(AudioListener::Volume(), 1);
}

TEST_F(QualityTest, APoorDeviceGetsNoAdsAndNoEventsButStillMovesOn) {
    Configure("Configs.Config.DisableSDKOnLowMemory", true);
    Prefs::SetInt("SDKsessionNumber", 5);
    device.memory.availableMegabytes = 50;
    Launch();
    bool closed = false;
    // No ad appears, yet the close action must run, because the game continues from it.
    EXPECT_FALSE(Ads().ShowInterestitial(kDefault, "", [&] { closed = true; }));
    Ads().ShowStoredBanner();
    Ads().logEvent("Lost");
    RunFor(1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Banners(), 0);
    EXPECT_THAT(Events(kAnalytics, ""), testing::SizeIs(2)) << "only the version, and the rating itself";
}

TEST_F(QualityTest, TheScreenCapKeepsTheShape) {
    Screen::SetSize({2400, 1080});
    Object::Create("Cap").Add<SetResolution>();
    Frames();
    // The height is capped at 720, and the width shrinks by the same factor: 2400 * 720 / 1080 =
    // 1600.
    EXPECT_EQ(Quality::Resolution(), IVec2(1600, 720));
}

} // namespace
} // namespace magpie
