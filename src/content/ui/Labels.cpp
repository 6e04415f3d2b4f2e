/*
 * Builds the texts, icons, pills and bars that screens are made of. The text builders go through
 * `Write`, which makes a named child, adds a `Text` to it and applies a `Typeface`; the pictures
 * do the same with an `Image`. Compound widgets first lay a rounded shape, then put texts or icons
 * inside it, and return the inner part that callers will change. The object names given here
 * matter later, because `IconOf` finds its icon by name.
 */
#include "content/ui/Parts.h"
#include "engine/text/RichText.h"

namespace magpie {

// Code points from 0x800 to 0xFFFF take three bytes in UTF-8: `kBack`, 0xF053, becomes EF 81 93.
// Count characters, not bytes, when cutting a text that holds an icon.
std::string icons::Inline(char32_t icon) { return ToUtf8(icon); }

namespace ui {
namespace {

// Filled by position in the calls below, so the order of the fields matters. Leaving out the last
// one gives the normal text colour.
struct Typeface {
    const char* name;
    Font font;
    float size;
    Color color = theme::kText;
};

// The text gets an object of its own under `parent`, so `Owner()` of the result is that child and
// not the plate or pill around it.
Text& Write(Object& parent, std::string content, const Placement& at, Align align, const Typeface& face) {
    Text& text = Group(parent, face.name, at).Add<Text>(std::move(content), face.size);
    text.font = face.font;
    text.color = face.color;
    text.align = align;
    return text;
}

} // namespace

// Weighs the channels by how bright they look to the eye; the weights add up to 1 and alpha is
// ignored. Pure green gives 0.59, above 0.55, and gets the dark ink; pure red gives 0.3 and gets
// the light one.
Color parts::InkOn(Color background) {
    return 0.3f * background.r + 0.59f * background.g + 0.11f * background.b > 0.55f ? theme::kPanel : theme::kText;
}

Text& Title(Object& parent, std::string text, const Placement& at, Align align) {
    Text& title = Write(parent, std::move(text), at, align, {"Title", Font::Title, theme::kTitleSize});
    title.shadow = true;
    return title;
}

Text& Heading(Object& parent, std::string text, const Placement& at, Align align) {
    return Write(parent, std::move(text), at, align, {"Heading", Font::Title, theme::kHeadingSize});
}

Text& Label(Object& parent, std::string text, const Placement& at, Align align) {
    return Write(parent, std::move(text), at, align, {"Label", Font::Body, theme::kBodySize});
}

Text& Muted(Object& parent, std::string text, const Placement& at, Align align) {
    return Write(parent, std::move(text), at, align, {"Label", Font::Body, theme::kSmallSize, theme::kMuted});
}

Text& HudLabel(Object& parent, std::string text, const Placement& at, Align align) {
    Text& label = Write(parent, std::move(text), at, align, {"Label", Font::Bold, theme::kBodySize});
    label.shadow = true;
    return label;
}

// `IconOf` looks for the object name "Icon", so renaming it here breaks that search.
Image& Icon(Object& parent, char32_t icon, const Placement& at, Color color) {
    Image& image = Group(parent, "Icon", at).Add<Image>(color, Sprite::Icon(icon));
    image.fit = ImageFit::KeepAspect;
    return image;
}

// The icon spans 0.24 to 0.76 of the disc, 52 percent: about 58 units on a disc of 112. The disc
// is mostly panel colour with 18 percent of `color`, which lets the icon in full colour stand out.
Image& Emblem(Object& parent, char32_t icon, const Placement& at, Color color) {
    Object& disc = parts::Shape(parent, "Emblem", at, Lerp(theme::kPanel, color, 0.18f)).Owner();
    parts::AddRim(disc, Sprite::kRound).color = color.WithAlpha(0.5f);
    return Icon(disc, icon, Region(Vec2{0.24f}, Vec2{0.76f}), color);
}

Image& Picture(Object& parent, Sprite sprite, const Placement& at) {
    Image& image = Group(parent, "Picture", at).Add<Image>(colors::kWhite, std::move(sprite));
    image.fit = ImageFit::KeepAspect;
    return image;
}

// Returns the text inside the pill. To hide the whole badge, switch the pill, which is the parent
// of the text's object.
Text& Badge(Object& parent, std::string text, const Placement& at, Color color) {
    Object& pill = parts::Shape(parent, "Badge", at, color).Owner();
    return Write(pill, std::move(text), Inset(4, 0, 4, 0), Align::Center,
                 {"Label", Font::Bold, theme::kSmallSize, parts::InkOn(color)});
}

Text& CurrencyPill(Object& parent, char32_t icon, Color color, const Placement& at) {
    Object& pill = parts::Shape(parent, "Currency", at, theme::kRaised.WithAlpha(0.94f)).Owner();
    parts::AddRim(pill, Sprite::kRound);
    // The coin ends at 7 + 42 = 49 and the amount starts at 54. At the default width of 180 that
    // leaves 180 - 54 - 16 = 110 units for the number.
    Object& coin = parts::Shape(pill, "Coin", At(kLeft, {7, 0}, {42, 42}), color).Owner();
    Icon(coin, icon, Fill(9), theme::kPanel);
    Text& amount = Write(pill, "0", Inset(54, 0, 16, 0), Align::Center, {"Amount", Font::Title, 28});
    // Keeps a long amount on one line.
    amount.wrap = false;
    return amount;
}

Slider& ProgressBar(Object& parent, const Placement& at, Color color) {
    Object& groove = parts::Shape(parent, "Bar", at, theme::kNight.WithAlpha(0.9f)).Owner();
    parts::AddRim(groove, Sprite::kRound, 0.2f, 1);
    Slider& bar = groove.Add<Slider>();
    bar.interactable = false;
    // Disabled, it lets touches through to whatever it lies on.
    bar.SetEnabled(false);
    // The margin of 3 leaves a rim of the groove visible around the fill.
    bar.fill = parts::Shape(groove, "Fill", Fill(3), color);
    bar.fill->bottomTint = parts::kBottomShade;
    bar.SetValue(0);
    return bar;
}

// The search includes inactive objects, so the text is found while its widget is still hidden. The
// widget must have one.
Text& LabelOf(const Component& widget) {
    return *Ref<Text>{widget.Owner().GetInChildren<Text>(Search::IncludeInactive)};
}

// Expects a descendant named "Icon", as `Icon` and `Emblem` make. Do not call it on a widget built
// without an icon.
Image& IconOf(const Component& widget) {
    const Ref<Object> icon = widget.Owner().FindDescendant("Icon");
    return icon->Require<Image>();
}

} // namespace ui
} // namespace magpie
