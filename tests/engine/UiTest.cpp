/*
 * Drives the user interface much as a player would: the tests build objects under a canvas, feed
 * in touches, keys or wheel turns, run frames so that these are handled, and then compare what was
 * clicked, scrolled or drawn. Buttons made through the fixture append their names to one shared
 * string, so a single comparison shows which of them fired, how often and in what order. The later
 * tests ask the inspector what is readable and reachable, and measure painted triangles.
 */
#include "engine/Ui.h"
#include "engine/device/Screen.h"
#include "engine/render/OverlayList.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UiInspector.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

// Anchors and pivot at zero pin the rectangle to its parent's bottom left corner, so corner and
// size read as plain pixels at 1280 by 720.
Placement Box(Vec2 corner, Vec2 size) { return {{0, 0}, {0, 0}, {0, 0}, corner, size}; }

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_LT(Distance(actual.Min(), expected.Min()) + Distance(actual.Max(), expected.Max()), 0.1f)
        << actual.x << " " << actual.y << " " << actual.width << " " << actual.height;
}

class UiTest : public EngineTest {
protected:
    Button& AddButton(Object& parent, const std::string& name, const Placement& at) {
        Button& button = UiRect::Create(parent, name, at).Owner().Add<Button>();
        // The callback holds its own copy of the name, since the caller's string may be a
        // temporary that is gone by the first click.
        button.onClick.Add([this, name] { clicks += name; });
        return button;
    }
    Object& AddDimmer() {
        Image& dimmer = UiRect::Create(canvas, "Dimmer").Owner().Add<Image>(colors::kBlack.WithAlpha(0.5f));
        dimmer.blocksTouches = true;
        return dimmer.Owner();
    }
    void Press(Key key) {
        InputFeed::KeyDown(key);
        Frames();
        InputFeed::KeyUp(key);
        Frames();
    }

    Object& canvas = Object::Create("Canvas").Add<Canvas>().Owner();
    std::string clicks;
};

TEST_F(UiTest, AnchoredRectsKeepTheirCornerOnEveryShapeOfScreen) {
    const UiRect& rect = UiRect::Create(canvas, "Corner", {{1, 1}, {1, 1}, {1, 1}, {-20, -10}, {200, 100}});
    // Everything scales by the smaller of width / 1280 and height / 720. At 1024 by 768 that is
    // 0.8, so the offset becomes -16, -8, the upper corner lies at 1008, 760 and the lower one at
    // 848, 680.
    const std::pair<IVec2, Rect> cases[]{{{1280, 720}, {1060, 610, 200, 100}},
                                         {{1024, 768}, {848, 680, 160, 80}},
                                         {{2400, 1080}, {2070, 915, 300, 150}}};
    for (const auto& [screen, expected] : cases) {
        Screen::SetSize(screen);
        ExpectRect(rect.ScreenRect(), expected);
    }
}

TEST_F(UiTest, ScaleAndRotationMoveWhatIsTouched) {
    Object& bar = AddButton(canvas, "A", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 300}, {200, 20}}).Owner();
    bar.SetLocalEuler({0, 0, 90});
    bar.SetLocalScale(Vec3{2});
    // Doubled to 400 by 40 and stood upright around 400, 300, the bar spans x 380 to 420 and y 100
    // to 500. The point 480, 300 would be hit only if the turn were ignored.
    ExpectRect(bar.Require<UiRect>().ScreenRect(), {380, 100, 40, 400});
    EXPECT_TRUE(Pointers::OverUi({400, 480}));
    EXPECT_FALSE(Pointers::OverUi({480, 300}));
    bar.SetLocalScale(Vec3{0});
    EXPECT_FALSE(Pointers::OverUi({400, 300}));
}

TEST_F(UiTest, LayoutsShareSpareRoomAndSkipHiddenChildren) {
    Object& row = UiRect::Create(canvas, "Row", Box({100, 100}, {520, 80})).Owner();
    row.Add<Layout>(Layout::Flow::Row, 10.f);
    const UiRect& fixed = UiRect::Create(row, "Fixed", {.size = {100, 40}});
    UiRect::Create(row, "Hidden", {.size = {100, 40}}).Owner().SetActive(false);
    UiRect::Create(row, "Wide");
    UiRect& last = UiRect::Create(row, "Wide");
    // Of the row's 520, the fixed child takes 100 and two gaps take 20; the two children without a
    // size share the other 400. The last therefore starts at 100 + 100 + 10 + 200 + 10 = 420. The
    // hidden child takes neither room nor a gap.
    ExpectRect(fixed.ScreenRect(), {100, 120, 100, 40});
    ExpectRect(last.ScreenRect(), {420, 100, 200, 80});
}

