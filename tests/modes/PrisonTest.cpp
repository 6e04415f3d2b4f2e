/*
 * Plays the prison mode's rules against a small scene built in code. The fixture stores a level
 * number and then loads that scene, so the manager starts from the preferences as it would in
 * play. A test then calls the manager, or puts shots, guards and pickups into the scene, lets game
 * time run, and reads the outcome from preferences, the coin balance and the names of visible
 * objects. Preferences and coins survive a load within a test while the objects are built anew,
 * which is how replays are tried.
 */
#include "content/framework/FrameworkObjects.h"
#include "economy/currency/coinmanager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/state/DevGameConstants.h"
#include "heist/HeistHooks.h"
#include "modes/prison/Enemies.h"
#include "modes/prison/LevelController.h"
#include "modes/prison/Powers.h"
#include "modes/prison/PrisonGameManager.h"
#include "modes/prison/Unlocks.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

// The last index is 2, which the tests for the final level and for out-of-range numbers rely on.
constexpr int kLevels = 3;

// Switches the object off before the caller adds components, so they join an object that is
// already inactive.
Object& Hidden(std::string name) {
    Object& object = Object::Create(std::move(name));
    object.SetActive(false);
    return object;
}

/// Three empty levels, a player at the origin with 2 health, and a boss far off.
void BuildBarePrison() {
    EnsureFramework();
    Object& managerObject = Object::Create("GameManager");
    auto& manager = managerObject.Add<PrisonGameManager>();
    for (int level = 0; level < kLevels; ++level) {
        Object& root = Hidden("Level" + std::to_string(level));
        root.Add<LevelController>();
        manager.Levels.emplace_back(&root);
    }
    manager.LevelCompleteCanvas = Hidden("Complete");
    manager.completeText = manager.LevelCompleteCanvas->AddChild("Message").Add<Text>();
    manager.LevelFailedCanvas = Hidden("Failed");
    // Two points of health let one hit be told from two: the first leaves 1, the second empties
    // the bar.
    auto& health = Object::Create("Health").Add<Slider>();
    health.SetRange(0, 2);
    health.SetValue(2);
    manager.playerHealth = health;

    Object& players = Object::Create("Players");
    Object& player = players.AddChild("Player");
    player.tag = "Player";
    player.Add<CharacterController>();
    players.Add<ActivePlayerController>().playerArray = {player};

    // The boss stands 40 m out with chase and attack ranges of 1. The tests move the player no
    // farther than z = 6, which still leaves 34 m, so it stays out of the fight unless a test
    // addresses it.
    Object& boss = Object::Create("Boss", {0, 0, 40});
    boss.tag = "Enemy";
    boss.Add<CapsuleCollider>(0.4f, 1.8f, Vec3{0, 0.9f, 0});
    auto& ai = boss.Add<EnemyAI>();
    ai.isBoss = true;
    ai.ChasingDistance = 1;
    ai.AttackDistance = 1;
}

struct PrisonTest : EngineTest {
    // The heist scene needs no content, only a name that the handover can load. Level 0 is loaded
    // here, so each test body starts with a running manager.
    PrisonTest() : EngineTest({{"Prison", BuildBarePrison}, {prison::kHeistScene, [] {}}}) { Load(0); }

    // The level must be stored before the scene loads, because the new manager takes its level
    // from the preference. Objects of the previous scene are gone afterwards, so fetch references
    // again after this call.
    void Load(int level) {
        Prefs::SetInt(prison::kLevelKey, level);
        Scenes::Load("Prison");
        Frames(2);
    }
    static PrisonGameManager& Manager() { return *PrisonGameManager::ins; }
    // Finds active objects only, so a hidden panel and a destroyed object both count as not
    // showing. Names therefore have to be distinct within a test.
    static bool Showing(std::string_view name) { return Object::Find(name) != nullptr; }

    /// A homing shot that starts at `from`.
    static void Shoot(Vec3 from) {
        Object& shot = Object::Create("Shot", from);
        shot.Add<SphereCollider>(0.2f).isTrigger = true;
        auto& body = shot.Add<RigidBody>();
        body.isKinematic = true;
        body.useGravity = false;
        shot.Add<AddForce>();
    }
};

