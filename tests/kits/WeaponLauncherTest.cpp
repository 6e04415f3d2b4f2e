/*
 * Fires one projectile from a muzzle inside its shooter's own collider at a near and a far foe.
 * The foe's component adds up the damage messages it receives, so the total shows both a hit and
 * that it was the only one.
 */
#include "kits/weapons/WeaponLauncher.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

class Struck : public Component {
public:
    float damage = 0;
    void OnMessage(const Message& message) override {
        if (message.name == "ApplyDamage") damage += message.number;
    }
};

struct WeaponLauncherTest : EngineTest {};

TEST_F(WeaponLauncherTest, AShotHitsAFoeAtAnyDistanceAndPassesOverItsShooter) {
    // A foe at arm's length holds the muzzle; a cast alone would start inside it and miss.
    for (const float away : {0.3f, 6.f}) {
        Object& shooter = Object::Create("Shooter");
        shooter.Add<BoxCollider>(Vec3{0.8f, 2, 0.8f}, Vec3{0, 1, 0});
        Object& muzzle = shooter.AddChild("Muzzle", {0, 1.3f, 0.35f});
        auto& launcher = muzzle.Add<WeaponLauncher>();
        launcher.shooter = shooter;
        launcher.weapons.push_back({.name = "Ball", .projectile = {"Ball", [](Object&) {}}, .damage = 2});
        // The foe's box is 0.8 deep. At 0.3 it spans z 0.25 to 1.05, around the muzzle at 0.35; at
        // 6 it begins at 5.95.
        Object& foe = Object::Create("Foe", {0, 0, 0.35f + away});
        foe.Add<BoxCollider>(Vec3{0.8f, 2, 0.8f}, Vec3{0, 1, 0});
        auto& struck = foe.Add<Struck>();
        Frames(1);
        ASSERT_TRUE(launcher.Shoot(0));
        RunFor(1);
        EXPECT_EQ(struck.damage, 2) << away;
        EXPECT_FALSE(Object::Find("Ball")) << away;
        // Both go before the next distance, or the near foe would stand in the far shot's path.
        shooter.Destroy();
        foe.Destroy();
        Frames(1);
    }
}

} // namespace
} // namespace magpie
