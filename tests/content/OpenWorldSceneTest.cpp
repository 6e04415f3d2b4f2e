/*
 * Loads the contract scene and plays it through simulated time, mostly in open-world mode and once
 * in stealth mode to see that the open world's parts stay out. Each test first calls Open, which
 * stores the mode and the chosen thief before the scene is built, and then reaches the running
 * game through its singletons and by searching for objects. Arrests, shots and button presses are
 * triggered by direct calls, while walking goes through the input feed. Many checks depend on the
 * seconds passed since loading, so the lengths of the runs within a test belong together.
 */
#include "content/art/people/PersonLook.h"
#include "content/city/CityStreet.h"
#include "content/sound/Sounds.h"
#include "economy/currency/coinmanager.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/SelectedMode.h"
#include "heist/player/PlayerSpawner.h"
#include "heist/watchers/EnemyController.h"
#include "kits/shooter/Gun.h"
#include "kits/shooter/Movement.h"
#include "kits/shooter/ShooterCharacter.h"
#include "kits/shooter/Targets.h"
#include "kits/waypoints/WaypointWalker.h"
#include "locks/PKContainer.h"
#include "modes/openworld/OpenWorldAd.h"
#include "modes/openworld/QuestSystem.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

class OpenWorldSceneTest : public EngineTest {
protected:
    OpenWorldSceneTest() : EngineTest({{"ContractScene", content::BuildContractScene}}) {}

    // The preferences must be written before the load, because the scene is built to suit them. A
    // few frames then pass before a test looks at anything.
    void Open(SelectedMode mode, int selected = 0) {
        StoreMode(mode);
        Prefs::SetInt(Wardrobe::kSelectedPlayer, selected);
        // Each is hired, so that the number alone decides.
        for (int thief = 1; thief < Wardrobe::kCharacterCount; ++thief) Wardrobe::UnlockCharacter(thief);
        Scenes::Load("ContractScene");
        Frames(2);
    }
    // Valid only after Open with the open-world mode: the stealth scene has no quest system, and
    // this dereferences the instance unchecked.
    static QuestSystem& Quests() { return *QuestSystem::instance; }
};

TEST_F(OpenWorldSceneTest, OnlyTheOpenWorldHasItsPartsAndAnUnknownThiefFallsBackToTheNearest) {
    // Numbers outside the range go to the nearest end: 9 becomes the last thief, 3, and -2 becomes
    // the first, 0.
    for (const auto [selected, shown] : {std::pair{9, 3}, {-2, 0}}) {
        Open(SelectedMode::OpenWorld, selected);
        ASSERT_TRUE(PlayerSpawner::Player()) << selected;
        EXPECT_EQ(PlayerSpawner::Player()->name, people::ThiefName(shown)) << selected;
        EXPECT_TRUE(Object::FindComponent<QuestSystem>());
        EXPECT_TRUE(Object::FindComponent<OpenWorldAd>());
        EXPECT_TRUE(Object::FindComponent<mapPathCreator>());
        EXPECT_GE(Object::FindComponents<NpcController>().size(), 8u);
        EXPECT_GE(Object::FindComponents<PickReward>().size(), 8u);
        EXPECT_GE(Quests().questItems.size(), 10u);
        // The heist's level flow runs the city, without objectives, and a lock there holds the ad break.
        ASSERT_TRUE(GamePlayManager::instance);
        EXPECT_EQ(GamePlayManager::instance->openWorldScript.Get(), Object::FindComponent<OpenWorldAd>());
        EXPECT_TRUE(GamePlayManager::instance->gameObjectives.empty());
        EXPECT_TRUE(GamePlayManager::instance->lockPickButton);
        EXPECT_TRUE(Object::FindComponent<PKToolkit::PKContainer>());
    }
    Open(SelectedMode::Stealth);
    EXPECT_TRUE(PlayerSpawner::Player());
    // Inactive objects are searched too, so a part that was built and merely hidden would also
    // fail here.
    EXPECT_FALSE(Object::FindComponent<QuestSystem>(Search::IncludeInactive));
    EXPECT_FALSE(Object::FindComponent<OpenWorldAd>(Search::IncludeInactive));
    EXPECT_FALSE(Object::FindComponent<NpcController>(Search::IncludeInactive));
    EXPECT_FALSE(Object::FindComponent<PickReward>(Search::IncludeInactive));
    EXPECT_FALSE(Object::Find("Minimap", Search::IncludeInactive));
    EXPECT_FALSE(Object::Find("Strongboxes", Search::IncludeInactive));
}

