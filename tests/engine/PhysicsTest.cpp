/*
 * Places simple shapes, runs the simulation and checks casts, contact events, rigid bodies and the
 * character controller against values worked out by hand. ContactLog turns contacts into a short
 * string, so a repeated or missing event shows up as a plain text difference. Frames come 60 to a
 * second and physics steps 50, and several expected numbers rest on that difference.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

/// Writes down the contacts of its object.
class ContactLog : public Component {
public:
    // Each event is one sign and the other object's name: + and - for entering and leaving a
    // trigger, [ and ] for a collision. For example, +Walker-Walker is one visit to a zone.
    std::string events;
    int stays = 0;

    void OnTriggerEnter(Collider& other) override { events += "+" + other.Owner().name; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { events += "-" + other.Owner().name; }
    void OnCollisionEnter(const Collision& collision) override { events += "[" + collision.Other().name; }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { events += "]" + collision.Other().name; }
};

class PhysicsTest : public EngineTest {
protected:
    static RigidBody& Ball(Vec3 position, float radius = 0.5f) {
        Object& ball = Object::Create("Ball", position);
        ball.Add<SphereCollider>(radius);
        return ball.Add<RigidBody>();
    }
    static Object& Zone(std::string name, Vec3 position, Vec3 size) {
        Object& zone = Object::Create(std::move(name), position);
        zone.Add<BoxCollider>(size).isTrigger = true;
        return zone;
    }
    static CharacterController& Walker(Vec3 position = {}) {
        return Object::Create("Walker", position).Add<CharacterController>();
    }
    /// Returns how many of the frames were spent off the ground.
    int Walk(CharacterController& walker, Vec3 velocity, int frames) {
        int airborne = 0;
        for (int i = 0; i < frames; ++i) {
            // The frame runs first, so objects destroyed before the call are gone by the first
            // move. IsGrounded is read after the move and so describes its outcome.
            Frames();
            walker.SimpleMove(velocity);
            airborne += !walker.IsGrounded();
        }
        return airborne;
    }
};

TEST_F(PhysicsTest, CastsMeetEachShapeWhereItIs) {
    Block({0, 0, 5}, {2, 2, 2}).SetEulerAngles({0, 45, 0});
    Object::Create("Sphere", {10, 0, 5}).Add<SphereCollider>(0.5f).Owner().SetLocalScale({1, 2, 1});
    Object::Create("Capsule", {20, 0, 5}).Add<CapsuleCollider>(0.5f, 4.f).axis = CapsuleCollider::Axis::Z;
    Object::Create("Wire", {30, 0, 5}).Add<CapsuleCollider>(0.002f, 0.1f);

    // The turned box shows an edge at half its diagonal, 5 - 1.414. The sphere takes its largest
    // scale, so its radius is 1 and the distance 4. The capsule reaches 2 m from its centre,
    // giving 3, and the wire 0.002 m, giving 4.998. A sphere cast stops earlier by its own radius.
    for (const auto& [x, distance] : {std::pair{0.f, 5 - std::sqrt(2.f)}, {10.f, 4.f}, {20.f, 3.f}, {30.f, 4.998f}}) {
        EXPECT_NEAR(Physics::Raycast({{x, 0, 0}}).value().distance, distance, 1e-3) << x;
        EXPECT_NEAR(Physics::SphereCast({{x, 0, 0}}, 0.25f).value().distance, distance - 0.25f, 1e-3) << x;
        EXPECT_FALSE(Physics::Raycast({{x, 0, 0}}, distance - 0.01f)) << x;
        EXPECT_FALSE(Physics::Raycast({{x, 0, 5}})) << "from inside, " << x;
    }
    EXPECT_FALSE(Physics::Raycast({{30.004f, 0, 0}}));
    // The point is 1.3 m from the box's centre on x and z, within its bounds of 1.414, but 0.84 m
    // from the nearest face, more than the radius of 0.5.
    EXPECT_EQ(Physics::OverlapSphere({1.3f, 0, 6.3f}, 0.5f).size(), 0u) << "inside the bounds, beside the box";
    EXPECT_EQ(Physics::OverlapBox({5, 0, 5}, {9, 1, 1}).size(), 2u);
}

TEST_F(PhysicsTest, CastsObeyTheFilterAndSeeThisFramesChanges) {
    Object& parent = Object::Create("Parent");
    Object& wall = Block({0, 0, 5}, {1, 1, 1});
    wall.SetParent(&parent);
    Zone("Zone", {0, 0, 2}, {1, 1, 1});
    const auto nearest = [](const QueryFilter& filter) {
        const auto hit = Physics::Raycast({{}}, 100, filter);
        return hit ? hit->distance : -1;
    };
    EXPECT_EQ(nearest({}), 1.5f);
    EXPECT_EQ(nearest(Physics::kScenery), 4.5f);
    // The wall is a child of the ignored parent, so it is skipped as well, and the zone is left
    // out as a trigger.
    EXPECT_EQ(nearest({layers::kAll, Triggers::Ignore, &parent}), -1);

    // No frame runs from here on: the casts must notice a moved parent, a new layer and a
    // switched-off parent by themselves.
    parent.SetPosition({0, 0, 10});
    EXPECT_EQ(nearest(Physics::kScenery), 14.5f);
    wall.SetLayer(layers::kVehicle);
    EXPECT_EQ(nearest(Physics::kScenery), -1);
    parent.SetActive(false);
    EXPECT_EQ(nearest({layers::Mask(layers::kVehicle)}), -1);
    parent.SetActive(true);
    EXPECT_EQ(nearest({layers::Mask(layers::kVehicle)}), 14.5f);
}

TEST_F(PhysicsTest, TriggersReportMoversButNotSceneryAndGiveNoExitWhenSwitchedOff) {
    Floor();
    Object& zone = Zone("Zone", {0, 0, 3}, {2, 2, 2});
    auto& zoneLog = zone.Add<ContactLog>();
    CharacterController& walker = Walker();
    Walk(walker, {0, 0, 3}, 60);
    EXPECT_EQ(zoneLog.events, "+Walker");
    const int stays = zoneLog.stays;
    RunFor(1);
    EXPECT_NEAR(zoneLog.stays - stays, 50, 1);

    walker.SetEnabled(false);
    Frames(3);
    walker.SetEnabled(true);
    Walk(walker, {0, 0, 3}, 60);
    // Switching the walker off inside the zone gives no exit, so its return shows as a second
    // entry. The only exit comes from walking out.
    EXPECT_EQ(zoneLog.events, "+Walker+Walker-Walker");
}

TEST_F(PhysicsTest, AKinematicBodyHearsOfTheTriggersBelowIt) {
    Object& plug = Object::Create("Plug");
    plug.Add<RigidBody>().isKinematic = true;
    auto& log = plug.Add<ContactLog>();
    Object& wire = Zone("Wire", {}, {0.3f, 0.004f, 0.004f});
    wire.SetParent(&plug);
    Zone("Other", {0, 0.02f, 0}, {0.3f, 0.004f, 0.004f});
    // The other wire lies 0.02 m higher. Level wires are apart; at 20 degrees they cross; at 3
    // degrees the tip rises only about 0.008 m, short of it. The plug's log hears this although
    // the moving collider sits on its child.
    for (const float angle : {0.f, 20.f, 3.f}) {
        wire.SetEulerAngles({0, 0, angle});
        Frames(3);
    }
    EXPECT_EQ(log.events, "+Other-Other");
}

TEST_F(PhysicsTest, ABodyFallsRestsAndFallsAgainWhenTheFloorGoes) {
    Object& floor = Floor();
    Object& crate = Block({0, 2, 0}, {1, 1, 1});
    crate.Add<RigidBody>();
    auto& log = crate.Add<ContactLog>();
    RunFor(2);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
    EXPECT_EQ(log.events, "[Floor");
    // The fall of 1.5 m takes about 0.55 s, which leaves some 70 steps of resting contact. The
    // single entry above also means that the crate does not bounce in and out of contact.
    EXPECT_GT(log.stays, 50);
    floor.Destroy();
    RunFor(1);
    EXPECT_LT(crate.Position().y, -3);
}

TEST_F(PhysicsTest, ABodyMovesEvenlyFromFrameToFrameAndCanBeCarried) {
    RigidBody& body = Ball({});
    body.useGravity = false;
    body.mass = 2;
    body.AddForce({12, 0, 0}, ForceMode::Impulse);
    Frames(5);
    for (int i = 0; i < 12; ++i) {
        const float before = body.Owner().Position().x;
        Frames();
        // An impulse of 12 on a mass of 2 gives 6 m/s, or 0.1 m a frame. A physics step covers
        // 0.12 m, so showing raw step positions would make the motion jerk.
        EXPECT_NEAR(body.Owner().Position().x - before, 0.1f, 1e-3f);
    }
    body.Owner().SetPosition({0, 50, 0});
    RunFor(1);
    EXPECT_LT(Distance(body.Owner().Position(), Vec3{6, 50, 0}), 0.2f);
}

TEST_F(PhysicsTest, AFastBodyHitsAThinWallButNotWhatItIgnores) {
    Object& gun = Block({0, 0, 2}, {1, 1, 1});
    Block({0, 0, 31}, {4, 4, 0.05f}).name = "Pane";
    RigidBody& bullet = Ball({}, 0.02f);
    auto& log = bullet.Owner().Add<ContactLog>();
    Physics::IgnoreCollision(gun.Require<Collider>(), bullet.Owner().Require<Collider>());
    // At this speed one physics step covers 6 m, far more than the pane's 0.05 m, so testing only
    // the end positions would miss it.
    bullet.velocity = {0, 0, 300};
    RunFor(0.3f);
    EXPECT_TRUE(log.events.starts_with("[Pane")) << log.events;
    EXPECT_LT(bullet.Owner().Position().z, 31);
}

TEST_F(PhysicsTest, AnExplosionFadesWithDistance) {
    std::vector<RigidBody*> bodies{&Ball({1.5f, 0, 0}), &Ball({-3.5f, 0, 0}), &Ball({0, 0, 9})};
    for (RigidBody* body : bodies) body->AddExplosionForce(500, {}, 5);
    Frames(3);
    // Distance counts to the surface: 1 m and 3 m of a 5 m reach leave 0.8 and 0.4 of the force.
    // For the first ball, 500 * 0.8 * 0.02 s gives 8 m/s. The third ball's surface is 8.5 m away,
    // out of reach.
    EXPECT_NEAR(bodies[0]->velocity.x, 8, 0.01f);
    EXPECT_NEAR(bodies[1]->velocity.x, -4, 0.01f);
    EXPECT_EQ(bodies[2]->velocity.z, 0);
}

TEST_F(PhysicsTest, ACharacterTakesStairsBothWaysWithoutLeavingTheGround) {
    Floor();
    const float top = Stairs({0, 0, 2}, 10);
    CharacterController& walker = Walker();
    Walk(walker, {}, 2);
    EXPECT_EQ(Walk(walker, {0, 0, 3}, 120), 0);
    EXPECT_LT(Distance(walker.Owner().Position(), Vec3{0, top, 6}), 0.05f);
    EXPECT_EQ(Walk(walker, {0, 0, -6}, 60), 0);
    EXPECT_LT(Length(walker.Owner().Position()), 0.05f);
}

TEST_F(PhysicsTest, ACharacterPassesOnlyWhatItCanStepOverOrWalkUnder) {
    Floor();
    const struct {
        const char* what;
        Vec3 center, size;
        float tilt;
        bool passes;
    } cases[] = {
        {"kerb", {0, 0.15f, 2}, {2, 0.3f, 1}, 0, true},  {"crate", {0, 0.22f, 2}, {2, 0.44f, 1}, 0, false},
        {"lintel", {0, 2.4f, 2}, {2, 1, 0.2f}, 0, true}, {"low beam", {0, 2.1f, 2}, {2, 1, 0.2f}, 0, false},
        {"ramp", {0, 0, 2}, {2, 0.1f, 4}, -35, true},    {"cliff", {0, 0, 2}, {2, 0.1f, 6}, -65, false},
        {"pane", {0, 1, 2}, {2, 2, 0.01f}, 0, false},
    };
    for (const auto& test : cases) {
        for (const float speed : {1.f, 9.f}) {
            Object& obstacle = Block(test.center, test.size);
            obstacle.SetEulerAngles({test.tilt, 0, 0});
            CharacterController& walker = Walker();
            // The frame count shrinks as speed grows: 400 frames at 1 m/s and 44 at 9 m/s both
            // cover about 6.6 m, enough to pass the 5 m mark when nothing stops the walker.
            Walk(walker, {0, 0, speed}, int(400 / speed));
            EXPECT_EQ(walker.Owner().Position().z > 5, test.passes) << test.what << " at " << speed;
            obstacle.Destroy();
            walker.Owner().Destroy();
        }
    }
}

TEST_F(PhysicsTest, ACharacterSlidesAlongAWallAndComesToRestInACorner) {
    Floor();
    for (int i = 0; i < 6; ++i) Block({1.1f, 1, float(i)}, {0.2f, 2, 1});
    Object& end = Block({0, 1, 5}, {6, 2, 0.2f});
    end.SetEulerAngles({0, -20, 0});
    auto& log = end.Add<ContactLog>();
    CharacterController& walker = Walker();
    Walk(walker, {3, 0, 3}, 60);
    // The wall's face is at x = 1 and the walker stops 0.3 m before it, while z still advances by
    // the full 3 m.
    EXPECT_LT(Distance(walker.Owner().Position(), Vec3{0.7f, 0, 3}), 0.01f) << "no seam may catch it";
    Walk(walker, {3, 0, 3}, 60);
    const Vec3 rest = walker.Owner().Position();
    Walk(walker, {3, 0, 3}, 7);
    EXPECT_LT(Distance(walker.Owner().Position(), rest), 1e-3f);
    EXPECT_EQ(log.events, "[Walker");
}

} // namespace
} // namespace magpie
