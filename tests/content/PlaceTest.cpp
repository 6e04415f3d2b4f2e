/*
 * Builds places from short JSON descriptions and from the shipped files, then asks the navigation
 * mesh, the physics and the mesh data whether they can be used. The constructor reads and checks a
 * description, so faulty data throws there and doorways can be read without building. Build then
 * creates the world, and walking is tested only after it and a frame have run. Tests that build
 * several places restart the engine between them, so that one place does not stand in another.
 */
#include "content/world/Place.h"
#include "content/world/Kinds.h"
#include "content/world/Props.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Assets.h"
#include "support/EngineTest.h"

namespace magpie::world {
namespace {

class PlaceTest : public EngineTest {
protected:
    /// `fields` go into a place of 40 by 40 metres around the origin.
    static Json Describe(const std::string& fields) {
        // `fields` is spliced in before the closing brace, so it must have neither outer braces
        // nor a trailing comma. The name test.json is what error messages start with.
        return Json::Parse(R"({"bounds": [-20, -20, 40, 40], "backdrop": "none", )" + fields + "}", "test.json");
    }

    /// How near to `goal` a walker from `from` can come.
    static float Approach(Vec3 from, Vec3 goal) {
        // Returned unchanged when no path is complete, so "nearer than" checks fail and "farther
        // than" checks pass.
        float nearest = 1000;
        // Tries a 7 by 7 grid of points 0.4 apart, up to 1.2 from the goal on each axis: i = 0 is
        // a corner, i = 24 the goal itself. The goal may lie on furniture, where nobody can stand.
        for (int i = 0; i < 49; ++i) {
            const NavPath path =
                NavMesh::FindPath(from, Flat(goal) + Vec3{i % 7 - 3, 0, i / 7 - 3} * 0.4f, navAreas::kPassable, 0.4f);
            // Measures from where the path really ends, not from the point that was asked for.
            if (path.Complete()) nearest = std::min(nearest, Distance(Flat(path.corners.back()), Flat(goal)));
        }
        return nearest;
    }

    // Position and normal are added so that one test catches a NaN or infinity in either. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    static void GenerateMeshes(const Place& place) {
        for (const MeshRenderer* renderer : place.Root().GetAllInChildren<MeshRenderer>())
            for (const Vertex& vertex : renderer->mesh->Data().vertices)
                ASSERT_TRUE(std::isfinite(Length(vertex.position + vertex.normal))) << renderer->Owner().name;
    }
};

TEST_F(PlaceTest, FurnitureLeavesDoorsRoutesAndSurfacesWithinReach) {
    int seed = 0;
    for (const RoomKind& kind : RoomKinds()) {
        SCOPED_TRACE(kind.name);
        Restart();
        // Doubled braces are literal ones for fmt. The kind fills both a large and a small room,
        // and each kind gets a seed of its own, starting at 1.
        Place place{Describe(fmt::format(R"("seed": {1}, "buildings": [{{"style": "house",
            "rooms": [{{"id": "big", "kind": "{0}", "rect": [0, 0, 9, 8]}}, {{"id": "small", "kind": "{0}", "rect": [9, 2, 4, 4]}}],
            "doors": ["big>west", "big>small"]}}])",
                                         kind.name, ++seed))};
        const Json route = Json::Parse("[[1, 1], [8, 7]]", "route");
        // Has to come before Build, which places the furniture around the routes kept clear.
        place.KeepClear(route);
        place.Build();
        Frames();

        const Vec3 outside{-1, 0, 4};
        EXPECT_TRUE(NavMesh::StraightWalk(place.Point(route[0]), place.Point(route[1])));
        // The small room starts at x = 9, so this point lies just behind the inner door. Getting
        // there from outside takes both doors and a way through the large room.
        EXPECT_LT(Approach(outside, {9.8f, 0, 4}), 0.2f);
        for (const Room& room : place.Rooms()) {
            EXPECT_GE(room.surfaces.size(), 2u) << room.id;
            for (const Vec3 surface : room.surfaces) EXPECT_LT(Approach(outside, surface), 1.4f) << room.id;
        }
    }
}

