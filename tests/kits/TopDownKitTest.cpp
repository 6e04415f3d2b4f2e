/*
 * Checks an enemy that hunts the player by sight and the health component that both carry. The
 * fixture gives the player its tag, layer and components and counts its deaths through the onDeath
 * callback, while Enemy builds opponents at a given place. Damage follows a fixed order:
 * currentHealth is lowered first, then ReduceHealth acts on the new value.
 */
#include "engine/physics/CharacterController.h"
#include "kits/topdown/Health.h"
#include "kits/topdown/SimpleEnemy.h"
#include "kits/topdown/TopDownCharacter.h"
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

class TopDownKitTest : public EngineTest {
protected:
    TopDownKitTest() {
        Floor();
        player.tag = "Player";
        player.SetLayer(layers::kPlayer);
        player.Add<CharacterController>();
        player.Add<TopDownCharacter>();
        player.Add<Health>().onDeath.Add([this] { ++deaths; });
    }

    // The health component goes on before SimpleEnemy, and the root carries the enemy tag until
    // its death.
    SimpleEnemy& Enemy(Vec3 at) {
        Object& root = Object::Create("Enemy", at);
        root.tag = SimpleEnemy::kTag;
        root.SetLayer(layers::kCharacter);
        root.Add<CharacterController>();
        root.Add<Health>();
        return root.Add<SimpleEnemy>();
    }
    Health& PlayerHealth() { return player.Require<Health>(); }

    Object& player = Object::Create("Player");
    int deaths = 0;
};

TEST_F(TopDownKitTest, AnEnemyInSightRunsAtTheCharacterAndStrikesUntilItIsDead) {
    SimpleEnemy& enemy = Enemy({0, 0, 4});
    RunFor(3);
    EXPECT_LT(Distance(enemy.Owner().Position(), player.Position()), enemy.reach + 0.1f);
    const float hurt = PlayerHealth().currentHealth;
    EXPECT_LT(hurt, 1);

    Health& health = enemy.Owner().Require<Health>();
    health.currentHealth = 0;
    health.ReduceHealth();
    EXPECT_TRUE(health.IsDead());
    EXPECT_NE(enemy.Owner().tag, SimpleEnemy::kTag);
    RunFor(3);
    // Exact equality over three more seconds: the dead enemy lands no further blow although it is
    // still within reach.
    EXPECT_EQ(PlayerHealth().currentHealth, hurt);
}

TEST_F(TopDownKitTest, AWallOrDistanceKeepsAnEnemyAtHome) {
    // The first enemy is near but hidden by the wall. The second has a clear view but stands 12
    // units away, so each is held back by a different condition.
    Block({0, 1, 2}, {4, 2, 0.3f});
    const SimpleEnemy& behindWall = Enemy({0, 0, 4});
    const SimpleEnemy& farAway = Enemy({12, 0, 0});
    RunFor(3);
    EXPECT_LT(Distance(behindWall.Owner().Position(), {0, 0, 4}), 0.01f);
    EXPECT_LT(Distance(farAway.Owner().Position(), {12, 0, 0}), 0.01f);
    EXPECT_EQ(PlayerHealth().currentHealth, 1);
}

TEST_F(TopDownKitTest, HealthDiesOnceAndItsBarFollows) {
    Health& health = PlayerHealth();
    health.barFill = Object::Create("Fill");
    // Health goes 1, 0.7, 0.4 and then to -0.2, which is raised to 0. The fourth blow hits a
    // character already dead and must not count a second death.
    for (const float blow : {0.3f, 0.3f, 0.6f, 0.2f}) {
        health.currentHealth -= blow;
        health.ReduceHealth();
        health.UpdateHealthBar();
    }
    EXPECT_EQ(health.currentHealth, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_LT(health.barFill->LocalScale().x, 0.01f);
}

} // namespace
} // namespace magpie
