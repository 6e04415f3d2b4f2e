/*
 * Throws a crate at a breakable prop at two speeds and checks both the outcome and the collision
 * relay through which the knock has to arrive.
 */
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/scenes/Relays.h"
#include "heist/missions/Explosives.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

using BreakableTest = EngineTest;

/// A crate thrown at a tall prop: a hard knock breaks it, a soft one leaves it standing.
TEST_F(BreakableTest, APropBreaksOnlyUnderAKnockHarderThanItsDurability) {
    struct Case {
        float speed;
        bool breaks;
    };
    for (const Case& knock : {Case{2, false}, Case{12, true}}) {
        Object& prop = Object::Create("Prop", {0, 0, 0});
        prop.Add<BoxCollider>(Vec3{1, 6, 1});
        BreakableObject& breaks = prop.Add<BreakableObject>();
        breaks.fragments = Template{"Fragments", [](Object&) {}};
        // At 2 metres a second, the 1.5 metres between the centres take 0.75 seconds, so the slow
        // crate also arrives within the second that is run.
        Object& crate = Object::Create("Crate", {-1.5f, 0, 0});
        crate.Add<BoxCollider>(Vec3{0.4f});
        crate.Add<RigidBody>().velocity = {knock.speed, 0, 0};
        RunFor(1);
        EXPECT_EQ(breaks.isbroken, knock.breaks) << knock.speed << " m/s";
        // The test adds no relay itself, so one found here was attached on the breakable object's
        // behalf.
        EXPECT_TRUE(prop.Get<ZNGS::QVCollision>()) << "the knock did not come through the relay";
        prop.Destroy();
        crate.Destroy();
        // Lets the destroyed pair go before the next pair is made in the same place.
        Frames(1);
    }
}

} // namespace
} // namespace magpie
