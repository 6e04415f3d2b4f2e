/*
 * Renders small scenes into an offscreen window and reads single pixels back. The fixture's
 * helpers tie the steps together: a world point is projected to a pixel, a frame is drawn and the
 * pixel is compared with a colour or an earlier reading. Tests of light look for differences in
 * brightness, whereas tests of visibility use unlit colours, which can be compared exactly.
 * Quality settings and the overlay painter are set through static calls, not on the fixture's
 * renderer.
 */
#include "support/Cube.h"
#include "support/EngineTest.h"

#include "engine/Ui.h"
#include "engine/device/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayList.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"

namespace magpie {
namespace {

constexpr IVec2 kSize{320, 240};

/// A white floor, seen from straight above.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Screen::SetSize(kSize);
        camera.Owner().SetLocalEuler({90, 0, 0});
        camera.orthographic = true;
        camera.orthographicSize = 6;
        // The box is 1 m high and centred at -0.5, so the floor's surface lies at y = 0.
        AddBox({0, -0.5f, 0}, {100, 1, 100});
    }
    // The screen size is set through a static call and would otherwise outlast the fixture.
    ~RendererTest() override { Screen::SetSize({1280, 720}); }

    static MeshRenderer& AddBox(Vec3 center, Vec3 size, MaterialPtr material = {}) {
        Object& object = Object::Create("Box", center);
        object.SetLocalScale(size);
        auto& box = object.Add<MeshRenderer>(UnitCube(), std::move(material));
        // Static boxes are open to batching; tests that need separate draws create their renderers
        // directly.
        box.isStatic = true;
        return box;
    }

    static MaterialPtr Red() { return MakeMaterial({.shader = Shader::Unlit, .color = colors::kRed}); }

    Pixel PixelAt(IVec2 at) {
        // Drawing here means that a reading shows the scene as it is now, with no need to run a
        // frame for a mere change of position or colour.
        renderer.Draw();
        return renderer.ReadPixels().At(at.x, at.y);
    }
    Pixel PixelOver(Vec3 point) { return PixelAt(IVec2{camera.WorldToScreen(point)}); }
    bool RedOver(Vec3 point) { return PixelOver(point) == Pixel::From(colors::kRed); }

    // Members are built in this order and destroyed in reverse, so the window exists for as long
    // as the renderer does.
    Window window{{.size = kSize, .offscreen = true}};
    Renderer renderer;
    Camera& camera = Object::Create("Camera", {0, 12, 0}).Add<Camera>();
};

TEST_F(RendererTest, ABakedLampStopsAtAWallAndFollowsItsSwitch) {
    // With shadows off, only the baked light can account for the darkness behind the wall.
    Quality::Settings().shadows = false;
    MeshRenderer& wall = AddBox({0, 1.5f, 0}, {0.2f, 3, 30});
    const Vec3 near{-2, 0, 0}, behind{0.4f, 0, 0};
    const int darkNear = PixelOver(near).r, darkBehind = PixelOver(behind).r;

    // The lamp hangs at 2 m and the wall is 3 m high, so no straight line passes over it to the
    // far side.
    Light& lamp = Object::Create("Lamp", {-2, 2, 0}).Add<Light>();
    EXPECT_GT(PixelOver(near).r, darkNear + 80);
    EXPECT_NEAR(PixelOver(behind).r, darkBehind, 2);

    // A change to the wall or the lamp must reach the baked light by the next draw.
    wall.SetEnabled(false);
    EXPECT_GT(PixelOver(behind).r, darkBehind + 60);
    lamp.SetEnabled(false);
    EXPECT_NEAR(PixelOver(near).r, darkNear, 2);
}

TEST_F(RendererTest, ATorchLightsASpotInTheMiddleOfALargeFace) {
    const int dark = PixelOver({}).r;
    Light& torch = Object::Create("Torch", {0, 3, 0}).Add<Light>();
    torch.type = LightType::Spot;
    torch.baked = false;
    // The torch looks straight down, along the usual up axis, so another direction has to serve as
    // up.
    torch.Owner().LookAt({}, kForward);
    // The floor's corners are over 70 m away from the beam, so light worked out at corners alone
    // would miss this spot. The second point is 34 degrees off the axis and must stay dark.
    EXPECT_GT(PixelOver({}).r, dark + 60);
    EXPECT_NEAR(PixelOver({2, 0, 0}).r, dark, 2);
}