TEST_F(OpenWorldSceneTest, ACatchIsAnArrestThatAVideoUndoesAndTheQuestOfferWaitsMeanwhile) {
    Open(SelectedMode::OpenWorld);
    GamePlayManager& level = *GamePlayManager::instance;
    // Stops short of the quest offer, so that the arrest comes first and the countdown ends during
    // the 7.5 seconds that follow.
    RunFor(10);
    // Any enemy will do: the catch is called directly, without a chase.
    Object::FindComponents<EnemyController>().front()->CatchingPlayer();
    EXPECT_TRUE(level.Lost());
    EXPECT_FALSE(level.controlCanvas->ActiveSelf());
    RunFor(7.5f);
    EXPECT_TRUE(level.levelFailPanel->ActiveSelf());
    // The fail panel stops game time, so whatever counts in game time stands still until the
    // reward.
    EXPECT_EQ(Time::Scale(), 0);
    // The countdown ran out under the arrest, and the offer waits for the thief to be free.
    EXPECT_NE(Quests().CurrentPhase(), QuestSystem::Phase::Offer);
    // Takes the place of a watched video: it lifts the arrest and gives the controls back, after
    // which the waiting offer may appear.
    level.Reward();
    EXPECT_FALSE(level.Lost());
    EXPECT_TRUE(level.controlCanvas->ActiveSelf());
    Frames(2);
    EXPECT_EQ(Quests().CurrentPhase(), QuestSystem::Phase::Offer);
}

TEST_F(OpenWorldSceneTest, TheAdBreakDoesNotCountTheSecondsOfAnArrest) {
    Open(SelectedMode::OpenWorld);
    const OpenWorldAd& adBreak = *Object::FindComponent<OpenWorldAd>();
    RunFor(15);
    // The timer grows in steps of ten seconds, so after 15 seconds it holds one step. The arrest
    // thus falls between two ticks.
    ASSERT_EQ(adBreak.timer, 10);
    Object::FindComponents<EnemyController>().front()->CatchingPlayer();
    // The clock ticks at 20 s, before the fail panel freezes the game.
    RunFor(6);
    ASSERT_TRUE(GamePlayManager::instance->Lost());
    // 15 + 6 = 21 seconds have passed, so the tick at 20 fell within the arrest. Had it counted,
    // the timer would stand at 20.
    EXPECT_EQ(adBreak.timer, 10);
}

TEST_F(OpenWorldSceneTest, TheGuidanceLineRunsFromTheThiefToTheQuestItemOnTheMapAndOnTheRoad) {
    Open(SelectedMode::OpenWorld);
    // The offer has to be up before StartQuest is called; the limit of 20 seconds keeps a missing
    // offer from hanging the test.
    ASSERT_TRUE(RunUntil([] { return Quests().CurrentPhase() == QuestSystem::Phase::Offer; }, 20));
    Quests().StartQuest();
    Frames(2);
    const mapPathCreator& path = *mapPathCreator::instance;
    const auto& map = path.minimapLineRenderer->points;
    const auto& road = path.onRoadLineRenderer->points;
    ASSERT_GE(map.size(), 2u);
    // Both lines draw the same path at different heights. Equal lengths are asserted first because
    // the loop indexes both with one counter.
    ASSERT_EQ(road.size(), map.size());
    for (std::size_t i = 0; i < map.size(); ++i) {
        EXPECT_FLOAT_EQ(map[i].y, mapPathCreator::kMinimapHeight);
        EXPECT_FLOAT_EQ(road[i].y, path.onRoadYPosition);
        EXPECT_FLOAT_EQ(road[i].x, map[i].x);
    }
    // Heights are flattened away, since the lines lie at heights of their own. The far end gets
    // more slack than the near one, 1.5 against 0.5.
    EXPECT_LT(Distance(Flat(map.front()), Flat(PlayerSpawner::Player()->Position())), 0.5f);
    EXPECT_LT(Distance(Flat(map.back()), Flat(Quests().currentItem->Position())), 1.5f);
}

