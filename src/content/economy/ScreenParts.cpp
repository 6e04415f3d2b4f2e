/*
 * Holds the building blocks that the economy screens share: frames, notices, captioned values,
 * item tiles and details. Most functions create objects under a given parent and return the one
 * part that the caller still has to fill or wire. Frames and notices come back inactive, so a
 * screen can be completed before it is seen. KeepUpdated attaches a Refresher, which lets a
 * builder tie looks to values that change later.
 */
#include "content/economy/ScreenParts.h"

#include "ads/formats/RewardedVideoManger.h"
#include "engine/render/Texture.h"

namespace magpie::screens::parts {
namespace {

using namespace ui;

/// Calls `refresh` at the end of every frame's updates.
class Refresher final : public Component {
public:
    explicit Refresher(Action refresh) : refresh_(std::move(refresh)) {}
    void OnLateUpdate() override { refresh_(); }

private:
    Action refresh_;
};

Sprite NicheSprite() {
    // The static texture is drawn once, on the first call, and shared by all niches; only the
    // Sprite around it is made anew.
    static const TexturePtr glow = Texture::FromFunction(
        {64, 64},
        [](Vec2 uv) {
            // The blend grows with the distance from a point near the middle: 0 at the centre, 0.8
            // at a distance of 0.5, and 1 at 0.625.
            return Lerp(Color::Hex(0x5670BE), Color::Hex(0x27335F), Distance(uv, {0.5f, 0.55f}) * 1.6f);
        },
        kFlatSampling);
    Sprite sprite{glow};
    sprite.cornerRadius = theme::kCorner;
    return sprite;
}

// Relies on Badge putting its text directly under the object that carries the background image.
Image& BackOf(const Text& badge) { return badge.Owner().Parent()->Require<Image>(); }

} // namespace

Frame BuildFrame(Object& parent, std::string name, std::string title, std::string backName) {
    Object& root = Group(parent, std::move(name));
    root.SetActive(false);
    const HeaderParts header = Header(root, std::move(title), std::move(backName));
    // Leaves the header's back button without a shortcut, so it answers to clicks alone.
    header.back->shortcut.reset();
    return {root, *header.back, header.right, Group(root, "Content", kContentArea)};
}

Button& OnwardButton(const Frame& frame, std::string name, std::string text, char32_t icon) {
    const Placement corner = At(kBottomRight, {0, 0}, {300, theme::kTouchSize});
    return PrimaryButton(frame.content, std::move(name), std::move(text), corner, icon);
}

DialogParts Notice(Object& parent, std::string name, std::string title, std::string message, char32_t icon) {
    const DialogParts dialog = Dialog(parent, std::move(name), std::move(title), {theme::kDialogWidth, 360});
    dialog.root.SetActive(false);
    Emblem(dialog.body, icon, At(kLeft, {8, 0}, {104, 104}));
    Label(dialog.body, std::move(message), Inset(136, 0, 0, 0), Align::Left);
    return dialog;
}

// The button hides the dialog's root, not just its panel. Further handlers can be added to the
// returned button.
Button& AddDismiss(const DialogParts& dialog, std::string name, std::string text) {
    Button& button = SecondaryButton(dialog.buttons, std::move(name), std::move(text), Sized(0, theme::kTouchSize));
    button.onClick.Add(dialog.root, &Object::SetActive, false);
    return BindBackKey(button);
}

DialogParts NoVideoNotice(Object& parent) {
    const DialogParts notice = Notice(parent, "AdNotAvailable", "No video right now",
                                      "None is ready to play. Please try again in a moment.", icons::kVideo);
    AddDismiss(notice, "CloseAdNotAvailable");
    return notice;
}

Button& RewardButton(Object& row, std::string text) {
    Button& button = VideoButton(row, "Show", std::move(text), Sized(0, theme::kTouchSize));
    // The instance is looked up at the click, not when the screen is built, so the video manager
    // may be created later than the button.
    button.onClick.Add([] { RewardedVideoManger::instance->Show(); });
    // Starts hidden; the screen has to activate the button's owner when there is something to
    // offer.
    button.Owner().SetActive(false);
    return button;
}

Text& Fact(Object& parent, std::string caption, const Placement& at, float rightRoom) {
    Object& line = Group(parent, "Fact", at);
    Label(line, std::move(caption), Fill(), Align::Left).color = theme::kMuted;
    Text& value = Heading(line, "", Inset(0, 0, rightRoom, 0), Align::Right);
    value.fontSize = 28;
    return value;
}

Text& Amount(Object& parent, char32_t icon, Color color, const Placement& at) {
    Object& group = Group(parent, "Amount", at);
    Icon(group, icon, At(kLeft, {0, 0}, {30, 30}), color);
    return Heading(group, "", Inset(40, 0, 0, 0), Align::Left);
}

Gauge BuildGauge(Object& parent, std::string caption, const Placement& at, Color color) {
    Object& gauge = Group(parent, "Gauge", at);
    // The bar fills the lowest 20 units and the fact stops at 22. In a gauge 60 high, the text
    // thus gets 38.
    return {Fact(gauge, std::move(caption), Inset(0, 0, 0, 22)), *ProgressBar(gauge, BottomBand(0, 20), color).fill};
}

Image& Niche(Object& parent, const Placement& at) { return MakeNiche(Group(parent, "Niche", at)); }

Image& MakeNiche(Object& object) {
    // Niche passes a fresh group, while a template's root may come without a UiRect, so one is
    // added only where it is missing.
    object.GetOrAdd<UiRect>();
    return object.Add<Image>(colors::kWhite, NicheSprite());
}

Image& BuildTile(ItemTile& tile) {
    Object& root = tile.Owner();
    tile.itemImage = Picture(root, {}, Fill(4));
    tile.qtyText = Badge(root, "", At(kTopRight, {-6, -6}, {42, 32}));
    tile.selectionRim = SelectionRim(root);
    // Follows the line that sets selectionRim, so the tile starts out unmarked with its rim
    // already in place.
    tile.Mark(false);
    Clickable(root);
    return BackOf(*tile.qtyText);
}

// Stacks upwards from `below`: category from +4 to +34, name from +32 to +74, picture from +82.
// With 140 kept free, the picture starts 222 units above the panel's bottom.
void BuildItemDetails(ItemBrowser& browser, Object& panel, float below) {
    Object& niche = Niche(panel, Inset(16, 16, 16, below + 82)).Owner();
    browser.selectedItemImage = Picture(niche, {}, Fill(4));
    browser.itemQtyText = Badge(niche, "", At(kTopRight, {-12, -12}, {56, 38}));
    browser.qtyBaseImage = BackOf(*browser.itemQtyText);
    browser.itemNameText = Heading(panel, "", BottomBand(below + 32, 42, 16));
    browser.itemCategoryText = Muted(panel, "", BottomBand(below + 4, 30, 16));
}

// The refresh outlives the function that registers it. References to scene objects may be
// captured, but locals have to be copied. A second call on the same object adds another refresh
// and does not replace the first.
void KeepUpdated(Object& object, Action refresh) { object.Add<Refresher>(std::move(refresh)); }

} // namespace magpie::screens::parts