TEST_F(PlaceTest, WallsFencesWaterAndShutDoorsAreTheOnlyWaysBarred) {
    // The fence runs from the western edge to x = 10, where the water begins, so together they cut
    // the place in two. The gate is the only gap: at x = -10 the fence is at z = -7.
    Place place{Describe(R"("ground": [{"kind": "water", "rect": [10, -20, 10, 40]}],
        "fences": [{"kind": "wood", "points": [[-20, -8], [10, -5]], "gaps": [{"id": "gate", "at": [-10, -7]}]}],
        "buildings": [{"style": "shop", "rooms": [{"kind": "shop", "rect": [-5, 0, 10, 8], "furnish": false}],
                       "doors": [{"id": "door", "join": "shop>south", "shift": 2}]}])")};
    place.Build();
    Frames();
    const Vec3 start{5, 0, -15};
    const NavPath path = NavMesh::FindPath(start, place.Point("shop"));
    ASSERT_TRUE(path.Complete());
    for (const char* id : {"gate", "door"})
        EXPECT_TRUE(std::ranges::any_of(path.corners, [&](Vec3 c) { return Distance(c, place.Point(id)) < 1.2f; }))
            << id;
    // The goal lies 5 beyond the shore at x = 10, so a walker who cannot enter the water stays
    // more than 4 away.
    EXPECT_GT(Approach(start, {15, 0, 0}), 4);

    const Doorway& doorway = place.DoorwayNamed("door");
    EXPECT_LT(Distance(doorway.Front(), -kForward), 0.001f);
    // Built only after the path was found, as the doorway in the wall is open until a door hangs
    // in it.
    const Door door = BuildDoor(place.Root(), doorway);
    // The shop is centred on x = 0 and the door is shifted by 2, so a ray at x = 2 from one metre
    // outside goes straight through the doorway.
    const auto barred = [] { return Physics::Raycast({{2, 1, -1}, kForward}, 3).has_value(); };
    EXPECT_TRUE(barred());
    door.hinge.SetLocalEuler({0, Door::kOpenYaw, 0});
    EXPECT_FALSE(barred());
    EXPECT_GT(door.leaf.Position().z, 0.5f) << "it swings inwards";
}

TEST_F(PlaceTest, AnIncludeIsMovedTurnedAndPrefixed) {
    const Place plain{"cottage"};
    // The same file comes in twice. The prefix keeps the second copy's ids apart from those of the
    // first.
    Place both{Json::Parse(R"({"include": ["cottage", {"file": "cottage", "at": [60, 5], "yaw": 90, "prefix": "b."}]})",
                           "test")};
    both.Build();
    for (const Doorway& doorway : plain.Doorways()) {
        const Doorway& moved = both.DoorwayNamed("b." + doorway.id);
        // The copy is turned about its own origin first and moved afterwards; the other order
        // would swing the offset round as well.
        EXPECT_LT(Distance(moved.position, Vec3{60, 0, 5} + Euler(0, 90, 0) * doorway.position), 0.001f) << doorway.id;
        EXPECT_NEAR(DeltaAngle(doorway.yaw, moved.yaw), 90, 0.01f) << doorway.id;
    }
    EXPECT_TRUE(both.Area().Contains({70, 20}) && both.Area().Contains({-10, 0}));
    // Surfaces are counted from 1 in a point's name, so ":2" is index 1.
    EXPECT_EQ(both.Point("b.study:2"), both.RoomNamed("b.study").surfaces[1]);
    EXPECT_THROW(both.Point("b.study:99"), DataError);
}

TEST_F(PlaceTest, MistakesAreNamed) {
    const auto house = [](const std::string& room, const std::string& doors) {
        return R"("buildings": [{"style": "house", "rooms": [{"kind": "hall", "rect": [0, 0, 4, 4]}, )" + room +
               R"(], "doors": [)" + doors + "]}]";
    };
    const std::string study = R"({"kind": "study", "rect": [4, 0, 4, 4]})";
    // Each case pairs faulty fields with the part of the message that must name the spot. In the
    // last one the shared wall is 4 long, and a shift of 1.5 from its middle leaves only 0.5 to
    // its end. For "hall>east" the study covers that whole side.
    const std::pair<std::string, std::string> cases[] = {
        {R"("prop": [])", "prop"},
        {R"("props": [{"prop": "oka", "at": [0, 0]}])", "props[0].prop: unknown prop"},
        {R"("ground": [{"kind": "lava", "rect": [0, 0, 1, 1]}])", "ground[0].kind: unknown ground kind"},
        {R"("roads": [{"from": [0, 0], "to": [5, 5]}])", "roads[0]: a road runs along"},
        {R"("fences": [{"kind": "wood", "rect": [0, 0, 5, 5], "gaps": [[2, 2]]}])", "gaps[0]: the gap is not on"},
        {R"("include": ["nowhere"])", "include[0]: there is no"},
        {house(R"({"kind": "study", "rect": [3, 0, 4, 4]})", ""), "rooms[1].rect: overlaps"},
        {house(R"({"kind": "hall", "rect": [4, 0, 4, 4]})", ""), "rooms[1]: the id \"hall\" is taken"},
        {house(study, R"("hall>south")"), "rooms[1]: the room has no door"},
        {house(study, R"("hall>east")"), "doors[0]: the room has no outer wall"},
        {house(study, R"({"join": "hall>study", "shift": 1.5})"), "doors[0]: the door does not fit"}};
    for (const auto& [fields, message] : cases) {
        try {
            const Place place{Describe(fields)};
            // Reached only if the constructor did not throw. The failure is recorded and the
            // remaining cases still run.
            ADD_FAILURE() << "accepted " << fields;
        } catch (const DataError& error) {
            const std::string text = error.what();
            EXPECT_TRUE(text.starts_with("test.json") && text.find(message) != std::string::npos) << text;
        }
    }
}

TEST_F(PlaceTest, EveryShippedPlaceBuilds) {
    const std::vector<std::string> files = Assets::List("places");
    // An empty list would let the loop pass without testing anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Restart();
        Place place{Assets::ReadJson(file)};
        place.Build();
        GenerateMeshes(place);
    }
}

TEST_F(PlaceTest, LootOnAnyPropIsOutsideItsColliders) {
    for (const std::string& name : PropNames()) {
        const Prop& prop = PropNamed(name);
        EXPECT_FALSE(prop.bounds.Empty()) << name;
        // Checks a point 4 cm above the surface, against all of the prop's solids, since another
        // part of the prop may reach over it.
        for (const Vec3 surface : prop.surfaces)
            for (const Bounds& solid : prop.solids) EXPECT_FALSE(solid.Contains(surface + kUp * 0.04f)) << name;
    }
}

} // namespace
} // namespace magpie::world