TEST_F(OpenWorldSceneTest, AShotPasserByFallsAndGoesWhileThoseNearRun) {
    Open(SelectedMode::OpenWorld);
    Object& thief = *PlayerSpawner::Player();
    Quests().SwitchToWeapon(true);
    Gun& gun = *thief.GetInChildren<Gun>();
    std::vector<NpcController*> walkers = Object::FindComponents<NpcController>();
    NpcController& victim = *walkers[1];
    // Without the pause his route would go on moving him, and he would leave the spot where the
    // shot is aimed.
    victim.splineMove->Pause();
    const Vec3 from = gun.Owner().Position();
    victim.Owner().SetPosition(thief.Position() + Vec3{6, 0, 0});
    Frames(2);
    // Taken after the frames have run, so the aim follows where he really stands; 1.2 above his
    // feet meets the body.
    const Vec3 chest = victim.Owner().Position() + Vec3{0, 1.2f, 0};
    gun.Fire({from, Normalized(chest - from)}, thief);
    RunFor(0.3f);
    // He loses his tag soon after the hit, while his body is still there; the object is switched
    // off only later.
    EXPECT_EQ(victim.Owner().tag, "Untagged");
    RunFor(3);
    EXPECT_FALSE(victim.Owner().ActiveSelf());
    // Whoever walked within earshot hurried off.
    for (const NpcController* walker : walkers) {
        // Distances are measured now, over three seconds after the shot, so a walker who has
        // already got more than 10 away is not checked. One without a route has no speed to
        // compare.
        if (walker != &victim && Distance(walker->Owner().Position(), from) < 10 && walker->splineMove) {
            EXPECT_GT(walker->splineMove->speed, 2) << walker->Owner().name;
        }
    }
}

TEST_F(OpenWorldSceneTest, TheArmedThiefWalksToHisStepsAndWithTheBoosterRunsStraightAheadToQuickerOnes) {
    Open(SelectedMode::OpenWorld);
    Object& thief = *PlayerSpawner::Player();
    const Movement& movement = *thief.Get<Movement>();
    const RigidBody& body = *thief.Get<RigidBody>();
    // Kept from before the key is pressed, so the speed is measured along the direction in which
    // he set out.
    const Vec3 ahead = Flat(thief.Forward());
    InputFeed::KeyDown(Key::W);
    RunFor(0.5f);
    EXPECT_NEAR(glm::dot(body.velocity, ahead), movement.speedWalking, 0.01f);
    EXPECT_EQ(movement.audioSource->clip, ClipOf(Sound::Footsteps));
    EXPECT_TRUE(movement.audioSource->IsPlaying());

    // The run button is locked until the booster is on; then it sets the thief running, whatever the stick says.
    auto& run = Object::Find("Run")->Require<Button>();
    EXPECT_FALSE(run.interactable);
    Quests().BoosterReward();
    run.onClick.Invoke();
    InputFeed::KeyUp(Key::W);
    // The stick now points sideways, yet the speed along his own forward direction must be the
    // running speed.
    InputFeed::KeyDown(Key::D);
    RunFor(0.5f);
    EXPECT_NEAR(glm::dot(body.velocity, Flat(thief.Forward())), movement.speedRunning, 0.01f);
    EXPECT_EQ(movement.audioSource->clip, ClipOf(Sound::RunningSteps));
    InputFeed::KeyUp(Key::D);
    // The booster ends by itself after its time limit; two seconds are added as slack.
    ASSERT_TRUE(RunUntil([] { return !Quests().RunBoosterOn(); }, Quests().runBoosterTimeLimit + 2));
    EXPECT_FALSE(Quests().simpleFps->running);

    // Whatever takes the controls away ends the run, or it would carry the thief on where the player cannot steer:
    // the offer of the next job, and an arrest.
    ASSERT_TRUE(RunUntil([] { return Quests().CurrentPhase() == QuestSystem::Phase::Offer; }, 20));
    // Closes the offer, so that the loop starts with the controls in the player's hands.
    Quests().SkipQuest();
    // The offer comes first because StartQuest can close it again for the next round. The arrest
    // is not undone here, so it has to be last.
    for (const bool caught : {false, true}) {
        Quests().BoosterReward();
        run.onClick.Invoke();
        ASSERT_TRUE(Quests().simpleFps->running);
        if (caught)
            Object::FindComponents<EnemyController>().front()->CatchingPlayer();
        else
            ASSERT_TRUE(RunUntil([] { return Quests().CurrentPhase() == QuestSystem::Phase::Offer; }, 20));
        Frames(1);
        EXPECT_FALSE(Quests().simpleFps->running) << caught;
        if (!caught) Quests().StartQuest();
    }
}

