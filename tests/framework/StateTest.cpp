#include "framework/singletons/Singleton.h"
#include "framework/singletons/SingletonVariants.h"
#include "framework/state/DevGameConstants.h"
#include "framework/state/PrefsHandler.h"
#include "support/EngineTest.h"

namespace magpie {

struct Lasting : ZNGS::Singleton<Lasting> {};

namespace {

struct PerScene : ZNGS::SingletonScene<PerScene> {};
struct Expiring : ExpiringSingleton<Expiring> {};
struct Locked : Singleton<Locked> {
    int enabled = 0;
    void OnApplicationQuitCallback() override { EXPECT_EQ(Instance(), nullptr); }
    void OnEnableCallback() override { ++enabled; }
};

class StateTest : public EngineTest {
protected:
    StateTest() : EngineTest({{"Empty", [] {}}, {"Asks", [] { Lasting::Instance(); }}}) {}

    void Load(const char* scene) {
        Scenes::Load(scene);
        Frames(2);
    }
    template <class T>
    Ref<T> Make() {
        return Object::Create("Made").Add<T>();
    }
};

TEST_F(StateTest, LevelCountersOnlyRiseAndTheScoreAddsUp) {
    const PrefsHandler& prefs = PrefsHandler::GetInstance();
    for (const int value : {5, 3}) {
        prefs.UNLOCKED_LEVELS_COUNT.Set(value);
        prefs.PLAYER_CURRENT_SCORE.Set(value);
        prefs.CURRENT_LEVEL_NO.Set(value);
    }
    EXPECT_EQ(Prefs::GetInt("UnlockLevelsCount"), 5);
    EXPECT_EQ(Prefs::GetInt("PlayerCurrentScore"), 8);
    EXPECT_EQ(Prefs::GetInt("CurrentLevelNo"), 3);
    EXPECT_EQ(prefs.LAST_PLAY_DATE.Get().substr(0, 10), "2026-03-10");
}

TEST_F(StateTest, CrossSceneStateOutlastsASceneButNotARun) {
    DevGameConstants::gamePlayMode = GamePlayMode::ContractMode;
    DevGameConstants::levelItemId = {4};
    Load("Empty");
    DevGameConstants::IncreaseMissionPlayCount();
    Restart();
    EXPECT_EQ(Prefs::GetInt("contract_mode"), 1);
    EXPECT_EQ(DevGameConstants::gamePlayMode, GamePlayMode::StoryMode);
    EXPECT_TRUE(DevGameConstants::levelItemId.empty());
}

TEST_F(StateTest, ASingletonOutlivesScenesAndItsDuplicateGoes) {
    const auto first = Make<Lasting>(), second = Make<Lasting>();
    Frames();
    EXPECT_FALSE(second);
    Load("Empty");
    EXPECT_EQ(&Lasting::Instance(), first.Get());
}

TEST_F(StateTest, ASingletonAskedForBeforeItsHooksRunIsNoDuplicateOfItself) {
    Load("Asks");
    Load("Empty");
    ASSERT_TRUE(Lasting::instance);
    EXPECT_EQ(Lasting::instance->Owner().name, "Lasting");
}

TEST_F(StateTest, ASceneSingletonSparesDuplicatesAndEndsWithItsScene) {
    const auto first = Make<PerScene>(), second = Make<PerScene>();
    Frames();
    EXPECT_EQ(PerScene::instance, first);
    EXPECT_TRUE(second);
    Load("Empty");
    EXPECT_FALSE(PerScene::instance);
}

TEST_F(StateTest, TheLockedSingletonIsNeverMadeAndSurvivesBeingEnabledAgain) {
    EXPECT_EQ(Locked::Instance(), nullptr);
    const auto first = Make<Locked>(), second = Make<Locked>();
    first->SetEnabled(false);
    first->SetEnabled(true);
    Frames();
    EXPECT_FALSE(second);
    ASSERT_EQ(Locked::Instance(), first.Get());
    EXPECT_EQ(first->enabled, 1);
}

TEST_F(StateTest, AnExpiringSingletonIsNotMadeTwice) {
    EXPECT_TRUE(Expiring::Instance()->Owner().name.starts_with("(singleton) "));
    Load("Empty");
    EXPECT_EQ(Expiring::Instance(), nullptr);
}

} // namespace
} // namespace magpie
