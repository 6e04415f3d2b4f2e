/*
 * Tests what would be drawn by reading the data made for drawing, such as projected points, quads,
 * batches and lists of models, instead of comparing pictures. Cameras, materials, emitters and
 * lines come first, then the batching and clipping of the overlay. The occlusion tests share one
 * wall and one projection and ask which balls and triangles the wall hides. The scenery tests
 * compare what a watcher collects before and after a change, and the last test covers the worker
 * pool that shares out pieces of work.
 */
#include "support/Cube.h"
#include "support/EngineTest.h"

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayList.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/bake/Occlusion.h"
#include "engine/render/bake/SceneryWatcher.h"
#include "engine/render/bake/TriangleSet.h"
#include "engine/render/bake/WorkerPool.h"

#include <glm/gtx/string_cast.hpp>

namespace magpie {
namespace {

using VisualsTest = EngineTest;

TEST_F(VisualsTest, ScreenPointsRaysAndTheProjectionAgree) {
    Object& object = Object::Create("Camera", {3, 2, -5});
    object.SetLocalEuler({20, 35, 5});
    Camera& camera = object.Add<Camera>();
    camera.viewport = {0.5f, 0.25f, 0.5f, 0.5f};
    const Vec3 point = object.ToWorld({1, 0.5f, 7});

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreen(point);
        // The viewport covers x 640 to 1280 and y 180 to 540, with its centre at 960, 360. The
        // point lies right of and above the camera's axis, so it must land beyond that centre,
        // with its distance of 7 as z.
        EXPECT_GT(onScreen.x, 960);
        EXPECT_GT(onScreen.y, 360);
        EXPECT_NEAR(onScreen.z, 7, 1e-4);
        EXPECT_LT(Distance(camera.ViewportToWorld({camera.ScreenToViewport(Vec2{onScreen}), onScreen.z}), point), 1e-3);
        const Ray ray = camera.ScreenRay(Vec2{onScreen});
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3);
        // Dividing by w gives -1 to 1 across the view; halving that and adding 0.5 turns it into
        // viewport coordinates from 0 to 1.
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4{point, 1};
        EXPECT_LT(Distance(Vec2{clip} / clip.w / 2.f + 0.5f, Vec2{camera.WorldToViewport(point)}), 1e-4);
        EXPECT_TRUE(camera.Sees(Bounds::Around(point, Vec3{1})));
        EXPECT_FALSE(camera.Sees(Bounds::Around(object.ToWorld({0, 0, -3}), Vec3{1})));
    }
}