// Each half calls both outcomes without a pause between them. In the first, two completions and a
// failure must add up to one completion: 300 coins rather than 600, and level 0 moving to 1.
TEST_F(PrisonTest, TheFirstOutcomeStands) {
    const int coins = CoinWallet::Balance();
    Manager().LevelComplete();
    Manager().LevelComplete();
    Manager().LevelFailed();
    // Long enough for the outcome panel, which comes after a delay, to have opened.
    RunFor(4);
    EXPECT_EQ(CoinWallet::Balance(), coins + 300);
    EXPECT_EQ(Prefs::GetInt(prison::kLevelKey), 1);
    EXPECT_EQ(Prefs::GetInt(prison::kUnlockKey), 1);
    EXPECT_TRUE(Showing("Complete"));
    EXPECT_FALSE(Showing("Failed"));

    // A fresh load is needed because an outcome binds its manager for good. Failure comes first
    // this time, so the stored level stays at 1 where a completion would have made it 2.
    Load(1);
    Manager().LevelFailed();
    Manager().LevelComplete();
    RunFor(4);
    EXPECT_EQ(Prefs::GetInt(prison::kLevelKey), 1);
    EXPECT_TRUE(Showing("Failed"));
    EXPECT_FALSE(Showing("Complete"));
}

TEST_F(PrisonTest, ALevelPaysItsCoinsOnlyTheFirstTimeItIsEscaped) {
    const int coins = CoinWallet::Balance();
    Manager().LevelComplete();
    RunFor(4);
    EXPECT_EQ(CoinWallet::Balance(), coins + 300);
    // The first completion has moved the stored level to 1, so each replay loads level 0 again
    // explicitly. Two rounds show that the refusal to pay lasts beyond the first replay.
    for (const int replayed : {0, 0}) {
        Load(replayed);
        Manager().LevelComplete();
        RunFor(4);
        EXPECT_EQ(CoinWallet::Balance(), coins + 300);
        EXPECT_THAT(Manager().completeText->text, testing::HasSubstr("again"));
    }
    // A level below the stored progress of an older save has paid already; the next one pays, once.
    Prefs::Delete(prison::kPaidKey);
    // With the payment record gone, progress alone must decide. Level 1 is below 2 and pays
    // nothing, while level 2 pays 300. Together with level 0's earlier 300 that makes 600.
    Prefs::SetInt(prison::kUnlockKey, 2);
    Load(1);
    Manager().LevelComplete();
    Load(2);
    Manager().LevelComplete();
    RunFor(4);
    EXPECT_EQ(CoinWallet::Balance(), coins + 600);
    EXPECT_THAT(Manager().completeText->text, testing::HasSubstr("+300"));
}

TEST_F(PrisonTest, TheLastLevelHandsOverToTheHeist) {
    // Index 2 has no successor, so completing it marks the mode complete and leaves the stored
    // level at 2 instead of moving to 3.
    Load(kLevels - 1);
    Manager().LevelComplete();
    RunFor(4);
    EXPECT_TRUE(Manager().isModeComplete);
    EXPECT_EQ(Prefs::GetInt(prison::kLevelKey), kLevels - 1);
    // Any value but 0 will do here; it makes the reset to 0 by the handover visible below.
    DevGameConstants::levelNumber = 4;
    Manager().ReloadScene();
    Frames(3);
    EXPECT_EQ(Scenes::ActiveName(), prison::kHeistScene);
    EXPECT_EQ(Prefs::GetInt(DevGameConstants::selectedMode), 0);
    EXPECT_EQ(Prefs::GetInt(prison::kFinishedKey), 1);
    EXPECT_EQ(DevGameConstants::levelNumber, 0);
}

