#include "menus/panels/LevelStart.h"
#include "engine/Core.h"
#include "framework/state/DevGameConstants.h"
#include "framework/state/PrefsHandler.h"
#include "heist/flow/SelectedMode.h"
#include "support/EngineTest.h"

#include <array>

namespace magpie {
namespace {

/// Three levels whose objective sets begin at 0, 2 and 5.
class ThreeLevels final : public LevelSets {
public:
    int LevelCount(SelectedMode) const override { return int(kFirst.size()); }
    int FirstSet(SelectedMode, int level) const override { return kFirst.at(std::size_t(level)); }
    int LevelOfSet(SelectedMode, int set) const override {
        int level = 0;
        while (level + 1 < LevelCount({}) && kFirst[std::size_t(level + 1)] <= set) ++level;
        return level;
    }

private:
    static constexpr std::array kFirst{0, 2, 5};
};

class LevelStartTest : public EngineTest {};

TEST_F(LevelStartTest, ALevelIsOpenOnceItsFirstSetIsUnlocked) {
    const ThreeLevels sets;
    const PrefsHandler::Number& unlocked = StoryLevels::UnlockedOf(SelectedMode::Stealth);
    for (const auto& [count, level] :
         std::initializer_list<std::pair<int, int>>{{-1, 0}, {0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {99, 2}}) {
        unlocked.Set(count);
        EXPECT_EQ(sets.UnlockedLevel(SelectedMode::Stealth), level) << count;
    }
}

TEST_F(LevelStartTest, StartingALevelPointsTheSceneAtItsFirstSet) {
    const ThreeLevels sets;
    for (const auto& [level, set] : std::initializer_list<std::pair<int, int>>{{0, 0}, {1, 2}, {2, 5}, {7, 5}}) {
        EXPECT_EQ(PrepareStoryLevel(SelectedMode::CrazyTheft, level, sets), DevGameConstants::GAME_PLAY_TPS);
        EXPECT_EQ(Prefs::GetInt(StoryLevels::kCurrentKey), set) << level;
        EXPECT_EQ(DevGameConstants::levelNumber, set) << level;
        EXPECT_EQ(StoredMode(), SelectedMode::CrazyTheft);
    }
    // Preparing names the level's own scene even for the first level: the menus put the intro before it.
    Prefs::SetInt("storyPlayed", 0);
    EXPECT_EQ(PrepareStoryLevel(SelectedMode::Stealth, 0, sets), DevGameConstants::GAME_PLAY_SCENE);
}

class StoryIntroTest : public EngineTest {
protected:
    StoryIntroTest() : EngineTest({{DevGameConstants::STORY_SCENE, [] {}}}) {}

    /// As on a first start.
    static void ForgetTheStory() {
        for (const SelectedMode mode : {SelectedMode::Stealth, SelectedMode::CrazyTheft, SelectedMode::OutdoorTheft})
            Prefs::Delete(StoryToldKey(mode));
        Prefs::Delete(kStoryPlayedKey);
    }
};

TEST_F(StoryIntroTest, OnlyAStoryModesFirstLevelIsToldTheStoryAndOnlyOnceInAllModes) {
    const std::string level = "LevelScene";
    // Later levels and the modes that tell their own stories go straight, and leave the story untold.
    for (const auto& [mode, index] :
         std::initializer_list<std::pair<SelectedMode, int>>{{SelectedMode::Stealth, 1},
                                                             {SelectedMode::OutdoorTheft, 4},
                                                             {SelectedMode::TopDown, 0},
                                                             {SelectedMode::Prison, 0},
                                                             {SelectedMode::OpenWorld, 0}}) {
        EXPECT_EQ(ThroughStoryIntro(mode, index, level), level) << int(mode) << ' ' << index;
        EXPECT_EQ(Prefs::GetInt(StoryToldKey(mode)), 0) << int(mode);
    }
    // Whichever story mode comes first tells it; the others, and a second start, go straight to the level.
    for (const SelectedMode first : {SelectedMode::Stealth, SelectedMode::CrazyTheft, SelectedMode::OutdoorTheft}) {
        ForgetTheStory();
        EXPECT_FALSE(StoryWasTold());
        EXPECT_EQ(ThroughStoryIntro(first, 0, level), DevGameConstants::STORY_SCENE) << int(first);
        EXPECT_TRUE(StoryWasTold());
        for (const SelectedMode mode : {SelectedMode::Stealth, SelectedMode::CrazyTheft, SelectedMode::OutdoorTheft})
            EXPECT_EQ(ThroughStoryIntro(mode, 0, level), level) << int(first) << ' ' << int(mode);
        // The key of the top-down and guild menus is theirs to write.
        EXPECT_EQ(Prefs::GetInt(kStoryPlayedKey), 0);
    }
    // Told by the top-down menu first, it is not told again before a story mode's first level.
    ForgetTheStory();
    Prefs::SetInt(kStoryPlayedKey, 1);
    EXPECT_TRUE(StoryWasTold());
    EXPECT_EQ(ThroughStoryIntro(SelectedMode::OutdoorTheft, 0, level), level);
}

TEST_F(LevelStartTest, WithoutTheIntroInTheBuildTheFirstLevelStillStarts) {
    EXPECT_EQ(ThroughStoryIntro(SelectedMode::Stealth, 0, "LevelScene"), "LevelScene");
    EXPECT_EQ(Prefs::GetInt(StoryToldKey(SelectedMode::Stealth)), 0);
}

} // namespace
} // namespace magpie
