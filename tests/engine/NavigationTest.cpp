/*
 * Builds a walled yard from blocks and checks the routes found across it, then sends a character
 * and two agents along such routes. The fixture's south and north points face each other across
 * the wall, so a route between them must detour through the doorway.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

/// A yard cut in two by a wall along z = 0, with a doorway 1 m wide at x = 25.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        Floor(60).Add<NavMeshRegion>(Bounds{{-30, 0, -30}, {30, 6, 30}});
        // This piece spans x = -30 to 24.5 and the next 25.5 to 30, which leaves the 1 m gap
        // around x = 25.
        Block({-2.75f, 1.5f, 0}, {54.5f, 3, 0.2f});
        Block({27.75f, 1.5f, 0}, {4.5f, 3, 0.2f});
    }

    const Vec3 south{-5, 0, -3}, north{-5, 0, 3};
};

TEST_F(NavigationTest, ACharacterCanWalkTheRouteThroughAFarDoorwayAndUpstairs) {
    const Vec3 landing{-5, Stairs({-5, 0, 5}, 14), 11};
    const NavPath path = NavMesh::FindPath(south, landing);
    ASSERT_TRUE(path.Complete());
    // About 30.1 m to the doorway, 30.4 m back to the foot of the stairs and 6 m along them make
    // 66.6 m, before the climb and the bends.
    EXPECT_NEAR(path.Length(), 68, 3);

    auto& walker = Object::Create("Walker", south).Add<CharacterController>();
    for (const Vec3 corner : path.corners) {
        // The condition also drives the walker: each check steers it afresh towards the corner.
        ASSERT_TRUE(RunUntil([&] {
            const Vec3 way = Flat(corner - walker.Owner().Position());
            walker.SimpleMove(Normalized(way) * 4.f);
            return Length(way) < 0.1f;
        }));
    }
    EXPECT_LT(Distance(walker.Owner().Position(), landing), 0.2f);
}

TEST_F(NavigationTest, AGateBlocksRoutesOnlyWhileItIsBlocked) {
    auto& gate = Block({25, 1, 0}, {1, 2, 0.1f}).Add<NavGate>(true);
    const NavPath stopped = NavMesh::FindPath(south, north);
    EXPECT_EQ(stopped.status, NavPath::Status::Partial);
    EXPECT_LT(stopped.corners.back().z, 0);

    const NavPath forced = NavMesh::FindPath(south, north, navAreas::kAll);
    ASSERT_TRUE(forced.Complete());
    ASSERT_EQ(forced.gates.size(), 1u);
    EXPECT_EQ(forced.gates[0].gate.Get(), &gate);
    EXPECT_LT(Distance(forced.gates[0].entry, Vec3{25, 0, -0.35f}), 0.7f);

    gate.blocked = false;
    EXPECT_TRUE(NavMesh::FindPath(south, north).Complete());
}

TEST_F(NavigationTest, ThereIsNoGroundInsideBlocksOrFarFromTheMesh) {
    Block({-15, 2.5f, -15}, {8, 5, 8});
    EXPECT_FALSE(NavMesh::Sample({-15, 0, -15}));
    // The block's face is at x = -11, so the point lies 0.5 m inside; the nearest ground keeps
    // about 0.35 m clear of that face.
    EXPECT_NEAR(NavMesh::Sample({-11.5f, 0, -15}).value().x, -10.65f, 0.15f);
    EXPECT_EQ(NavMesh::FindPath(south, {0, 0, -50}).status, NavPath::Status::Invalid);
    EXPECT_TRUE(NavMesh::StraightWalk(south, {20, 0, -10}));
    EXPECT_FALSE(NavMesh::StraightWalk(south, north));
}

TEST_F(NavigationTest, AgentsPassEachOtherStopWhenToldAndArrive) {
    const Vec3 a{22, 0, -4}, b{22, 0, 4};
    auto& first = Object::Create("First", a).Add<NavMeshAgent>();
    auto& second = Object::Create("Second", b).Add<NavMeshAgent>();
    second.stoppingDistance = 1;
    ASSERT_TRUE(first.SetDestination(b) && second.SetDestination(a));

    // Stopping comes before any frame has run, so the position must match exactly, and the paths
    // must outlast the pause.
    first.isStopped = second.isStopped = true;
    RunFor(1);
    EXPECT_EQ(first.Owner().Position(), a);
    first.isStopped = second.isStopped = false;
    ASSERT_TRUE(RunUntil([&] { return !first.HasPath() && !second.HasPath(); }, 10));
    EXPECT_LT(Distance(first.Owner().Position(), b), 0.1f);
    EXPECT_NEAR(Distance(second.Owner().Position(), a), 1, 0.1f);
}

} // namespace
} // namespace magpie