TEST_F(PrisonTest, AHomingShotThatEmptiesTheHealthFailsTheLevel) {
    Object* player = Object::Find("Player");
    // The shot has to cover nearly 10 m in half a second, which takes the health from 2 to 1. The
    // next one comes from behind, so the pair also shows that the flight follows the player and
    // not a fixed direction.
    Shoot({0, 1, 10});
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Manager().playerHealth->Value(), 1);
    Shoot({0, 1, -10});
    RunFor(2);
    // Defeat opens the panel but must leave the player object active.
    EXPECT_TRUE(player->ActiveInHierarchy());
    EXPECT_TRUE(Showing("Failed"));
}

TEST_F(PrisonTest, AHomingShotStopsAtAWallAndHurtsOnlyThePlayer) {
    // As thin as the levels' walls, and far thinner than a shot's stride in one step.
    Object& wall = Object::Create("Wall", {0, 1, 5.5f});
    // The wall fills z = 5.35 to 5.65, across the path from 10 to 0. A hit test at the shot's end
    // positions alone could step over it, so the path in between has to be checked too.
    wall.Add<BoxCollider>(Vec3{4, 4, 0.3f});
    Shoot({0, 1, 10});
    RunFor(1);
    EXPECT_FLOAT_EQ(Manager().playerHealth->Value(), 2);
    EXPECT_FALSE(Showing("Shot"));
    // This capsule reaches from height 0 to 1.8, so a shot at height 1 meets it at z = -4 before
    // it gets to the player. Health staying at 2 shows that a hit on another character is not
    // charged to the player.
    Object& guard = Object::Create("Guard", {0, 0, -4});
    guard.Add<CapsuleCollider>(0.4f, 1.8f, Vec3{0, 0.9f, 0});
    guard.SetLayerRecursively(layers::kCharacter);
    Shoot({0, 1, -10});
    RunFor(1);
    EXPECT_FLOAT_EQ(Manager().playerHealth->Value(), 2);
}

TEST_F(PrisonTest, ABossThatBreaksApartCompletesItsLevel) {
    // Calls the enemy component's own Destroy, not the removal of an object. The stored level is
    // checked after 3 seconds and the panel after 7.
    Object::Find("Boss")->Require<EnemyAI>().Destroy(100);
    RunFor(3);
    EXPECT_EQ(Prefs::GetInt(prison::kLevelKey), 1);
    RunFor(4);
    EXPECT_TRUE(Showing("Complete"));
}

TEST_F(PrisonTest, APlayersBulletKillsTheGuardInItsWayButNotOneBehindAWall) {
    struct Case {
        const char* name;
        bool wall;
        bool killed;
    };
    for (const Case& c : {Case{"open", false, true}, Case{"walled", true, false}}) {
        SCOPED_TRACE(c.name);
        Load(0);
        // The guard's centre is 1.2 m away, beyond the ray's length of 1, but with a radius of 0.4
        // its near side is at 0.8 and within reach. The wall fills 0.4 to 0.6, so the ray meets it
        // first.
        Object& guard = Object::Create("Guard", {0, 0, 1.2f});
        guard.tag = "Enemy";
        guard.Add<CapsuleCollider>(0.4f, 1.8f, Vec3{0, 0.9f, 0});
        // A chase range of 0 keeps the guard from walking out of the measured position.
        guard.Add<EnemyAI>().ChasingDistance = 0;
        guard.SetLayerRecursively(layers::kCharacter);
        if (c.wall) Object::Create("Wall", {0, 1, 0.5f}).Add<BoxCollider>(Vec3{4, 4, 0.2f});
        Object::Create("Bullet", {0, 1, 0}).Add<BulletScript>().rayLength = 1;
        Frames(3);
        EXPECT_FALSE(Showing("Bullet"));
        // A killed guard's body stays for about 3 seconds, so an earlier look would still find it.
        RunFor(3.5f);
        EXPECT_EQ(Showing("Guard"), !c.killed);
    }
}

/// Stands for the menus' coin-fly effect, and notes each shower that it is asked for.
class FlightLog final : public Component, public ICoinFlight {
public:
    // Kept in call order, so comparing the whole list also catches an extra shower or a wrong
    // amount.
    std::vector<int> flown;