TEST_F(VisualsTest, TheMainCameraIsAnEnabledOneWithTheTag) {
    Object::Create("Untagged").Add<Camera>();
    Object& object = Object::Create("Main");
    object.tag = Camera::kMainTag;
    Camera& camera = object.Add<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
    // With the tagged camera switched off there is no main one, as the untagged camera does not
    // stand in for it.
    object.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(VisualsTest, AnOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    const MaterialPtr shared = MakeMaterial({.rimColor = colors::kYellow});
    auto& renderer = Object::Create("Loot").Add<MeshRenderer>(UnitCube(), shared);
    // The first call makes the copy and later ones return it. After SetMaterial puts the shared
    // one back, the next call has to copy again.
    const MaterialPtr own = renderer.OwnMaterial();
    own->SetFloat("_FresnelExponent", 1.5f);
    EXPECT_EQ(renderer.OwnMaterial(), own);
    EXPECT_EQ(own->rimExponent, 1.5f);
    EXPECT_EQ(shared->rimExponent, 4);

    renderer.SetMaterial(shared);
    EXPECT_NE(renderer.OwnMaterial(), shared);
    EXPECT_TRUE(shared->HasProperty("_FresnelExponent"));
    EXPECT_FALSE(Material{}.HasProperty("_FresnelExponent"));
    EXPECT_THROW(own->SetFloat("_Color", 1), std::invalid_argument);
}

TEST_F(VisualsTest, NothingIsGeneratedInARunThatDoesNotDraw) {
    // The comma lets one lambda both report a failure and return a MeshData. Neither generator may
    // run, since no frame here draws.
    const MeshPtr mesh = Mesh::Deferred([] { return ADD_FAILURE(), MeshData{}; });
    const TexturePtr texture = Texture::Create({4, 4}, [](Bitmap&) { ADD_FAILURE(); });
    Object::Create("Scenery").Add<MeshRenderer>(mesh, MakeMaterial({.texture = texture})).isStatic = true;
    Frames(3);
}

TEST(MeshTest, RefusesIndicesBeyondItsVertices) {
    EXPECT_THROW(Mesh::Create({.vertices = {{}, {}}, .indices = {0, 1, 2}})->Data(), std::out_of_range);
}

TEST_F(VisualsTest, AOneShotEmitterBurstsWhereItWasPutAndThenRemovesItself) {
    const Ref<Object> object = Object::Create("Sparks");
    auto& emitter = object->Add<ParticleEmitter>(
        ParticleSettings{.rate = 0, .burst = 12, .duration = 0.1f, .loop = false, .destroyWhenDone = true});
    // The object moves only after the emitter was added, so a burst released at once would come
    // out at the origin instead of x 50.
    object->SetPosition({50, 0, 0});
    RunFor(0.5f);
    QuadList quads;
    emitter.AddQuads(quads);
    ASSERT_EQ(quads.corners.size(), 12 * 4);
    EXPECT_NEAR(quads.corners[0].position.x, 50, 1);
    RunFor(1);
    EXPECT_FALSE(object);
}

TEST_F(VisualsTest, ALineKeepsItsWidthAroundABendAndSkipsRepeatedPoints) {
    auto& line = Object::Create("Path").Add<LineRenderer>();
    line.points = {{0, 0, 0}, {0, 0, 4}, {0, 0, 4}, {4, 0, 4}};
    line.flat = true;
    line.width = 2;
    QuadList quads;
    line.AddQuads(quads);
    // The repeated point gives no direction and is dropped, which leaves two stretches of four
    // corners. Each side runs 1 away from the middle line, so at the bend they meet at x -1, z 5
    // outside and at x 1, z 3 inside.
    ASSERT_EQ(quads.corners.size(), 8);
    EXPECT_LT(Distance(quads.corners[2].position, {-1, 0, 5}), 1e-4);
    EXPECT_LT(Distance(quads.corners[3].position, {1, 0, 3}), 1e-4);
}

TEST(OverlayListTest, MergesShapesOnlyWhereTheOrderCannotShow) {
    const TexturePtr glyphs = Texture::Create({8, 8});
    OverlayList list;
    // Each white square overlaps only the blue one of its own column, so all the blue can be drawn
    // first and all the white after it, in two batches. The red square below overlaps the first
    // white one; in the blue batch it would end up underneath, so it needs a third.
    for (const float x : {0, 100, 200}) {
        list.AddRect({x, 0, 50, 50}, colors::kBlue);
        list.AddRect({x, 0, 20, 20}, colors::kWhite, glyphs);
    }
    EXPECT_EQ(list.Batches().size(), 2);
    list.AddRect({10, 10, 50, 50}, colors::kRed);
    EXPECT_EQ(list.Batches().size(), 3);
}

TEST(OverlayListTest, ClippingCutsTheTextureWithTheShape) {
    OverlayList list;
    list.SetClip(Rect{25, 0, 50, 500});
    list.AddRect({200, 0, 10, 10}, colors::kWhite);
    EXPECT_TRUE(list.Batches().empty());
    list.AddRect({0, 0, 100, 100}, colors::kWhite);
    ASSERT_EQ(list.Batches().at(0).triangles.size(), 6);
    // The clip leaves x 25 to 75 of a square 100 wide, so each corner sits 25 from the middle. The
    // texture must run from 0.25 to 0.75 there, not be squeezed whole into the narrower shape.
    for (const FlatVertex& corner : list.Batches()[0].triangles) {
        EXPECT_FLOAT_EQ(std::abs(corner.position.x - 50), 25);
        EXPECT_FLOAT_EQ(corner.uv.x, corner.position.x / 100);
    }
}

} // namespace
} // namespace magpie

namespace magpie {
namespace {

/// A wall 10 m wide and 4 m high, 20 m ahead of an eye at head height that looks along +Z.
struct WallAhead {
    SolidBox wall{{.center = {0, 2, 20}, .size = {10, 4, 1}}, Mat4{1}};
    Mat4 projection = glm::perspective(Radians(60), 16.f / 9, 0.1f, 500.f);

