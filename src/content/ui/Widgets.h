#pragma once

// The theme as builder functions. Each adds a last child to `parent` and returns the part worth wiring; `.Owner()`
// gives its object. Inside a row, column or grid only the size of a placement counts: use `Sized`.

#include "content/ui/Icons.h"
#include "content/ui/Theme.h"
#include "engine/Ui.h"
#include "engine/core/Object.h"

namespace magpie::ui {

using namespace anchors;

// Placements

/// Puts the box's own `anchor` point on the parent's, moved by `offset` (x right, y up).
constexpr Placement At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
/// Centred. In a row or column, a side of 0 stretches.
constexpr Placement Sized(float width, float height) { return At(kCenter, {0, 0}, {width, height}); }
constexpr Placement Inset(float left, float top, float right, float bottom) {
    return {.offset = {(left - right) / 2, (bottom - top) / 2}, .size = {-left - right, -top - bottom}};
}
constexpr Placement Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }
/// A band across the parent, starting `down` below its top.
constexpr Placement TopBand(float down, float height, float sides = 0) {
    return {kTopLeft, kTopRight, kTop, {0, -down}, {-2 * sides, height}};
}
constexpr Placement BottomBand(float up, float height, float sides = 0) {
    return {kBottomLeft, kBottomRight, kBottom, {0, up}, {-2 * sides, height}};
}
/// A part of the parent, as fractions from its bottom left.
constexpr Placement Region(Vec2 from, Vec2 to, float margin = 0) {
    return {.anchorMin = from, .anchorMax = to, .size = {-2 * margin, -2 * margin}};
}
/// What is left of a screen below the header and above the banners.
inline constexpr Placement kContentArea =
    Inset(theme::kMargin, theme::kHeaderHeight + 8, theme::kMargin, theme::kBannerStrip + 8);

// Containers

/// A new root object with a canvas.
Object& ScreenCanvas(std::string name, int sortOrder = theme::order::kScreen);
/// An invisible rectangle.
Object& Group(Object& parent, std::string name, const Placement& at = {});
/// Darkens the whole parent and stops touches. Build a dialog as its child, and switch the dimmer to show both.
Object& Dimmer(Object& parent, std::string name, float opacity = 0.72f);
/// Like a dimmer, but opaque: a night gradient for loading screens.
Object& Backdrop(Object& parent, std::string name);
/// A rounded plate with a rim and a shadow, which stops touches.
Object& Panel(Object& parent, std::string name, const Placement& at, Color color = theme::kPanel);
/// A flat rounded plate that lets touches through: a list row, a well, the backing of a HUD text.
Object& Plate(Object& parent, std::string name, const Placement& at, Color color = theme::kRaised);
Object& Row(Object& parent, const Placement& at, float gap = theme::kGap, Vec2 alignment = kCenter);
Object& Column(Object& parent, const Placement& at, float gap = theme::kGap, Vec2 alignment = kCenter);
/// With 0 columns, as many as fit.
Object& Grid(Object& parent, const Placement& at, Vec2 cell, int columns = 0, float gap = theme::kGap);

struct ScrollParts {
    ScrollView& view;
    Object& content; ///< Add the items here.
};
/// A column, or a row when `horizontal`, that scrolls.
ScrollParts ScrollList(Object& parent, const Placement& at, bool horizontal = false, float gap = theme::kGap);
/// A grid that scrolls up and down, or sideways when given a number of rows.
ScrollParts ScrollGrid(Object& parent, const Placement& at, Vec2 cell, int rows = 0, float gap = theme::kGap);

struct DialogParts {
    Object& root; ///< The dimmer: switch this.
    Object& panel;
    Text& title;
    Object& body;    ///< Between the title and the buttons: 64 narrower than the panel and 220 lower.
    Object& buttons; ///< A row. Buttons `Sized(0, 72)` share its width.
};
DialogParts Dialog(Object& parent, std::string name, std::string title, Vec2 size = {theme::kDialogWidth, 400});