TEST_F(RendererTest, TheMoonCastsShadowsUnlessTheQualityForbidsIt) {
    Object::Create("Night").Add<Atmosphere>(Ambience{.toMoon = {1, 1, 0}});
    AddBox({3, 3, 0}, Vec3{1.5f});
    const int lit = PixelOver({0, 0, 4}).b;
    // The moon shines along the diagonal of x and y, so a box at (3, 3) throws its shadow on the
    // origin without hiding it from above. The lit reference point at z = 4 lies well beside that
    // shadow.
    EXPECT_LT(PixelOver({}).b, lit - 40);
    Quality::Settings().shadows = false;
    EXPECT_NEAR(PixelOver({}).b, lit, 2);
}

TEST_F(RendererTest, StaticSceneryIsBatchedYetFollowsChanges) {
    renderer.Draw();
    // The second draw lets the count settle, so the baseline does not include work done only once.
    renderer.Draw();
    const int callsBefore = renderer.Stats().drawCalls;
    const MaterialPtr red = Red();
    for (int i = 0; i < 20; ++i) AddBox({i * 0.5f - 5, 0.5f, 4}, Vec3{0.3f}, red);
    Object& crate = AddBox({0, 0.5f, 0}, Vec3{1}, red).Owner();
    EXPECT_TRUE(RedOver({}));
    renderer.Draw();
    // The 21 new boxes share one material and may add only one call between them.
    EXPECT_EQ(renderer.Stats().drawCalls, callsBefore + 1);

    for (const float x : {2, 4, -4}) {
        const Vec3 before = crate.Position();
        crate.SetPosition({x, 0.5f, 0});
        EXPECT_TRUE(RedOver(crate.Position()));
        // Checking the old place as well catches a batch that gained the crate's new position but
        // kept the former one.
        EXPECT_FALSE(RedOver(before));
    }
    crate.Destroy();
    // Destruction takes effect at the end of a frame, so a draw alone would still show the crate.
    Frames();
    EXPECT_FALSE(RedOver({-4, 0, 0}));
}

TEST_F(RendererTest, EachDrawShowsItsOwnColoursAndEditsShowInTheNextFrame) {
    // Two moving boxes of one shader, drawn one after the other, each with its own colour.
    const MaterialPtr left = Red(), right = MakeMaterial({.shader = Shader::Unlit, .color = colors::kBlue});
    for (const auto& [x, material] : {std::pair{-2.f, left}, std::pair{2.f, right}})
        Object::Create("Box", {x, 0.5f, 0}).Add<MeshRenderer>(UnitCube(), material);
    // Each colour differs from the one before, so a stale value cannot pass, and the blue box must
    // not pick up its neighbour's edit.
    for (const Color color : {colors::kGreen, colors::kRed, colors::kGreen}) {
        left->color = color;
        EXPECT_EQ(PixelOver({-2, 1, 0}), Pixel::From(color));
        EXPECT_EQ(PixelOver({2, 1, 0}), Pixel::From(colors::kBlue));
    }
}

TEST_F(RendererTest, ALaterCameraThatClearsItsCornerHidesWhatIsUnderIt) {
    AddBox({0, 0.5f, 0}, {100, 0.1f, 100}, Red());
    Camera& corner = Object::Create("Corner", {0, 30, 0}).Add<Camera>();
    corner.depth = 1;
    corner.viewport = {0.75f, 0.5f, 0.25f, 0.5f};
    // Nothing in this test is on that layer, so the corner shows only what its clearing leaves
    // behind.
    corner.cullingMask = layers::Mask(layers::kMinimap);
    corner.background = colors::kBlue;
    // The viewport covers the right quarter and upper half, so its centre is (280, 180). The other
    // two points, (160, 180) and (280, 60), lie outside it, one to each side.
    const IVec2 inside = kSize * IVec2{7, 3} / IVec2{8, 4}, left = {kSize.x / 2, inside.y},
                below = {inside.x, kSize.y / 4};
    for (const ClearMode clear : {ClearMode::Color, ClearMode::DepthOnly}) {
        corner.clear = clear;
        EXPECT_EQ(PixelAt(inside), Pixel::From(clear == ClearMode::Color ? colors::kBlue : colors::kRed));
        EXPECT_EQ(PixelAt(left), Pixel::From(colors::kRed));
        EXPECT_EQ(PixelAt(below), Pixel::From(colors::kRed));
    }
}