    Occlusion From(Vec3 eye) const {
        const SolidBox* boxes[] = {&wall};
        return {projection, eye, kNoRotation, boxes};
    }
};

} // namespace

TEST(OcclusionTest, HidesOnlyWhatIsWhollyBehindABox) {
    const WallAhead scene;
    // The wall's front face is at z 19.5 and reaches 5 to each side, so at z 40 its shadow ends
    // about 5 / 19.5 * 40 = 10.3 from the middle. A ball of radius 1 at x 7 ends at 8 and is
    // hidden, while one at 9.5 ends at 10.5 and is not. Upwards the shadow ends near 2 + 2 / 19.5
    // * 40 = 6.1.
    const Occlusion occlusion = scene.From({0, 2, 0});
    struct Case {
        Vec3 center;
        float radius;
        bool hidden;
    } const cases[] = {
        {{0, 2, 40}, 1, true},     // straight behind
        {{7, 2, 40}, 1, true},     // behind, off to the side, within the wall's shadow
        {{0, 2, 10}, 1, false},    // in front of the wall
        {{0, 2, 20.6f}, 1, false}, // touches the wall's back, so may reach round it
        {{9.5f, 2, 40}, 1, false}, // peeks out past the wall's end
        {{8.9f, 2, 40}, 1, false}, // by less than a pixel of the picture
        {{0, 6.3f, 40}, 1, false}, // peeks out over the top
        {{0, 2, -5}, 1, false},    // behind the eye
        {{25, 2, 40}, 1, false},   // nowhere near the wall
        {{0, 2, 60}, 30, false},   // far larger than the wall
    };
    for (const Case& c : cases)
        EXPECT_EQ(occlusion.Hides(c.center, c.radius), c.hidden) << glm::to_string(c.center) << " r " << c.radius;
}

TEST(OcclusionTest, AnEyeInsideOrAgainstABoxHidesNothing) {
    const WallAhead scene;
    EXPECT_FALSE(scene.From({0, 2, 20}).Hides({0, 2, 40}, 1));
    // This eye is outside the wall, but only 0.2 from its front face at z 19.5.
    EXPECT_FALSE(scene.From({0, 2, 19.3f}).Hides({0, 2, 40}, 1));
    EXPECT_FALSE(Occlusion{}.Hides({0, 2, 40}, 1));
}

TEST(OcclusionTest, AViewThatTurnsBetweenPicturesSeesFromItsNewHeading) {
    const WallAhead scene;
    const SolidBox behind{{.center = {0, 2, -20}, .size = {10, 4, 1}}, Mat4{1}};
    const SolidBox* boxes[] = {&scene.wall, &behind};
    // Turned round and back, so that each heading follows another and then meets its own earlier picture.
    for (const float heading : {0.f, 180.f, 90.f, 0.f, 180.f}) {
        const Quat turn = Euler({0, heading, 0});
        const Occlusion occlusion(scene.projection, {0, 2, 0}, turn, boxes);
        // The target turns with the eye and stays 40 ahead of it. A box stands in between at 0 and
        // 180 degrees, but none at 90.
        EXPECT_EQ(occlusion.Hides(Vec3{0, 2, 0} + turn * Vec3{0, 0, 40}, 1), heading != 90) << heading;
    }
}

TEST(OcclusionTest, SelectingTrianglesLeavesOutThoseBehindTheBox) {
    const WallAhead scene;
    const Occlusion occlusion = scene.From({0, 2, 0});
    // The frustum has to look from the same eye as the occlusion; the inverse turns the eye's pose
    // into a view matrix.
    const Frustum frustum(scene.projection * glm::inverse(Compose({0, 2, 0})));
    TriangleSet set;
    // Both face the eye, one behind the wall and one before it, far enough apart to be tested apart.
    set.Add({0, 1, 2}, {Vec3{-0.5f, 1.5f, 40}, Vec3{0, 2.5f, 40}, Vec3{0.5f, 1.5f, 40}});
    set.Add({3, 4, 5}, {Vec3{-0.5f, 1.5f, 8}, Vec3{0, 2.5f, 8}, Vec3{0.5f, 1.5f, 8}});
    TriangleSet::Viewer viewer{.eye = {0, 2, 0, 1}, .sides = frustum.Sides(), .depth = {0, 0, 1, 0}, .distant = 1e9f};
    Indices shown;
    // One list serves as both outputs, so the count covers whatever is selected into either.
    set.Select(viewer, false, shown, shown);
    EXPECT_EQ(shown.size(), 6u);
    viewer.occlusion = &occlusion;
    shown.clear();
    set.Select(viewer, false, shown, shown);
    EXPECT_EQ(shown, (Indices{3, 4, 5}));
}

/// A static box under a parent, watched from its first frame.
class SceneryWatcherTest : public EngineTest {
protected:
    // All members are set up before this body runs, so the first collection already holds the
    // static box.
    SceneryWatcherTest() { first = watcher.Collect(); }

    static MeshRenderer& AddBox(Object& parent) {
        auto& box = parent.AddChild("Box", {1, 0, 0}).Add<MeshRenderer>(UnitCube(), MakeMaterial());
        box.isStatic = true;
        return box;
    }

