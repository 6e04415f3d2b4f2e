/*
 * Checks how long state lives: stored preferences, static game constants, and several kinds of
 * singleton. The singleton tests make components, often two of a kind, run frames so that their
 * hooks take effect, and then load another scene to see what is left. Two nearly bare scenes serve
 * for this: one builds nothing, the other asks for a singleton while it is being built. A Ref that
 * turns false is the sign that its component has been destroyed.
 */
#include "framework/singletons/ComponentSingleton.h"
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
struct Persistent : PersistentSingleton<Persistent> {};
struct Pro : ZNGS::SingletonPro<Pro> {};
struct ScenePro : ZNGS::SingletonScenePro<ScenePro> {};
struct Internal : ZNGS::SingletonInternal<Internal> {};
struct Kept : KavmoorLibrary::Utilities::ComponentSingletonPersistent<Kept> {};
struct Found : KavmoorLibrary::Utilities::ComponentSingleton<Found> {};

/// Set up by a `SingletonManager` above it.
struct Parented : Component, ISingletonParent {
    // Has to be set before the manager's hooks run, since the manager then decides whether to lift
    // this object out of its parent.
    bool persistent = false;
    int inits = 0;
    Object& AttachedObject() override { return Owner(); }
    bool IsPersistent() const override { return persistent; }
    void Init() override { ++inits; }
};
struct Locked : Singleton<Locked> {
    int enabled = 0;
    // This expectation runs while the application quits, not in a test body: from then on asking
    // for the instance must give null.
    void OnApplicationQuitCallback() override { EXPECT_EQ(Instance(), nullptr); }
    void OnEnableCallback() override { ++enabled; }
};

class StateTest : public EngineTest {
protected:
    // The second scene's builder calls Instance() itself, so the singleton is requested before the
    // hooks of that scene's components have run.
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
    // The smaller second value tells three rules apart: the unlocked count stays at 5, the score
    // becomes 5 + 3 = 8, and the current level simply takes the 3.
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
    // Counts under the contract mode's key only if the mode set before the scene load is still in
    // force, so the stored 1 proves that the constants outlived the scene. After the restart the
    // preference remains while the constants are back at their defaults.
    DevGameConstants::IncreaseMissionPlayCount();
    Restart();
    EXPECT_EQ(Prefs::GetInt("contract_mode"), 1);
    EXPECT_EQ(DevGameConstants::gamePlayMode, GamePlayMode::StoryMode);
    EXPECT_TRUE(DevGameConstants::levelItemId.empty());
}

TEST_F(StateTest, ASingletonOutlivesScenesAndItsDuplicateGoes) {
    // Declarators are initialised from left to right, so the first is the older one and the one
    // that has to survive.
    const auto first = Make<Lasting>(), second = Make<Lasting>();
    Frames();
    EXPECT_FALSE(second);
    Load("Empty");
    EXPECT_EQ(&Lasting::Instance(), first.Get());
}

TEST_F(StateTest, ASingletonAskedForBeforeItsHooksRunIsNoDuplicateOfItself) {
    Load("Asks");
    Load("Empty");
    // Reads the field directly, because Instance() makes a singleton when there is none and would
    // hide the loss of the old one.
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
    // Asked for before one exists, this kind answers null instead of making itself.
    EXPECT_EQ(Locked::Instance(), nullptr);
    const auto first = Make<Locked>(), second = Make<Locked>();
    first->SetEnabled(false);
    first->SetEnabled(true);
    Frames();
    EXPECT_FALSE(second);
    ASSERT_EQ(Locked::Instance(), first.Get());
    // Over the making, the switching off and on again and the frames after that, the callback must
    // have run once in total.
    EXPECT_EQ(first->enabled, 1);
}

TEST_F(StateTest, AnExpiringSingletonIsNotMadeTwice) {
    EXPECT_TRUE(Expiring::Instance()->Owner().name.starts_with("(singleton) "));
    Load("Empty");
    // The first request made an instance and the scene load ended it. A second request now gets
    // null, so callers have to expect that.
    EXPECT_EQ(Expiring::Instance(), nullptr);
}

TEST_F(StateTest, TheOtherVariantsKeepOrSpareTheirDuplicatesAsTheirKinDo) {
    // A braced initialiser evaluates its elements in order, which a parenthesised call does not
    // promise. The even indices are therefore the first of each pair and the odd ones the
    // duplicates.
    const auto lasting =
        std::tuple{Make<Persistent>(), Make<Persistent>(), Make<Pro>(), Make<Pro>(), Make<Kept>(), Make<Kept>()};
    const auto perScene = std::tuple{Make<ScenePro>(), Make<ScenePro>(), Make<Internal>(), Make<Internal>()};
    Frames();
    EXPECT_FALSE(std::get<1>(lasting) || std::get<3>(lasting) || std::get<5>(lasting));
    EXPECT_TRUE(std::get<1>(perScene) && std::get<3>(perScene));
    EXPECT_EQ(ScenePro::instance, std::get<0>(perScene));
    EXPECT_EQ(Internal::instance, std::get<2>(perScene));
    // Held as a Ref so that its end can be seen after the load. The request at the end of the test
    // then yields a new object, named after its type.
    const Ref<Found> found = Found::Instance();
    Load("Empty");
    EXPECT_EQ(&Persistent::Instance(), std::get<0>(lasting).Get());
    EXPECT_EQ(&Pro::Instance(), std::get<2>(lasting).Get());
    EXPECT_EQ(&Kept::Instance(), std::get<4>(lasting).Get());
    EXPECT_FALSE(ScenePro::instance || Internal::instance);
    EXPECT_FALSE(found);
    EXPECT_EQ(Found::Instance().Owner().name, "Found");
}

TEST_F(StateTest, ASingletonManagerSetsUpItsParentsAndLiftsThePersistentOnes) {
    Object& manager = Object::Create("Managers");
    // A plain reference will do here, as the lifted object outlives the scene load. The one that
    // stays under the manager goes with the scene and so is held as a Ref.
    Parented& lifted = manager.AddChild("Lifted").Add<Parented>();
    lifted.persistent = true;
    const Ref<Parented> staying = manager.AddChild("Staying").Add<Parented>();
    manager.Add<SingletonManager>();
    Frames();
    EXPECT_EQ(lifted.Owner().Parent(), nullptr);
    EXPECT_EQ(staying->Owner().Parent(), &manager);
    EXPECT_EQ(Logged("Singleton parents: 2"), 1);
    Load("Empty");
    // Still one after the load: arriving in a new scene must not initialise a persistent parent a
    // second time.
    EXPECT_EQ(lifted.inits, 1);
    EXPECT_FALSE(staying);
}

} // namespace
} // namespace magpie
