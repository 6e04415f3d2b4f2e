/*
 * Builds the menu buttons, switches, tabs and level cards from shapes, icons and text. The
 * coloured text buttons go through one shared builder, which raises a rimmed face, picks an ink to
 * suit its colour and makes the object clickable. Buttons and switches share one click sound, held
 * as per-run state and looked up at the moment of the press. Callers get back what was built and
 * add their own handlers to it.
 */
#include "content/ui/Parts.h"
#include "engine/core/RunState.h"

namespace magpie::ui {
namespace {

/// Darker than the theme's red, so that light text on it keeps its contrast.
constexpr Color kDangerFace = Color::Hex(0xCE353B);

struct ClickSound {
    Action play;
};

// Looks the sound up on each press, not when a button is built, so SetClickSound also changes
// buttons that already exist. With no sound set, a press is silent.
void PlayClick() {
    if (const Action& play = PerRun<ClickSound>().play) play();
}

// The object ends up with two images, the face and then the rim. LightTab later asks such an
// object for its Image and means the face, so keep the face first.
Object& RaisedFace(Object& parent, std::string name, const Placement& at, Color color, float radius) {
    Image& face = parts::Shape(parent, std::move(name), at, color, radius);
    face.bottomTint = parts::kBottomShade;
    face.shadow = 10;
    return parts::AddRim(face.Owner(), radius, 0.2f).Owner();
}

Button& TextButton(Object& parent, std::string name, std::string text, const Placement& at, char32_t icon,
                   Color color) {
    Object& face = RaisedFace(parent, std::move(name), at, color, theme::kCorner);
    const Color ink = parts::InkOn(color);
    // A zero icon means none. Without text the icon stands alone; otherwise it spans 20 to 50 from
    // the left and the label starts at 56. This has to come before the label, which moves the text
    // away.
    if (icon) Icon(face, icon, text.empty() ? Sized(32, 32) : At(kLeft, {20, 0}, {30, 30}), ink);
    Text& label = Heading(face, std::move(text), Inset(icon ? 56 : 12, 9, icon ? 18 : 12, 9));
    label.fontSize = 28;
    label.color = ink;
    return Clickable(face);
}

void LightTab(Button& tab, bool lit) {
    const Color ink = lit ? theme::kPanel : theme::kText;
    tab.Owner().Require<Image>().color = lit ? theme::kAction : theme::kRaised;
    for (const Object* child : tab.Owner().Children())
        if (auto* graphic = child->Get<Graphic>()) graphic->color = ink;
}

Object& SwitchLook(Object& parent, bool on) {
    const Placement at = At(anchors::kRight, {-16, 0}, {84, 44});
    Object& track = parts::Shape(parent, on ? "On" : "Off", at, on ? theme::kSuccess : theme::kNight).Owner();
    parts::AddRim(track, Sprite::kRound);
    // The knob's centre is 20 from the middle and its half-width is 17, so it reaches 37 of the
    // track's 42 and leaves a gap of 5, the same as above and below it.
    parts::Shape(track, "Knob", At(kCenter, {on ? 20 : -20, 0}, {34, 34}), on ? theme::kText : theme::kMuted).shadow =
        4;
    return track;
}

} // namespace

void SetClickSound(Action play) { PerRun<ClickSound>().play = std::move(play); }

Button& Clickable(Object& object) {
    Button& button = object.Add<Button>();
    button.feedback = PlayClick;
    return button;
}

Button& BindBackKey(Button& button) {
    button.shortcut = Key::Escape;
    return button;
}

Button& PrimaryButton(Object& parent, std::string name, std::string text, const Placement& at, char32_t icon) {
    return TextButton(parent, std::move(name), std::move(text), at, icon, theme::kAction);
}

Button& SecondaryButton(Object& parent, std::string name, std::string text, const Placement& at, char32_t icon) {
    return TextButton(parent, std::move(name), std::move(text), at, icon, theme::kControl);
}

Button& DangerButton(Object& parent, std::string name, std::string text, const Placement& at, char32_t icon) {
    return TextButton(parent, std::move(name), std::move(text), at, icon, kDangerFace);
}

Button& VideoButton(Object& parent, std::string name, std::string text, const Placement& at) {
    return TextButton(parent, std::move(name), std::move(text), at, icons::kVideo, theme::kSuccess);
}

Button& IconButton(Object& parent, std::string name, char32_t icon, const Placement& at, Color color) {
    Object& face = RaisedFace(parent, std::move(name), at, color, Sprite::kRound);
    Icon(face, icon, Region(Vec2{0.28f}, Vec2{0.72f}), parts::InkOn(color));
    return Clickable(face);
}

Button& CloseButton(Object& panel, std::string name) {
    const Placement corner = At(kTopRight, {20, 20}, Vec2{theme::kTouchSize});
    return BindBackKey(IconButton(panel, std::move(name), icons::kClose, corner));
}

Toggle& Switch(Object& parent, std::string name, std::string text, const Placement& at, bool on) {
    Object& row = Plate(parent, std::move(name), at);
    // The right inset of 112 is the switch's 84 plus its margin of 16, with 12 left between it and
    // the text.
    Label(row, std::move(text), Inset(24, 4, 112, 4), Align::Left);
    Toggle& toggle = row.Add<Toggle>();
    toggle.feedback = PlayClick;
    toggle.onLook = SwitchLook(row, true);
    toggle.offLook = SwitchLook(row, false);
    toggle.SetOnWithoutNotify(on);
    return toggle;
}

std::vector<Button*> Tabs(Object& parent, const Placement& at, const std::vector<TabSpec>& tabs) {
    Object& row = Row(parent, at, 8);
    std::vector<Button*> buttons;
    for (const TabSpec& tab : tabs) buttons.push_back(&SecondaryButton(row, tab.name, tab.text, Sized(0, 0), tab.icon));
    for (Button* button : buttons) {
        // The first tab starts lit, but no click is sent for it, so the caller shows the first
        // page itself. With no tabs the loop never runs and front() is not reached.
        LightTab(*button, button == buttons.front());
        button->onClick.Add([&row, button] {
            // Hidden tabs are included, so that one lit before it was hidden does not stay lit
            // beside the new choice.
            for (Button* tab : row.GetAllInChildren<Button>(Search::IncludeInactive)) LightTab(*tab, tab == button);
        });
    }
    return buttons;
}

void CardParts::Show(CardState state) const {
    lock.SetActive(state == CardState::Locked);
    current.SetActive(state == CardState::Current);
}

CardParts Card(Object& parent, std::string name, std::string title, Sprite picture, const Placement& at,
               CardState state) {
    constexpr float kTitleHeight = 56;
    constexpr float kWindowCorner = 12;
    constexpr Placement kWindow = Inset(8, 8, 8, kTitleHeight);
    Object& card = RaisedFace(parent, std::move(name), at, Color::Hex(0x273359), theme::kCorner);

    Object& lock = parts::Shape(card, "Lock", kWindow, theme::kNight.WithAlpha(0.7f), kWindowCorner).Owner();
    // The veil is created before the window, so this flag is what brings it in front of the
    // picture.
    lock.Require<UiRect>().inFront = true;
    Emblem(lock, icons::kLock, At(kTopRight, {-8, -8}, {52, 52}), theme::kText);

    Image& window = parts::Shape(card, "Window", kWindow, Color::Hex(0x34467E), kWindowCorner);
    window.bottomTint = {0.42f, 0.42f, 0.46f, 1};
    Image& image = picture.icon ? Icon(window.Owner(), picture.icon, Region(Vec2{0.2f}, Vec2{0.8f}), theme::kAction)
                                : Picture(window.Owner(), picture, {});
    image.fit = ImageFit::Cover;
    image.sprite.cornerRadius = kWindowCorner;

    Text& label = Heading(card, std::move(title), BottomBand(3, kTitleHeight - 4, 10));
    label.fontSize = 26;
    // Braces evaluate their parts in order, so the rim is created after the lock, window and
    // title. Show then settles which of the two overlays stays visible.
    const CardParts built{Clickable(card), lock, SelectionRim(card), image, label};
    built.Show(state);
    return built;
}

Object& SelectionRim(Object& parent, const Placement& at) {
    Object& rim = Group(parent, "Selection", at);
    rim.Require<UiRect>().ignoreLayout = true;
    return rim.Add<Image>(theme::kAction, Sprite::Rounded(theme::kCorner + 5, 5)).Owner();
}

} // namespace magpie::ui
