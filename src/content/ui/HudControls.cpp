/*
 * Builds the touch controls that lie over a level and the markers that point to places in it. The
 * buttons share one round builder and differ in face colour and shortcut key, while numbered slots
 * place them around the bottom-right corner. The stick and the markers are assembled from shapes
 * here, and their moving parts are then handed to the components that drive them.
 */
#include "content/ui/HudControls.h"

#include "content/ui/Parts.h"

#include <array>

namespace magpie::ui {
namespace {

constexpr Color kGlass = theme::kPanel.WithAlpha(0.62f);

TouchButton& RoundButton(Object& parent, std::string name, char32_t icon, std::string caption, const Placement& at,
                         Color color) {
    Object& disc = parts::Shape(parent, name, at, color).Owner();
    parts::AddRim(disc, Sprite::kRound, 0.5f, 3);
    const Color ink = parts::InkOn(color);
    if (caption.empty()) {
        Icon(disc, icon, Region(Vec2{0.27f}, Vec2{0.73f}), ink);
    } else {
        Icon(disc, icon, Region({0.3f, 0.46f}, {0.7f, 0.84f}), ink);
        Text& label = Heading(disc, std::move(caption), Region({0, 0.14f}, {1, 0.46f}));
        // Captions follow the button's size: slot 0 is 136 high and gets 24, the other slots are
        // 96 high and get the small size.
        label.fontSize = at.size.y > 110 ? 24 : theme::kSmallSize;
        label.color = ink;
        label.wrap = false;
    }
    return disc.Add<TouchButton>(std::move(name));
}

HudMarkers::Marker BuildMarker(Object& canvas, const MarkerLook& look) {
    Object& view = Group(canvas, "Marker", Sized(48, 48));
    // The caret sits 36 above the centre of its own group, so turning the group carries it around
    // the disc.
    Object& arrow = Group(view, "Arrow");
    Icon(arrow, icons::kCaretUp, At(kCenter, {0, 36}, {44, 44}), look.color);
    Image& disc = parts::Shape(view, "Disc", {}, theme::kPanel.WithAlpha(0.85f));
    parts::AddRim(disc.Owner(), Sprite::kRound, 1, 3).color = look.color;
    Icon(view, look.icon, Fill(12), look.color);
    // The label spans 28 to 56 below the centre, clear of the disc, whose radius is 24.
    Text& distance = HudLabel(view, "", At(kCenter, {0, -42}, {120, 28}));
    distance.fontSize = theme::kSmallSize;
    view.SetActive(false);

    HudMarkers::Marker marker;
    marker.view = view.Get<UiRect>();
    marker.arrow = arrow;
    marker.distance = distance;
    return marker;
}

} // namespace

Joystick& MoveStick(Object& parent) {
    // The area that takes the thumb is larger than the ring that shows.
    Joystick& stick =
        Group(parent, "Joystick", At(kBottomLeft, {16, theme::kBannerStrip - 20}, {260, 260})).Add<Joystick>();
    Object& ring = parts::Shape(stick.Owner(), "Ring", Sized(196, 196), theme::kPanel.WithAlpha(0.42f)).Owner();
    parts::AddRim(ring, Sprite::kRound, 0.4f, 3);
    // Anchors run from 0 to 1, so a side less the centre is half a unit long, and 146 puts each
    // arrow 73 from the middle, inside the ring's radius of 98.
    for (auto [icon, side] :
         {std::pair{icons::kUp, kTop}, {icons::kDown, kBottom}, {icons::kBack, kLeft}, {icons::kNext, anchors::kRight}})
        Icon(ring, icon, At(kCenter, (side - kCenter) * 146.f, {20, 20}), theme::kText.WithAlpha(0.55f));

    Image& knob = parts::Shape(stick.Owner(), "Knob", Sized(88, 88), Color::Hex(0xDCE4FF, 0.9f));
    knob.bottomTint = {0.66f, 0.7f, 0.82f, 1};
    // AddRim returns the rim image, which sits on the knob's own object, so this is still the
    // knob's rectangle.
    stick.knob = parts::AddRim(knob.Owner(), Sprite::kRound, 0.8f, 3).Owner().Get<UiRect>();
    return stick;
}

LookPad& LookArea(Object& parent) { return Group(parent, "LookPad").Add<LookPad>(); }

Placement ActionSlot(int slot) {
    // Centres from the bottom-right corner: two arcs around the thumb's resting place.
    static constexpr std::array<Vec2, 9> kCenters{{{-104, 140},
                                                   {-240, 116},
                                                   {-208, 232},
                                                   {-88, 276},
                                                   {-352, 116},
                                                   {-320, 226},
                                                   {-264, 330},
                                                   {-150, 372},
                                                   {-462, 116}}};
    // Placed by its centre, slot 0 covers 36 to 172 from the right edge and slot 1 covers 192 to
    // 288, which leaves 20 between them. A slot outside 0 to 8, negative ones included, makes at()
    // throw.
    return {kBottomRight, kBottomRight, kCenter, kCenters.at(std::size_t(slot)), Vec2{slot == 0 ? 136.f : 96.f}};
}

TouchButton& ActionButton(Object& parent, std::string name, char32_t icon, std::string caption, const Placement& at,
                          std::optional<Key> key) {
    TouchButton& button = RoundButton(parent, std::move(name), icon, std::move(caption), at, kGlass);
    button.shortcut = key;
    return button;
}

TouchButton& JumpButton(Object& parent, const Placement& at) {
    return ActionButton(parent, "Jump", icons::kJump, "Jump", at, Key::Space);
}

TouchButton& OfferButton(Object& parent, std::string name, char32_t icon, std::string caption, const Placement& at) {
    TouchButton& button = RoundButton(parent, std::move(name), icon, std::move(caption), at, theme::kAction);
    button.Owner().Require<Image>().bottomTint = parts::kBottomShade;
    button.shortcut = Key::F;
    return button;
}

HudMarkers& Markers(const std::vector<MarkerLook>& looks) {
    Object& canvas = ScreenCanvas("HudMarkers", theme::order::kMarkers);
    HudMarkers& hud = canvas.Add<HudMarkers>();
    // Markers are added in the order of the looks, which is how a caller tells them apart. An
    // empty list gives a canvas without markers.
    for (const MarkerLook& look : looks) hud.markers.push_back(BuildMarker(canvas, look));
    return hud;
}

} // namespace magpie::ui