    void AnimateCoins(int amount) override { flown.push_back(amount); }
};

TEST_F(PrisonTest, APickedPointPaysFiveCoinsAndFliesTenToTheCounter) {
    const auto& flight = Object::Create("CoinsEffect").Add<FlightLog>();
    LevelController& level = Manager().Levels[0]->Require<LevelController>();
    // Read before both calls, so the final difference of 5 also shows that the call with false
    // paid nothing.
    const int before = CoinWallet::Balance();
    level.NextCheckPoint(false);
    EXPECT_TRUE(flight.flown.empty());
    level.NextCheckPoint(true);
    EXPECT_EQ(CoinWallet::Balance(), before + 5);
    EXPECT_EQ(flight.flown, std::vector<int>{10});
}

/// A pickup as the levels drop them: `coins` or else one health, taken by walking into it.
Template TestPickup(int coins) {
    // The name tells a test which kind was dropped. The amount is captured by value because the
    // builder runs later, when the enemy's body goes and this call has long returned.
    return Template{coins > 0 ? "Coins" : "Heart", [coins](Object& root) {
                        root.Add<SphereCollider>(0.6f, Vec3{0, 0.5f, 0}).isTrigger = true;
                        auto& reward = root.Add<EnemyReward>();
                        reward.coins = coins;
                        reward.health = coins > 0 ? 0 : 1;
                    }};
}

TEST_F(PrisonTest, AGuardThatAPowerKillsLeavesItsRewardAndItsCoinsPayOnceForGood) {
    const auto& flight = Object::Create("CoinsEffect").Add<FlightLog>();
    Object& player = *Object::FindWithTag("Player");
    // Each guard would drop coins; the second has the first one's key, as a guard met again on a replay has.
    const auto guard = [](std::string name, Vec3 at) -> EnemyAI& {
        Object& guard = Object::Create(std::move(name), at);
        guard.tag = "Enemy";
        guard.Add<CapsuleCollider>(0.4f, 1.8f, Vec3{0, 0.9f, 0});
        auto& ai = guard.Add<EnemyAI>();
        ai.ChasingDistance = 0;
        // Both rewards start as the same coins; a test that wants to see which one was chosen
        // replaces one of them.
        ai.HealthReward = ai.CashReward = TestPickup(25);
        ai.rewardKey = "PrisonGuardCoins1_1";
        return ai;
    };
    guard("First", {0, 0, 3}).KillEnemy();
    RunFor(2.9f);
    EXPECT_FALSE(Showing("Coins")) << "the reward comes as the body goes";
    RunFor(0.3f);
    ASSERT_TRUE(Showing("Coins"));
    EXPECT_FALSE(Showing("First"));

    // The balance is read after the kill, so the 25 coins can only come from the pickup. The
    // flight shows 10 whatever the amount paid.
    const int before = CoinWallet::Balance();
    player.SetPosition({0, 0, 3});
    RunFor(0.2f);
    EXPECT_FALSE(Showing("Coins"));
    EXPECT_EQ(CoinWallet::Balance(), before + 25);
    EXPECT_EQ(flight.flown, std::vector<int>{10});
    EXPECT_EQ(Prefs::GetInt("PrisonGuardCoins1_1"), 1);

    // The same guard again drops health in place of the coins that it has paid.
    EnemyAI& again = guard("Again", {0, 0, 6});
    again.HealthReward = TestPickup(0);
    again.KillEnemy();
    RunFor(3.2f);
    EXPECT_FALSE(Showing("Coins"));
    ASSERT_TRUE(Showing("Heart"));
    player.SetPosition({0, 0, 6});
    RunFor(0.2f);
    EXPECT_EQ(CoinWallet::Balance(), before + 25);
    EXPECT_FALSE(Showing("Heart"));

    // A boss's fall ends the level and leaves nothing.
    EnemyAI& boss = Object::Find("Boss")->Require<EnemyAI>();
    // Either reward would appear under the name "Coins", so one check rules out both.
    boss.CashReward = boss.HealthReward = TestPickup(25);
    boss.KillEnemy();
    RunFor(3.2f);
    EXPECT_FALSE(Showing("Coins"));
}

