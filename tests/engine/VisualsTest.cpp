#include "support/EngineTest.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayList.h"
#include "engine/render/ParticleEmitter.h"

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
        EXPECT_GT(onScreen.x, 960);
        EXPECT_GT(onScreen.y, 360);
        EXPECT_NEAR(onScreen.z, 7, 1e-4);
        EXPECT_LT(Distance(camera.ScreenToWorld(onScreen), point), 1e-3);
        const Ray ray = camera.ScreenRay(Vec2{onScreen});
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3);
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
    object.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(VisualsTest, AnOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    const MaterialPtr shared = MakeMaterial({.rimColor = colors::kYellow});
    auto& renderer = Object::Create("Loot").Add<MeshRenderer>(Mesh::Cube(), shared);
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
    ASSERT_EQ(quads.corners.size(), 8);
    EXPECT_LT(Distance(quads.corners[2].position, {-1, 0, 5}), 1e-4);
    EXPECT_LT(Distance(quads.corners[3].position, {1, 0, 3}), 1e-4);
}

TEST(OverlayListTest, MergesShapesOnlyWhereTheOrderCannotShow) {
    const TexturePtr glyphs = Texture::Create({8, 8});
    OverlayList list;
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
    for (const FlatVertex& corner : list.Batches()[0].triangles) {
        EXPECT_FLOAT_EQ(std::abs(corner.position.x - 50), 25);
        EXPECT_FLOAT_EQ(corner.uv.x, corner.position.x / 100);
    }
}

} // namespace
} // namespace magpie