TEST_F(UiTest, ADimmerStopsTouchesAndKeysUntilAButtonIsRaisedAboveIt) {
    Button& back = AddButton(canvas, "A", Box({0, 0}, {100, 100}));
    back.shortcut = Key::Escape;
    AddDimmer();
    TapAt({50, 50});
    Press(Key::Escape);
    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(UiInspector::FindButton("A"));

    back.Owner().Add<Canvas>(1);
    TapAt({50, 50});
    Press(Key::Escape);
    EXPECT_EQ(clicks, "AA");

    // Both buttons now answer to Escape, and the key goes to the upper one alone, adding B but no
    // further A.
    AddButton(back.Owner(), "B", Box({200, 0}, {100, 100})).shortcut = Key::Escape;
    Press(Key::Escape);
    EXPECT_EQ(clicks, "AAB");
}

TEST_F(UiTest, ButtonsAnswerWhileHaltedButNotWhenDisarmedOrLeft) {
    AddButton(canvas, "Under", Box({0, 0}, {100, 100}));
    Button& button = AddButton(canvas, "A", Box({0, 0}, {100, 100}));
    const GameHalt halt;
    TapAt({50, 50});

    InputFeed::TouchDown(1, {50, 50});
    Frames();
    InputFeed::TouchUp(1, {300, 50});
    Frames();
    // The disarmed button still covers the one beneath it, so the tap must not fall through to
    // Under.
    button.interactable = false;
    TapAt({50, 50});
    button.interactable = true;
    canvas.Add<CanvasGroup>().interactable = false;
    TapAt({50, 50});
    EXPECT_EQ(clicks, "A");
}

TEST_F(UiTest, AHeldButtonIsReleasedWhenItIsHidden) {
    Button& button = AddButton(canvas, "A", Box({0, 0}, {100, 100}));
    int releases = 0;
    button.onRelease.Add([&] { ++releases; });
    InputFeed::TouchDown(1, {50, 50});
    InputFeed::TouchDown(2, {500, 50});
    Frames();
    EXPECT_TRUE(button.Held());
    EXPECT_TRUE(Pointers::TouchOnUi(1));
    EXPECT_FALSE(Pointers::TouchOnUi(2));

    // The one release comes from hiding the button while touch 1 holds it. When that touch lifts
    // over the button shown again, it must count neither as a second release nor as a click.
    button.Owner().SetActive(false);
    Frames();
    button.Owner().SetActive(true);
    InputFeed::TouchUp(1, {50, 50});
    Frames();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, "");
}

TEST_F(UiTest, DraggingAListScrollsItInsteadOfClicking) {
    ScrollView& view = UiRect::Create(canvas, "List", Box({0, 200}, {200, 300})).Owner().Add<ScrollView>();
    view.content = UiRect::Create(view.Owner(), "Content", {.pivot = anchors::kTopLeft});
    view.content->Owner().Add<Layout>(Layout::Flow::Column).growsToFit = true;
    for (int i = 0; i < 10; ++i) AddButton(view.content->Owner(), std::to_string(i), {.size = {0, 100}});
    // The view spans y 200 to 500, which shows three buttons of 100. The tap at y 150 falls where
    // button 3 would lie, cut off by the view's edge, and must hit nothing.
    EXPECT_EQ(UiInspector::Buttons().size(), 3u);
    TapAt({100, 150});

    // The drag starts on button 2, at y 200 to 300, and the content follows it up by 200. The
    // touch thus lifts over the same button, and only the drag keeps it from clicking.
    InputFeed::TouchDown(1, {100, 220});
    Frames();
    InputFeed::TouchMove(1, {100, 420});
    Frames(30);
    InputFeed::TouchUp(1, {100, 420});
    Frames(30);
    EXPECT_EQ(clicks, "");
    EXPECT_NEAR(view.Value() * view.Range(), 200, 1);

    view.SetValue(1);
    TapAt({100, 250});
    EXPECT_EQ(clicks, "9");
}

