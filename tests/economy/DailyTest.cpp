/*
 * Drives whatever depends on the clock: two daily rewards and the refill of energy. Visit sets the
 * device's time before it loads the scene and builds the screen, so a reward already sees the new
 * day when it starts. Preferences carry the claims from one visit to the next.
 */
#include "content/ui/Widgets.h"
#include "economy/EconomyTest.h"

namespace magpie {
namespace {

class Daily : public EconomyTest {
protected:
    template <class Builder>
    void Visit(DateTime now, Builder build) {
        device.unixTime = now.SecondsSince1970();
        LoadScene();
        Assemble([&] { build(ui::ScreenCanvas("Daily", theme::order::kDialog)); });
        Frames(2);
    }
    static EnergyHandler& Energy() { return *EnergyHandler::instance; }
};

TEST_F(Daily, ARewardComesWithEachNewCalendarDay) {
    // The calendar day counts, not the hours passed: one o'clock at night is due after 16 hours,
    // and five past midnight after little more than one. The first visit only starts the count,
    // and a clock set back earns nothing.
    const std::pair<DateTime, bool> visits[]{{{2026, 3, 30, 9}, false},  {{2026, 3, 31, 1}, true},
                                             {{2026, 3, 31, 23}, false}, {{2026, 4, 1, 0, 5}, true},
                                             {{2026, 3, 20}, false},     {{2026, 5, 1}, true}};
    for (const auto& [now, due] : visits) {
        Visit(now, screens::DailyLevel);
        ASSERT_EQ(Offers("ClaimDailyReward"), due) << now.Format();
        if (due) Tap("ClaimDailyReward");
    }
    EXPECT_EQ(Prefs::GetInt("UnlockLevel"), 3) << "each claim opens a level of the template menu";
}

TEST_F(Daily, TheTemplateMenusTwoRewardsGiveOneLevelADayBetweenThem) {
    // Returns a builder that puts both rewards on one canvas in the chosen order, since the one
    // built first is the first to deal with the day.
    const auto both = [](bool waitingOneFirst) {
        return [waitingOneFirst](Object& canvas) {
            if (!waitingOneFirst) screens::DailyLevel(canvas);
            screens::DailyTemplateLevel(canvas);
            if (waitingOneFirst) screens::DailyLevel(canvas);
        };
    };
    for (const bool waitingOneFirst : {true, false}) {
        // Both rewards share this date, so each order has to begin without it.
        Prefs::Delete("LastDateTime");
        Prefs::SetInt("UnlockLevel", 1);
        int days = 0;
        for (const DateTime now : {DateTime{2026, 3, 30, 9}, {2026, 3, 30, 10}, {2026, 3, 31}, {2026, 4, 1}}) {
            Visit(now, both(waitingOneFirst));
            const int offers = int(Offers("DailyRewardClaim")) + int(Offers("ClaimDailyReward"));
            // Checked before any tap: once one reward has taken the day, the other must not offer
            // it too.
            ASSERT_LE(offers, 1) << now.Format();
            if (Offers("DailyRewardClaim")) Tap("DailyRewardClaim");
            if (Offers("ClaimDailyReward")) Tap("ClaimDailyReward");
            days += offers;
        }
        // Started first, the reward that uses up its day at once also marks the first visit's day, as it would alone.
        EXPECT_EQ(days, waitingOneFirst ? 3 : 2) << waitingOneFirst;
        // Each claimed day opens one level: from 1 to 4 in the one order, to 3 in the other.
        EXPECT_EQ(Prefs::GetInt("UnlockLevel"), 1 + days) << waitingOneFirst;
    }
}

TEST_F(Daily, TheTemplateMenusRewardWaitsToBeClaimedAndEndsWithTheLastLevel) {
    // Two levels short of the last, 15. The first claim gives 14 and the second 15, after which a
    // new day offers nothing.
    Prefs::SetInt("UnlockLevel", 13);
    Visit({2026, 12, 31}, screens::DailyTemplateLevel);
    Tap("DailyRewardClaim");
    Visit({2026, 12, 31, 8}, screens::DailyTemplateLevel);
    EXPECT_FALSE(Offers("DailyRewardClaim"));
    // Seen but not claimed; the offer must still be there on the second visit that day.
    Visit({2027, 1, 1}, screens::DailyTemplateLevel);
    Visit({2027, 1, 1, 8}, screens::DailyTemplateLevel);
    Tap("DailyRewardClaim");
    EXPECT_EQ(Prefs::GetInt("UnlockLevel"), 15);
    Visit({2027, 1, 2}, screens::DailyTemplateLevel);
    EXPECT_FALSE(Offers("DailyRewardClaim"));
}

TEST_F(Daily, EnergyRefillsByRealSecondsAlsoWhileTheGameIsClosed) {
    // One minute before midnight at the end of a month, so that the 62 seconds below cross into
    // the next.
    device.unixTime = DateTime{2026, 2, 28, 23, 59, 0}.SecondsSince1970();
    for (int level = 0; level < 5; ++level) Energy().DeductEnergy(eEnergyDeductionType::UncompletedLevel);
    EXPECT_FALSE(Energy().IsPlayableEnergy(eEnergyDeductionType::CompletedLevel));
    device.unixTime += 62;
    Frames(2);
    EXPECT_EQ(Energy().currentEnergy, 0) << "the end of a short month is no jump";
    // One point takes 300 seconds: 300 - 62 = 238, which is 3m58s.
    EXPECT_TRUE(UiInspector::ShowsText("3m58s"));

    // A quarter of an hour adds 900 seconds to the 62, and 962 / 300 gives 3 whole points.
    Relaunch(0.25);
    Frames(10);
    EXPECT_EQ(Energy().currentEnergy, 3);
    // Far more time than a full refill takes, so the energy must stop at 10 and the refill end.
    Relaunch(500);
    Frames(20);
    EXPECT_EQ(Energy().currentEnergy, 10);
    EXPECT_FALSE(Energy().needToRefill);
}

} // namespace
} // namespace magpie