TEST_F(RendererTest, LayersAreCulledByMaskAndByDistance) {
    AddBox({0, 0.5f, 0}, Vec3{1}, Red()).Owner().SetLayer(layers::kDetail);
    // The box's top is 11 m below the camera: a limit of 5 hides it and one of 15 shows it. The
    // mask further down then hides it regardless of distance.
    camera.layerCullDistances[layers::kDetail] = 5;
    EXPECT_FALSE(RedOver({}));
    camera.layerCullDistances[layers::kDetail] = 15;
    EXPECT_TRUE(RedOver({}));
    camera.cullingMask = layers::Mask(layers::kDefault);
    EXPECT_FALSE(RedOver({}));
}

TEST_F(RendererTest, VerticesFollowTheirJointAndVanishWithIt) {
    MeshData data = UnitCube()->Data();
    for (Vertex& vertex : data.vertices) vertex.joint = 1;
    Object& figure = Object::Create("Figure", {0, 1, 0});
    Object& hand = figure.AddChild("Hand", {3, 0, 0});
    hand.SetLocalEuler({180, 0, 0});
    // Joint numbers index this list, so 1 means the hand. The cube must appear at the hand's x = 3
    // and not at the figure's own place.
    figure.Add<MeshRenderer>(Mesh::Create(data), Red()).joints = {figure, hand};
    EXPECT_TRUE(RedOver({3, 0, 0}));
    EXPECT_FALSE(RedOver({}));
    hand.SetActive(false);
    EXPECT_FALSE(RedOver({3, 0, 0}));
}

TEST_F(RendererTest, TheOverlayShowsPicturesTargetsAndEditedTextures) {
    const TexturePtr picture = Texture::Picture({64, 64}, [](Stage& stage) { stage.Add(UnitCube(), {Red()}); });
    const TexturePtr atlas = Texture::Create({2, 2}, {}, kFlatSampling);
    Camera& map = Object::Create("Map").Add<Camera>();
    map.target = Texture::RenderTarget({16, 16});
    map.cullingMask = 0;
    map.clear = ClearMode::Color;
    map.background = colors::kGreen;
    OverlayList::SetPainter([&](OverlayList& list) {
        list.AddRect({0, 0, 320, 64}, colors::kBlue);
        list.AddRect({0, 0, 64, 64}, {}, picture);
        list.AddRect({100, 0, 64, 64}, {}, map.target);
        list.AddRect({200, 0, 64, 64}, {}, atlas);
    });
    EXPECT_EQ(PixelAt({32, 32}), Pixel::From(colors::kRed));
    // The cube does not fill its picture, and the blue beneath must show through the rest.
    EXPECT_EQ(PixelAt({1, 1}), Pixel::From(colors::kBlue));
    EXPECT_EQ(PixelAt({132, 32}), Pixel::From(colors::kGreen));
    // The texture has already been drawn, so the edit must be uploaded again. Two texels stretch
    // over 64 pixels, so row 1 covers y = 32 to 64 and includes 62, while y = 2 falls in the
    // untouched row 0.
    atlas->Edit(1, 1).At(0, 1) = Pixel::From(colors::kWhite);
    EXPECT_EQ(PixelAt({202, 62}), Pixel::From(colors::kWhite));
    EXPECT_EQ(PixelAt({202, 2}), Pixel::From(colors::kBlue));
}

TEST_F(RendererTest, PatientPicturesAreRenderedOneAFrameAndTheOthersAllAtOnce) {
    const auto cube = [](Color color) {
        return
            [color](Stage& stage) { stage.Add(UnitCube(), {MakeMaterial({.shader = Shader::Unlit, .color = color})}); };
    };
    const std::array pictures{
        Texture::Picture({32, 32}, cube(colors::kRed), true), Texture::Picture({32, 32}, cube(colors::kGreen), true),
        Texture::Picture({32, 32}, cube(colors::kRed)), Texture::Picture({32, 32}, cube(colors::kGreen))};
    OverlayList::SetPainter([&](OverlayList& list) {
        list.AddRect({0, 0, 320, 64}, colors::kBlue);
        for (int i = 0; i < 4; ++i) list.AddRect({float(i) * 64, 0, 32, 32}, {}, pictures[std::size_t(i)]);
    });
    const auto developed = [&] {
        renderer.Draw();
        const Bitmap pixels = renderer.ReadPixels();
        std::array<bool, 4> shown{};
        // A picture that is not ready leaves the blue strip visible, so any other colour at the
        // middle of its square means it is done.
        for (int i = 0; i < 4; ++i) shown[std::size_t(i)] = pixels.At(i * 64 + 16, 16) != Pixel::From(colors::kBlue);
        return shown;
    };
    const std::array<bool, 4> first = developed();
    // Which of the two comes first is left open; unequal flags mean exactly one is ready.
    EXPECT_NE(first[0], first[1]) << "one patient picture, and only one, in the first frame";
    EXPECT_TRUE(first[2] && first[3]);
    EXPECT_THAT(developed(), ::testing::Each(true));
}