TEST_F(UiTest, SlidersAndTogglesWorkInsideASidewaysList) {
    ScrollView& view = UiRect::Create(canvas, "List", Box({0, 0}, {400, 100})).Owner().Add<ScrollView>();
    view.horizontal = true;
    view.content = UiRect::Create(view.Owner(), "Content", {.pivot = anchors::kTopLeft});
    Object& row = view.content->Owner();
    row.Add<Layout>(Layout::Flow::Row).growsToFit = true;
    Slider& slider = UiRect::Create(row, "Slider", {.size = {400, 0}}).Owner().Add<Slider>();
    UiRect::Create(row, "Gap", {.size = {400, 0}});
    UiRect& last = UiRect::Create(row, "Toggle", {.size = {100, 0}});
    Toggle& toggle = last.Owner().Add<Toggle>();
    bool on = false;
    toggle.onValueChanged.Add([&](bool value) { on = value; });

    slider.SetRange(10, 50);
    InputFeed::TouchDown(1, {350, 50});
    Frames();
    InputFeed::TouchUp(1, {100, 50});
    Frames();
    // The touch belongs to the slider, so the list stays put. Lifting at x 100 of 400 gives 10 +
    // 40 * 100 / 400 = 20.
    EXPECT_FLOAT_EQ(slider.Value(), 20);
    EXPECT_EQ(view.Value(), 0);

    InputFeed::MouseHover({100, 50});
    InputFeed::Wheel(-1);
    Frames();
    EXPECT_GT(view.Value(), 0);
    // The content is 900 wide in a view of 400, so at its end the toggle moves from x 800 to x
    // 300.
    view.SetValue(1);
    TapAt({350, 50});
    EXPECT_TRUE(on);
}

TEST_F(UiTest, ImmediateModeButtonsLastOnlyWhileAskedFor) {
    struct Overlay : Component {
        int aborts = 0;
        void OnGui() override {
            Gui::Label({0, 300, 400, 60}, "Turn the dial");
            aborts += Gui::Button({10, 20, 200, 80}, "Abort");
        }
    };
    Overlay& overlay = Object::Create("Overlay").Add<Overlay>();
    Frames(2);
    EXPECT_TRUE(UiInspector::ShowsText("the dial"));
    // Gui counts y from the top but the screen from the bottom, so the lower edge is at 720 - 20 -
    // 80 = 620.
    ExpectRect(UiInspector::FindButton("Abort").value().rect, {10, 620, 200, 80});
    TapAt({100, 660});
    Frames(3);
    EXPECT_EQ(overlay.aborts, 1);

    overlay.SetEnabled(false);
    Frames();
    EXPECT_TRUE(UiInspector::Texts().empty());
    EXPECT_TRUE(UiInspector::Buttons().empty());
}

TEST_F(UiTest, TheInspectorReportsWhatAPlayerCouldNotReadOrHit) {
    const auto addText = [&](const char* name, const Placement& at, float size) {
        UiRect::Create(canvas, name, at).Owner().Add<Text>("A few plain words", size);
    };
    addText("Fine", Box({0, 0}, {400, 60}), 24);
    addText("Cramped", Box({0, 100}, {60, 30}), 24);
    addText("Tiny", Box({0, 200}, {400, 60}), 12);
    addText("Outside", Box({1100, 0}, {400, 60}), 24);
    AddButton(canvas, "Small", Box({500, 0}, {200, 40}));
    std::string named;
    for (const std::string& problem : UiInspector::Problems()) named += problem.substr(0, problem.find(':')) + " ";
    EXPECT_EQ(named, "Canvas/Cramped Canvas/Tiny Canvas/Outside Canvas/Small ");
}