    // The order of these members matters: they are initialised as declared, and box is built from
    // parent.
    Object& parent = Object::Create("Parent");
    MeshRenderer& box = AddBox(parent);
    SceneryWatcher watcher;
    Scenery first;
};

TEST_F(SceneryWatcherTest, EachChangeOfAStaticModelShowsInTheNextFrame) {
    const MaterialPtr other = MakeMaterial({.color = colors::kRed});
    const MeshPtr quad = Mesh::Quad();
    struct Case {
        const char* name;
        std::function<void(MeshRenderer&)> change;
        std::function<bool(const Model&, const MeshRenderer&)> shows;
    };
    const auto placed = [](const Model& model, const MeshRenderer& box) {
        return model.transform == box.Owner().WorldMatrix();
    };
    const Case cases[] = {
        {"moved with its parent",
         [](MeshRenderer& box) {
             box.Owner().Parent()->SetPosition({0, 0, 3});
         },
         placed},
        {"moved itself", [](MeshRenderer& box) { box.Owner().SetLocalScale(Vec3{2}); }, placed},
        {"moved to another layer", [](MeshRenderer& box) { box.Owner().SetLayer(layers::kDetail); },
         [](const Model& model, const MeshRenderer&) { return model.layer == layers::kDetail; }},
        {"given a material in place", [&](MeshRenderer& box) { box.materials[0] = other; },
         [&](const Model& model, const MeshRenderer&) { return model.materials == std::vector{other}; }},
        {"given a second slot", [&](MeshRenderer& box) { box.SetMaterial(other, 1); },
         [&](const Model& model, const MeshRenderer&) {
             return model.materials.size() == 2 && model.MaterialOf(1) == other;
         }},
        {"stripped of its materials", [](MeshRenderer& box) { box.materials.clear(); },
         [](const Model& model, const MeshRenderer& box) {
             // With its list empty, the model carries the one material that the renderer then
             // shows.
             return model.materials == std::vector{box.ShownMaterial()};
         }},
        {"given another mesh", [&](MeshRenderer& box) { box.mesh = quad; },
         [&](const Model& model, const MeshRenderer&) { return model.mesh == quad; }},
        {"casting no shadow", [](MeshRenderer& box) { box.castShadows = false; },
         [](const Model& model, const MeshRenderer&) { return !model.castShadows; }},
    };
    for (const Case& test : cases) {
        SceneryWatcher fresh;
        MeshRenderer& shown = AddBox(Object::Create("Parent"));
        fresh.Collect();
        // The second collection is the settled state to measure against. After the change some
        // model must show it while their number stays the same, so the changed model replaces its
        // old self instead of joining it.
        const Scenery before = fresh.Collect();
        test.change(shown);
        const Scenery after = fresh.Collect();
        const auto model = std::ranges::find_if(after.fixed, [&](const auto& m) { return test.shows(*m, shown); });
        EXPECT_NE(model, after.fixed.end()) << test.name;
        EXPECT_EQ(after.fixed.size(), before.fixed.size()) << test.name;
        // Taken away so that the next case again starts with the fixture's box and one of its own.
        shown.Owner().Parent()->Destroy();
        Frames();
    }
}

TEST_F(SceneryWatcherTest, ModelsComeAndGoWithTheirRenderers) {
    const auto count = [&] { return watcher.Collect().fixed.size(); };
    ASSERT_EQ(first.fixed.size(), 1u);
    // Moved there and back within a frame, it is the same model, and nothing around it is baked again.
    parent.SetPosition({0, 0, 5});
    parent.SetPosition({});
    EXPECT_EQ(watcher.Collect().fixed, first.fixed);

    box.SetEnabled(false);
    EXPECT_EQ(count(), 0u);
    box.SetEnabled(true);
    EXPECT_EQ(count(), 1u);
    parent.SetActive(false);
    EXPECT_EQ(count(), 0u);
    parent.SetActive(true);
    MeshRenderer& second = AddBox(parent);
    EXPECT_EQ(count(), 2u);
    // A box that is no longer static moves from the fixed models to the moving ones instead of
    // vanishing.
    second.isStatic = false;
    const Scenery mixed = watcher.Collect();
    EXPECT_EQ(mixed.fixed.size(), 1u);
    EXPECT_EQ(mixed.moving.size(), 1u);
    second.Owner().Destroy();
    Frames();
    EXPECT_EQ(count(), 1u);
    // A renderer without a mesh adds no model, even while it is enabled.
    box.mesh = nullptr;
    EXPECT_EQ(count(), 0u);
}

TEST(WorkerPoolTest, DoesEachPieceOfWorkOnceAndWaitsForAll) {
    WorkerPool pool(3);
    for (const std::size_t count : {0, 1, 2, 7, 500}) {
        std::vector<std::atomic<int>> done(count);
        pool.For(count, [&](std::size_t i) {
            // Work given from inside work runs at once, on the same thread.
            std::atomic<int> inner = 0;
            pool.For(2, [&](std::size_t) { ++inner; });
            // Each piece adds the 2 counted by its inner loop, so a total of 0 would mean a piece
            // left out and 4 a piece done twice. The inner For must finish before this sum is
            // read, and the outer one before the check below.
            done[i] += inner;
        });
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(done[i], 2) << i << " of " << count;
    }
}

} // namespace magpie
