/*
 * Builds the containers that screens are made of: canvases, groups, panels, laid-out rows and
 * grids, scroll views, dialogs and headers. Child objects start from Group, which Shape extends
 * with an image and LaidOut with a layout, and the larger pieces are put together from those.
 * Callers add their content to the returned objects; the part structs gather the places to fill.
 */
#include "content/ui/Parts.h"

namespace magpie::ui {
namespace {

/// Around the items of a scroll view, so that their shadows and rims are not clipped.
constexpr float kScrollPadding = 14;

Layout& LaidOut(Object& parent, std::string name, const Placement& at, Layout::Flow flow, float gap, Vec2 alignment) {
    Layout& layout = Group(parent, std::move(name), at).Add<Layout>(flow, gap);
    layout.alignment = alignment;
    return layout;
}

ScrollParts Scroller(Object& parent, const Placement& at, bool horizontal, Layout::Flow flow, float gap) {
    ScrollView& view = Group(parent, "Scroll", at).Add<ScrollView>();
    // The content grows with its items from a top-left pivot. The indicator is a child of the
    // view, not of the content, so it stays put while the items scroll.
    Layout& layout = LaidOut(view.Owner(), "Content", {.pivot = kTopLeft}, flow, gap, horizontal ? kCenter : kTop);
    layout.growsToFit = true;
    layout.padding = Vec2{kScrollPadding};
    view.content = layout.Owner().Get<UiRect>();
    view.horizontal = horizontal;

    // Stretched along the right edge, where a negative height means the view's height less that
    // much: a view 500 high gets an indicator of 500 - 28 = 472, 14 short at each end.
    const Placement side{kBottomRight, kTopRight, anchors::kRight, {0, 0}, {6, -2 * kScrollPadding}};
    auto& indicator =
        Group(view.Owner(), "Indicator", horizontal ? BottomBand(0, 6, kScrollPadding) : side).Add<ScrollIndicator>();
    indicator.view = view;
    indicator.color = theme::kMuted.WithAlpha(0.8f);
    return {view, layout.Owner()};
}

} // namespace

Image& parts::Shape(Object& parent, std::string name, const Placement& at, Color color, float radius) {
    return Group(parent, std::move(name), at).Add<Image>(color, Sprite::Rounded(radius));
}

// Adds a further image to the same object and returns that one, not the shape beneath it. A caller
// that still needs the shape has to keep its own reference.
Image& parts::AddRim(Object& object, float radius, float opacity, float width) {
    return object.Add<Image>(Color::Hex(0xDCE4FF, opacity), Sprite::Rounded(radius, width));
}

Object& ScreenCanvas(std::string name, int sortOrder) {
    return Object::Create(std::move(name)).Add<Canvas>(sortOrder).Owner();
}

Object& Group(Object& parent, std::string name, const Placement& at) {
    return UiRect::Create(parent, std::move(name), at).Owner();
}

Object& Dimmer(Object& parent, std::string name, float opacity) {
    Image& veil = parts::Shape(parent, std::move(name), {}, Color::Hex(0x05070F, opacity), 0);
    veil.blocksTouches = true;
    return veil.Owner();
}

Object& Backdrop(Object& parent, std::string name) {
    Image& sky = parts::Shape(parent, std::move(name), {}, Color::Hex(0x1C2752), 0);
    sky.bottomTint = {0.32f, 0.33f, 0.33f, 1};
    sky.blocksTouches = true;
    return sky.Owner();
}

Object& Panel(Object& parent, std::string name, const Placement& at, Color color) {
    constexpr float kRadius = 24;
    Image& plate = parts::Shape(parent, std::move(name), at, color, kRadius);
    plate.shadow = 24;
    plate.blocksTouches = true;
    return parts::AddRim(plate.Owner(), kRadius).Owner();
}

Object& Plate(Object& parent, std::string name, const Placement& at, Color color) {
    return parts::Shape(parent, std::move(name), at, color, theme::kCorner).Owner();
}

Object& Row(Object& parent, const Placement& at, float gap, Vec2 alignment) {
    return LaidOut(parent, "Row", at, Layout::Flow::Row, gap, alignment).Owner();
}

Object& Column(Object& parent, const Placement& at, float gap, Vec2 alignment) {
    return LaidOut(parent, "Column", at, Layout::Flow::Column, gap, alignment).Owner();
}

Object& Grid(Object& parent, const Placement& at, Vec2 cell, int columns, float gap) {
    Layout& layout = LaidOut(parent, "Grid", at, Layout::Flow::Grid, gap, kCenter);
    layout.cellSize = cell;
    layout.columns = columns;
    return layout.Owner();
}

ScrollParts ScrollList(Object& parent, const Placement& at, bool horizontal, float gap) {
    return Scroller(parent, at, horizontal, horizontal ? Layout::Flow::Row : Layout::Flow::Column, gap);
}

ScrollParts ScrollGrid(Object& parent, const Placement& at, Vec2 cell, int rows, float gap) {
    // A positive row count makes the grid scroll sideways, so 2 gives two rows that grow in length
    // with the items; 0 makes it scroll up and down.
    const ScrollParts scroll = Scroller(parent, at, rows > 0, Layout::Flow::Grid, gap);
    Layout& layout = scroll.content.Require<Layout>();
    layout.cellSize = cell;
    layout.rows = rows;
    return scroll;
}

DialogParts Dialog(Object& parent, std::string name, std::string title, Vec2 size) {
    Object& root = Dimmer(parent, std::move(name));
    Object& panel = Panel(root, "Panel", At(kCenter, {0, theme::kBannerStrip / 3}, size));
    Text& heading = Title(panel, std::move(title), TopBand(22, 60, 56));
    heading.fontSize = 40;
    parts::Shape(panel, "Accent", At(kTop, {0, -86}, {72, 4}), theme::kAction);
    // From the top, the title takes 22 to 82, the accent 86 to 90, and the body starts at 104. The
    // bottom inset of 116 is for the button row, which stands 28 above the edge.
    Object& body = Group(panel, "Body", Inset(32, 104, 32, 116));
    return {root, panel, heading, body, Row(panel, BottomBand(28, theme::kTouchSize, 32))};
}

HeaderParts Header(Object& screen, std::string title, std::string backButtonName) {
    constexpr float kRightWidth = 600;
    Image& bar = parts::Shape(screen, "Header", TopBand(0, theme::kHeaderHeight), theme::kNight.WithAlpha(0.8f), 0);
    Object& header = bar.Owner();
    parts::Shape(header, "Edge", BottomBand(0, 2), theme::kControl.WithAlpha(0.7f), 0);

    Button* back = nullptr;
    // An empty name means no back button: `back` stays null, and callers have to check it before
    // use.
    if (!backButtonName.empty()) {
        const Placement corner = At(kLeft, {theme::kMargin, 0}, Vec2{theme::kTouchSize});
        back = &BindBackKey(IconButton(header, std::move(backButtonName), icons::kBack, corner));
    }
    // With a back button the title starts one margin past it, otherwise 8 past the margin. On the
    // right its box ends where the 600 wide row begins, so the two do not overlap.
    const float left = theme::kMargin + (back ? theme::kTouchSize + theme::kMargin : 8);
    Text& heading = Title(header, std::move(title), Inset(left, 8, kRightWidth + theme::kMargin, 8), Align::Left);
    const Placement right = At(anchors::kRight, {-theme::kMargin, 0}, {kRightWidth, theme::kTouchSize});
    return {heading, back, Row(header, right, 12, anchors::kRight)};
}

} // namespace magpie::ui
