/*
 * Checks on-screen controls fed by simulated fingers and keys, and markers that point at objects
 * in the world. TouchTest puts a look pad, a joystick and a jump button on one canvas, and the
 * tests read the combined result through TouchInput after a frame has run. The marker test needs a
 * main camera and moves one target around it.
 */
#include "engine/Ui.h"
#include "engine/render/Camera.h"
#include "kits/markers/HudMarkers.h"
#include "kits/touch/TouchControls.h"
#include "kits/touch/TouchInput.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

class TouchTest : public EngineTest {
protected:
    TouchTest() { jump.shortcut = Key::Space; }

    // Anchored to the bottom left corner with a centred pivot, the control is a 200 by 200 square
    // whose middle is the given screen point.
    Object& Around(Vec2 center) {
        return UiRect::Create(canvas, "", {{0, 0}, {0, 0}, anchors::kCenter, center, {200, 200}}).Owner();
    }

    // Members are initialised in the order of their declaration, so the canvas must come before
    // the controls created on it.
    Object& canvas = Object::Create("Canvas").Add<Canvas>().Owner();
    LookPad& pad = UiRect::Create(canvas, "LookPad").Owner().Add<LookPad>();
    Joystick& stick = Around({100, 100}).Add<Joystick>();
    TouchButton& jump = Around({1100, 100}).Add<TouchButton>("Jump");
};

TEST_F(TouchTest, ThreeFingersMoveLookAndJumpAtOnce) {
    InputFeed::TouchDown(1, {100, 100});
    InputFeed::TouchDown(2, {600, 400});
    Frames();
    // The finger ends 400 above the stick's centre, far outside its square, yet the result is
    // limited to a length of 1.
    InputFeed::TouchMove(1, {100, 500});
    InputFeed::TouchMove(2, {650, 400});
    InputFeed::TouchDown(3, {1100, 100});
    Frames();
    EXPECT_EQ(TouchInput::Move(), Vec2(0, 1));
    EXPECT_EQ(TouchInput::Look(), Vec2(50 * pad.degreesPerUnit, 0));
    EXPECT_TRUE(TouchInput::Pressed("Jump"));
    EXPECT_TRUE(Joystick::joystick);

    InputFeed::TouchUp(1, {100, 500});
    Frames();
    EXPECT_EQ(TouchInput::Move(), Vec2(0, 0));
    // The second finger is still down but did not move in this frame, so it adds no look. In the
    // same way the third finger still holds Jump without pressing it anew.
    EXPECT_EQ(TouchInput::Look(), Vec2(0, 0));
    EXPECT_FALSE(TouchInput::Pressed("Jump"));
    EXPECT_TRUE(TouchInput::Held("Jump"));
    EXPECT_FALSE(Joystick::joystick);
}

TEST_F(TouchTest, KeysDoNoMoreThanTheVisibleControls) {
    for (Key key : {Key::W, Key::Right, Key::Space}) InputFeed::KeyDown(key);
    Frames();
    // W and Right together would give (1, 1) with a length of about 1.41, so the diagonal has to
    // be cut back to 1.
    EXPECT_NEAR(Length(TouchInput::Move()), 1, 1e-4f);
    EXPECT_TRUE(TouchInput::Pressed("Jump"));

    canvas.SetActive(false);
    Frames();
    EXPECT_EQ(TouchInput::Move(), Vec2(0, 0));
    EXPECT_FALSE(TouchInput::Held("Jump"));
    // The keys are still down. Hiding the canvas silences movement and the button, while the axis
    // goes on reading the key.
    EXPECT_EQ(TouchInput::Axis("Horizontal"), 1);
}

using HudMarkersTest = EngineTest;

TEST_F(HudMarkersTest, AMarkerStandsOverItsTargetOrAtTheEdgeTowardsIt) {
    Object::Create("Camera").Add<Camera>().Owner().tag = Camera::kMainTag;
    HudMarkers& hud = Object::Create("Markers").Add<Canvas>().Owner().Add<HudMarkers>();
    UiRect& view = UiRect::Create(hud.Owner(), "Marker", {anchors::kCenter, anchors::kCenter});
    hud.markers.push_back(
        {.worldOffset = {0, 0, 0}, .view = view, .distance = view.Owner().AddChild("Distance").Add<Text>()});
    Object& target = Object::Create("Loot");
    HudMarkers::Point(0, target);
    // There is a single marker, so number 7 matches none and must leave marker 0 as it is.
    HudMarkers::Point(7, target);

    const Vec2 margin = hud.edgeMargin;
    // The screen is 1280 by 720. The targets are straight ahead, far right, far up, and behind to
    // the left, where the marker belongs at the left edge.
    const std::pair<Vec3, Vec2> cases[]{{{0, 0, 10}, {640, 360}},
                                        {{50, 0, 1}, {1280 - margin.x, 360}},
                                        {{0, 50, 1}, {640, 720 - margin.y}},
                                        {{-3, 0, -4}, {margin.x, 360}}};
    for (const auto& [position, expected] : cases) {
        target.SetPosition(position);
        Frames();
        EXPECT_LT(Distance(view.ScreenPosition(), expected), 0.5f);
    }
    // Belongs to the last case: the offset (-3, 0, -4) is 5 long.
    EXPECT_EQ(hud.markers[0].distance->text, "5 m");

    // Ends with true, so the marker is showing before its target is destroyed and the shared flag
    // is left switched on.
    for (bool visible : {false, true}) {
        HudMarkers::visible = visible;
        Frames();
        EXPECT_EQ(view.Owner().ActiveSelf(), visible);
    }
    target.Destroy();
    Frames(2);
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

} // namespace
} // namespace magpie