TEST_F(UiTest, TheInspectorReportsTextsThatOthersCover) {
    const auto addText = [&](Object& parent, const char* name, const Placement& at) -> Object& {
        Object& text = UiRect::Create(parent, name, at).Owner();
        text.Add<Text>("A few plain words", 24);
        return text;
    };
    // Two notes that overlap, and one under a solid panel of another part of the screen.
    addText(canvas, "Under", Box({0, 0}, {400, 60}));
    // Later siblings are drawn on top, so Over hides part of Under and is not reported itself.
    addText(canvas, "Over", Box({100, 8}, {400, 60}));
    addText(canvas, "Covered", Box({0, 300}, {400, 60}));
    UiRect::Create(canvas, "Card", Box({200, 280}, {400, 200})).Owner().Add<Image>(colors::kBlack);
    // A card whose locked look veils its own badge is no fault.
    Object& card = UiRect::Create(canvas, "Locked", Box({700, 300}, {300, 200})).Owner();
    addText(card, "Badge", Box({0, 0}, {300, 60}));
    UiRect::Create(card, "Veil", Box({0, 0}, {300, 200})).Owner().Add<Image>(colors::kBlack);
    const auto named = [] {
        std::string names;
        for (const std::string& problem : UiInspector::Problems()) names += problem.substr(0, problem.find(':')) + " ";
        return names;
    };
    EXPECT_EQ(named(), "Canvas/Under Canvas/Covered ");

    // Nor is all of that behind a dialog's backdrop, while the dialog's own text is in the clear.
    Object& dialog = Object::Create("Dialog").Add<Canvas>(10).Owner();
    UiRect::Create(dialog, "Dim").Owner().Add<Image>(colors::kBlack.WithAlpha(0.5f)).blocksTouches = true;
    addText(dialog, "Ask", Box({750, 610}, {400, 60}));
    EXPECT_EQ(named(), "");
}

TEST_F(UiTest, ADragAreaCoveredInEveryThirdIsStillFoundWhereItIsFree) {
    struct Pad final : PointerHandler {
        bool Drags() const override { return true; }
    };
    Object& pad = UiRect::Create(canvas, "Pad").Owner();
    pad.Add<Pad>();
    // A screen-wide pad under a banner at the bottom, a hint in the middle and controls in the corners.
    const Rect covers[]{{0, 0, 430, 240},     {408, 0, 464, 60},  {850, 0, 430, 240},
                        {410, 430, 460, 100}, {0, 480, 430, 240}, {850, 480, 430, 240}};
    // Thirds of the screen meet at x 427 and 853 and at y 240 and 480. The hint, from x 410 to
    // 870, reaches into all three cells of the middle row, so none of the nine cells is free. Room
    // remains between banner and hint, at y 60 to 430.
    for (const Rect& cover : covers)
        UiRect::Create(canvas, "Cover", Box(cover.Min(), cover.Size())).Owner().Add<Image>().blocksTouches = true;

    const auto areas = UiInspector::DragAreas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas.front().object, Ref{pad});
    const Rect found = areas.front().rect;
    EXPECT_FALSE(found.Empty());
    for (const Rect& cover : covers) EXPECT_FALSE(found.Overlaps(cover)) << cover.x << " " << cover.y;
    EXPECT_LT(Distance(found.Center(), Vec2{640, 360}), 200.f);
}

TEST_F(UiTest, FilledImagesCoverTheirShareOfTheRectangle) {
    Image& image = UiRect::Create(canvas, "Fill", Box({0, 0}, {100, 100})).Owner().Add<Image>();
    struct Case {
        FillMode mode;
        float amount;
        Vec2 centroid;
    };
    // A fifth filled from the right spans x 80 to 100, so its centre is at 90. A radial fill runs
    // clockwise from the top: a quarter is the upper right square, and three quarters lack only
    // the upper left one, which puts the centre's x at (75 + 75 + 25) / 3 = 58.33.
    for (const auto& [mode, amount, centroid] : {Case{FillMode::RightToLeft, 0.2f, {90, 50}},
                                                 {FillMode::BottomToTop, 0.5f, {50, 25}},
                                                 {FillMode::Radial, 0.25f, {75, 75}},
                                                 {FillMode::Radial, 0.75f, {58.33f, 41.67f}}}) {
        image.fillMode = mode;
        image.fillAmount = amount;
        const OverlayList overlay = OverlayList::Paint();
        const auto& corners = overlay.Batches().at(0).triangles;
        float area = 0;
        Vec2 moment{0, 0};
        // Each triangle's centre is weighted by its area, so dividing the sum by the whole area
        // gives the centroid however the shape was split.
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec2 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
            const float part = std::abs(glm::determinant(glm::mat2{b - a, c - a})) / 2;
            area += part;
            moment += part * (a + b + c) / 3.f;
        }
        EXPECT_NEAR(area, amount * 10000, 1);
        EXPECT_LT(Distance(moment / area, centroid), 0.1f);
    }
}

} // namespace
} // namespace magpie
