/*
 * Checks a physics-driven shooter: walking, running, stairs, walls, and shots that set off
 * explosive objects. The fixture builds the player from the floor up, with capsule, body, eye
 * camera and gun, and adds the character and movement components last. Movement tests hold a key
 * and compare positions after a set time. The shooting test fires the equipped weapon and asks
 * which targets still exist.
 */
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "kits/shooter/Gun.h"
#include "kits/shooter/Movement.h"
#include "kits/shooter/ShooterCharacter.h"
#include "kits/shooter/Targets.h"
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

// Stands in for a bullet's effect: it tells a barrel to explode, and removes the bullet after a
// hit on anything at all.
class BarrelBullet : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override {
        if (auto* barrel = collision.Other().Get<ExplosiveBarrel>()) barrel->explode = true;
        Owner().Destroy();
    }
};

class ShooterTest : public EngineTest {
protected:
    ShooterTest() {
        Floor();
        player.Add<CapsuleCollider>(0.4f, 1.8f, Vec3{0, 0.9f, 0});
        player.Add<RigidBody>().mass = 70;
        Object& eyes = player.AddChild("Eyes", {0, 1.65f, 0});
        eyes.Add<Camera>();
        // The muzzle sits to the right of and below the eye, so a shot parallel to the view would
        // miss what the sight rests on. The function equips each bullet with its collider, body
        // and hit behaviour.
        eyes.AddChild("Gun", {0.2f, -0.2f, 0.5f}).Add<Gun>().projectile = {"Bullet", [](Object& bullet) {
                                                                               bullet.Add<SphereCollider>(0.03f);
                                                                               bullet.Add<RigidBody>().mass = 0.02f;
                                                                               bullet.Add<BarrelBullet>();
                                                                           }};
        character = player.Add<ShooterCharacter>();
        movement = player.Add<Movement>();
    }

    Object& player = Object::Create("Player");
    Ref<ShooterCharacter> character;
    Ref<Movement> movement;
};

TEST_F(ShooterTest, StrafesAtAWalkButRunsStraightAhead) {
    InputFeed::KeyDown(Key::D);
    RunFor(1);
    EXPECT_LT(Distance(player.Position(), Vec3{5, 0, 0}), 0.25f);
    EXPECT_TRUE(movement->grounded);
    character->SetRunning(true);
    RunFor(1);
    // D is still down, yet x stays at 5 while z grows by 9: running ignores the sideways key.
    EXPECT_LT(Distance(player.Position(), Vec3{5, 0, 9}), 0.4f);
}

TEST_F(ShooterTest, CrossesAPavementSmoothlyAndStopsAtAWall) {
    Block({0, 0.075f, 5}, {20, 0.15f, 4});
    Block({0, 2, 14}, {20, 4, 0.2f});
    movement->velocityYTest = -2;
    InputFeed::KeyDown(Key::W);
    // The pavement covers z from 3 to 7. At about 5 units a second the player is near 6.5 by now,
    // still on top of it.
    RunFor(1.3f);
    EXPECT_NEAR(player.Position().y, 0.15f, 0.01f);
    RunFor(2.5f);
    const Vec3 rest = player.Position();
    // The wall's near face is at 13.9 and the capsule's radius is 0.4, which gives 13.5.
    EXPECT_LT(Distance(rest, Vec3{0, 0, 13.5f}), 0.05f);
    // W is still down, so this shows that pushing against the wall causes no jitter.
    EXPECT_FALSE(RunUntil([&] { return Distance(player.Position(), rest) > 0.005f; }, 1));
}

TEST_F(ShooterTest, ClimbsStairs) {
    const float top = Stairs({0, 0, 1}, 10);
    movement->velocityYTest = -2;
    InputFeed::KeyDown(Key::W);
    ASSERT_TRUE(RunUntil([&] { return player.Position().z > 5; }, 3));
    EXPECT_NEAR(player.Position().y, top, 0.02f);
}

TEST_F(ShooterTest, AShotHitsWhatTheSightRestsOnAndBarrelsSetEachOtherOff) {
    // The near barrel's face is at 0.55, just beyond the muzzle at 0.5. The far one tests the aim
    // over a distance.
    for (const float range : {0.6f, 25.f}) {
        // Ref turns false once its object is destroyed, which lets the checks below ask what
        // survived the blast.
        const Ref<ExplosiveBarrel> aimed = Block({0, 1.65f, range}, {0.3f, 0.6f, 0.1f}).Add<ExplosiveBarrel>();
        const Ref<GasTank> beside = Block({3, 0.5f, range}, Vec3{1}).Add<GasTank>();
        const Ref<GasTank> far = Block({12, 0.5f, range}, Vec3{1}).Add<GasTank>();
        Frames();
        character->equippedWeapon->Fire({character->camera->Position()}, player);
        RunFor(1);
        EXPECT_FALSE(aimed || beside) << range;
        // The tank 3 units away goes up with the barrel, while the one at 12, which is 9 from its
        // nearest neighbour, stays.
        EXPECT_TRUE(far) << range;
    }
}

} // namespace
} // namespace magpie