struct HeaderParts {
    Text& title;
    Button* back;  ///< Null when no name was given for it.
    Object& right; ///< A row at the right end, for currency pills.
};
/// The top of a screen. Its back button also answers to the back key.
HeaderParts Header(Object& screen, std::string title, std::string backButtonName);

// Texts and pictures. Texts are centred unless told otherwise, wrap, and shrink to fit.

Text& Title(Object& parent, std::string text, const Placement& at, Align align = Align::Center);
Text& Heading(Object& parent, std::string text, const Placement& at, Align align = Align::Center);
Text& Label(Object& parent, std::string text, const Placement& at, Align align = Align::Center);
Text& Muted(Object& parent, std::string text, const Placement& at, Align align = Align::Center);
/// Bold and shadowed, to be read over the world.
Text& HudLabel(Object& parent, std::string text, const Placement& at, Align align = Align::Center);
Image& Icon(Object& parent, char32_t icon, const Placement& at, Color color = theme::kText);
/// An icon on a tinted disc: the emblem of a dialog or of a list row. Returns the icon.
Image& Emblem(Object& parent, char32_t icon, const Placement& at, Color color = theme::kAction);
/// Keeps the sprite's aspect.
Image& Picture(Object& parent, Sprite sprite, const Placement& at);
/// A small coloured pill with a word or a count.
Text& Badge(Object& parent, std::string text, const Placement& at, Color color = theme::kAction);
/// An icon and an amount. Returns the amount.
Text& CurrencyPill(Object& parent, char32_t icon, Color color, const Placement& at = Sized(180, 56));
/// From 0 to 1, and empty at first. For code that sets a fill amount, hand over its `fill`.
Slider& ProgressBar(Object& parent, const Placement& at, Color color = theme::kAction);

// Buttons. `name` is the operation that the button calls, with its argument after a colon: "LoadMode:1".

Button& PrimaryButton(Object& parent, std::string name, std::string text, const Placement& at, char32_t icon = 0);
Button& SecondaryButton(Object& parent, std::string name, std::string text, const Placement& at, char32_t icon = 0);
Button& DangerButton(Object& parent, std::string name, std::string text, const Placement& at, char32_t icon = 0);
/// Green, with a camera: it plays a rewarded video.
Button& VideoButton(Object& parent, std::string name, std::string text, const Placement& at);
Button& IconButton(Object& parent, std::string name, char32_t icon, const Placement& at, Color color = theme::kControl);
/// A cross on the panel's top-right corner, which also answers to the back key.
Button& CloseButton(Object& panel, std::string name);
/// Makes a button, with the click sound, of any rectangle. Scripts know it by the object's name.
Button& Clickable(Object& object);
/// Lets the back key press this button whenever it is the topmost such one within reach. Not for a screen whose own
/// code reads the key.
Button& BindBackKey(Button& button);
/// The first text on a button or other widget.
Text& LabelOf(const Component& widget);
/// The first icon on it.
Image& IconOf(const Component& widget);
/// A label with a switch at its right.
Toggle& Switch(Object& parent, std::string name, std::string text, const Placement& at, bool on);

struct TabSpec {
    std::string name;
    std::string text;
    char32_t icon = 0;
};
/// A row of buttons of which the one clicked last is lit; the first at the start.
std::vector<Button*> Tabs(Object& parent, const Placement& at, const std::vector<TabSpec>& tabs);

enum class CardState { Locked, Open, Current };

struct CardParts {
    Button& button;
    Object& lock;    ///< The card's first child: a veil with a padlock. Off unless locked.
    Object& current; ///< A bright rim. Off unless current.
    Image& picture;
    Text& title;

    /// A locked card stays clickable, so that it can say why.
    void Show(CardState state) const;
};
/// A picture with a title below it. The sprite may be an icon.
CardParts Card(Object& parent, std::string name, std::string title, Sprite picture, const Placement& at,
               CardState state = CardState::Open);
/// The rim of a current card, for a selector that is moved from card to card.
Object& SelectionRim(Object& parent, const Placement& at = Fill(-5));

/// What themed buttons do to be heard, until the run ends. Clear a button's `feedback` if its operation makes a sound.
void SetClickSound(Action play);

} // namespace magpie::ui