TEST_F(PrisonTest, AStoredLevelOutOfRangeFallsBackToTheNearest) {
    for (const auto& [stored, expected] : std::vector<std::pair<int, int>>{{-3, 0}, {1, 1}, {2, 2}, {9, 2}})
        EXPECT_EQ(prison::NearestIndex(stored, kLevels), expected) << stored;
    // The manager also writes the corrected number back: 9 is stored, 2 is used and 2 is stored
    // afterwards.
    Load(9);
    EXPECT_EQ(Manager().Level(), 2);
    EXPECT_EQ(Prefs::GetInt(prison::kLevelKey), 2);
    // The scene has a single player, so index 5 has to end at entry 0. It is stored before the
    // load because the choice is made as the scene starts.
    Prefs::SetInt("SelectedPlayer", 5);
    Load(0);
    EXPECT_EQ(ActivePlayerController::ins->currentPlayer.Get(), Object::Find("Player"));
}

TEST_F(PrisonTest, AnActionGivesBackOnlyThePowersThatAreReady) {
    PrisonGameManager& manager = Manager();
    for (Ref<Button>* field : {&manager.punch, &manager.runButton, &manager.kickBtn, &manager.axeAttackButton,
                               &manager.jumpAttackButton, &manager.fireBallAttack, &manager.clapAttack})
        *field = Object::Create("Power").Add<Button>();
    // Reached far enough for the kick and the fireball; the axe, the jump and the clap stay locked.
    Prefs::SetInt(prison::kUnlockKey, 2);
    // The object stays inactive until its button fields are set, so that activation finds them
    // filled when it applies the locks.
    Object& unlocksObject = Hidden("Unlocks");
    auto& unlocks = unlocksObject.Add<PowerupsUnlockManager>();
    unlocks.KickPowerUp = manager.kickBtn;
    unlocks.AxePowerUp = manager.axeAttackButton;
    unlocks.JumpAttackPowerup = manager.jumpAttackButton;
    unlocks.FireAttackPowerup = manager.fireBallAttack;
    unlocks.ClapAttackPowerup = manager.clapAttack;
    unlocksObject.SetActive(true);
    const auto pressable = [](const Ref<Button>& button) { return button->interactable; };

    // The fireball is used at 0 s and the kick at 1.5 s. At 2.7 s the kick's action has ended and
    // given its buttons back, but it must not free the fireball or the locked powers.
    manager.TimerFireAttack();
    RunFor(1.5f);
    manager.Kick();
    RunFor(1.2f);
    EXPECT_TRUE(pressable(manager.punch));
    EXPECT_TRUE(pressable(manager.runButton));
    EXPECT_TRUE(pressable(manager.kickBtn));
    EXPECT_FALSE(pressable(manager.fireBallAttack)) << "still cooling down";
    for (const Ref<Button>* locked : {&manager.axeAttackButton, &manager.jumpAttackButton, &manager.clapAttack})
        EXPECT_FALSE(pressable(*locked)) << "not opened yet";

    // Asked again while it cools, the cooldown keeps its length and its pace.
    manager.TimerFireAttack();
    EXPECT_EQ(manager.tempFireAttack, 10);
    // This reaches 8.2 s after the first use, and the next second 9.2 s, so the button returns in
    // between. A restart at 2.7 s would end later than that, and a second countdown running
    // alongside would end it before 8.2 s.
    RunFor(5.5f);
    EXPECT_FALSE(pressable(manager.fireBallAttack));
    RunFor(1);
    EXPECT_TRUE(pressable(manager.fireBallAttack));
    manager.TimerFireAttack();
    Frames(1);
    // The first count falls at once, so the timer reads 9 after one frame, while tempFireAttack
    // keeps the full length of 10.
    EXPECT_EQ(manager.fireAttackTimer, 9);
    EXPECT_EQ(manager.tempFireAttack, 10);
}

} // namespace
} // namespace magpie