TEST_F(RendererTest, ASeeThroughPanelsShadowDarkensAllOfItsMiddleAlike) {
    Object& canvas = Object::Create("Canvas").Add<Canvas>().Owner();
    const Placement box{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {720, 540}};
    Image& panel = UiRect::Create(canvas, "Panel", box).Owner().Add<Image>(colors::kBlack.WithAlpha(0.5f));
    panel.sprite = Sprite::Rounded(16);
    panel.shadow = 24;
    const Pixel middle = PixelAt(kSize / 2);
    // Well inside the panel, yet where a shadow's soft edge is dark in full.
    const Pixel nearEdge = PixelAt(kSize / 2 + IVec2{Vec2{360 - 3 * 24, 0} * Canvas::Scale()});
    // The second point is 72 units inside the panel's edge. The panel is half transparent, so a
    // shadow that grew lighter towards the middle would show through it.
    EXPECT_NEAR(middle.r, nearEdge.r, 2);
    panel.shadow = 0;
    EXPECT_GT(PixelAt(kSize / 2).r, middle.r + 4) << "the shadow darkens the middle";
}

TEST_F(RendererTest, TheVignetteDarkensCornersAndDrainsColour) {
    AddBox({0, 0.5f, 0}, Vec3{1}, Red());
    camera.effect = MakeMaterial({.shader = Shader::Vignette, .minRadius = 0.3f, .maxRadius = 0.9f, .saturation = 0});
    const Pixel middle = PixelOver({});
    EXPECT_GT(middle.r, 50);
    // Saturation 0 turns the red box grey, which makes its green channel match its red one.
    EXPECT_NEAR(middle.g, middle.r, 1);
    EXPECT_EQ(PixelAt({1, 1}), Pixel::From(colors::kBlack));
}

TEST_F(RendererTest, AntiAliasingAndALowerResolutionSoftenEdges) {
    camera.cullingMask = layers::Mask(layers::kDetail);
    camera.clear = ClearMode::Color;
    Object& box = AddBox({}, Vec3{4}, Red()).Owner();
    box.SetLayer(layers::kDetail);
    // A box in line with the pixel grid would have no jagged edges to soften.
    box.SetLocalEuler({0, 20, 0});
    const auto softPixels = [&](int antiAliasing) {
        Quality::Settings().antiAliasing = antiAliasing;
        renderer.Draw();
        // Counts pixels that are neither background nor full red, which only a blended edge
        // produces.
        return std::ranges::count_if(renderer.ReadPixels().pixels, [](Pixel p) { return p.r > 20 && p.r < 235; });
    };
    EXPECT_EQ(softPixels(0), 0);
    // This must be read before the next call of softPixels, which draws over the frame.
    const Bitmap sharp = renderer.ReadPixels();
    EXPECT_GT(softPixels(2), 100);
    // The filter works along edges only: where a pixel and its eight neighbours agree, it is left alone.
    const Bitmap smooth = renderer.ReadPixels();
    const auto at = [](const Bitmap& bitmap, IVec2 pixel) {
        return bitmap.pixels[std::size_t(pixel.y * kSize.x + pixel.x)];
    };
    int changedWhereFlat = 0;
    // The outermost pixels are skipped because they lack some of the eight neighbours.
    for (int y = 1; y + 1 < kSize.y; ++y)
        for (int x = 1; x + 1 < kSize.x; ++x) {
            bool flat = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) flat = flat && at(sharp, {x + dx, y + dy}) == at(sharp, {x, y});
            changedWhereFlat += flat && at(smooth, {x, y}) != at(sharp, {x, y});
        }
    EXPECT_EQ(changedWhereFlat, 0);
    EXPECT_GT(softPixels(4), 100);
    Quality::SetResolution(kSize / 2);
    // Even without a filter, scaling the half-size image up blends the edges.
    EXPECT_GT(softPixels(0), 100);
    EXPECT_GT(softPixels(2), 100);
}

} // namespace
} // namespace magpie