TEST_F(OpenWorldSceneTest, TheRangesTargetsTipOverAndStandAgainAndAShotTankBurnsThenSetsOffTheBarrels) {
    Open(SelectedMode::OpenWorld);
    Object& thief = *PlayerSpawner::Player();
    const Object* line = Object::Find("FiringLine");
    ASSERT_TRUE(line);
    thief.SetPosition(line->Position());
    Quests().SwitchToWeapon(true);
    Frames(2);
    Gun& gun = *Quests().simpleFps->equippedWeapon;
    // Compared at the very end: neither the shots nor the explosions may change the player's
    // coins.
    const int coins = CoinWallet::Balance();
    // Aims from the gun to a point `height` above the object's origin, then gives the hit half a
    // second to take effect.
    const auto shoot = [&](const Object& at, float height) {
        const Vec3 from = gun.Owner().Position();
        gun.Fire({from, Normalized(at.Position() + kUp * height - from)}, thief);
        RunFor(0.5f);
    };

    ASSERT_TRUE(Object::Find("Target"));
    Object& target = *Object::Find("Target");
    shoot(target, 1.25f);
    // The dot product is the cosine of the tilt: below 0.1 the target leans over by more than 84
    // degrees, above 0.99 it is within about 8 degrees of upright.
    EXPECT_LT(glm::dot(target.Up(), kUp), 0.1f);
    // The half second already run in `shoot` comes on top of this wait and leaves the target time
    // to rise.
    RunFor(target.Require<ShootingTarget>().downTime);
    EXPECT_GT(glm::dot(target.Up(), kUp), 0.99f);

    // Positions are copied before the blast, as the crates themselves will move.
    std::vector<Vec3> crates;
    for (const RigidBody* loose : Object::FindComponents<RigidBody>())
        if (loose->Owner().name == "small_crate") crates.push_back(loose->Owner().Position());
    ASSERT_FALSE(crates.empty());
    ASSERT_GE(Object::FindComponents<ExplosiveBarrel>().size(), 2u);
    // The tank is destroyed during the test. The Ref turns empty then, which the wait below relies
    // on; a plain pointer would dangle.
    const Ref<GasTank> tank = Object::FindComponent<GasTank>();
    ASSERT_TRUE(tank);
    shoot(tank->Owner(), 0.7f);
    ASSERT_TRUE(tank);
    // The shot only sets the tank alight; it has to outlive the half second in `shoot` and blow up
    // later.
    EXPECT_TRUE(tank->flame->ActiveInHierarchy());
    ASSERT_TRUE(RunUntil([&] { return !tank; }, 3));
    // Seen and heard.
    const Object* blast = Object::Find("Blast");
    ASSERT_TRUE(blast);
    EXPECT_TRUE(blast->GetInChildren<Light>());
    EXPECT_TRUE(blast->Get<AudioSource>()->IsPlaying());
    RunFor(0.5f);
    // No barrel was shot, so the tank's explosion must have set them off.
    EXPECT_TRUE(Object::FindComponents<ExplosiveBarrel>().empty());
    int thrown = 0;
    // A crate counts as thrown only if no crate stood within 0.5 of its present place before.
    // Comparing with all the old positions avoids relying on the order of the search.
    for (const RigidBody* loose : Object::FindComponents<RigidBody>())
        if (loose->Owner().name == "small_crate")
            thrown +=
                std::ranges::none_of(crates, [&](Vec3 at) { return Distance(at, loose->Owner().Position()) < 0.5f; });
    EXPECT_GT(thrown, 0);
    EXPECT_EQ(CoinWallet::Balance(), coins);
}

} // namespace
} // namespace magpie
