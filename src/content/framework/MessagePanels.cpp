/*
 * Builds one object tree of sliding message panels under a single canvas and messaging system.
 * Each Add function lays out one panel from the shared widgets, names the texts inside it, and
 * hands it to Animate, which attaches the component that holds its kind and its path. Build runs
 * them all, then ties every panel it finds to the messaging system as its pool.
 */
#include "content/framework/MessagePanels.h"

#include "content/ui/Widgets.h"
#include "framework/helpers/DeveloperComponents.h"
#include "framework/messages/KavMessagingSystem.h"

namespace magpie::popups {
namespace {

using Kind = KAVUIMessageType;
using Place = PlacementLocation;

// Sets what the panels share, a 0.35 second transition from fully transparent, and returns the
// component so that a caller can add its own scale or offset.
KAVUIPanel& Animate(Object& object, Kind kind, Place from, Place to) {
    KAVUIPanel& panel = object.Add<KAVUIPanel>();
    panel.messageType = kind;
    panel.initialPlacement = from;
    panel.finalPlacement = to;
    panel.transitionDuration = 0.35f;
    panel.startAlpha = 0;
    return panel;
}

void AddQuestion(Object& canvas) {
    Object& panel = ui::Panel(canvas, "Panel_Ok_Cross", ui::Sized(520, 280));
    ui::Heading(panel, "", ui::TopBand(32, 48, 48)).Owner().name = "heading";
    ui::Label(panel, "", ui::Inset(32, 84, 32, 108)).Owner().name = "content";
    // The name goes to the label inside the button; the button object itself stays "Ok".
    ui::LabelOf(ui::PrimaryButton(panel, "Ok", "OK", ui::At(ui::kBottom, {0, 28}, theme::kButtonSize))).Owner().name =
        "ok";
    ui::CloseButton(panel, "Close");
    Animate(panel, Kind::panelMessage, Place::Top, Place::Middle).initialScale = 0.7f;
}

// The text starts at 88: the emblem's margin of 16, its width of 56 and a gap of 16. A caller with
// something at the right end passes a larger `roomAtRight`: the offer's 170 covers a 140 wide
// button and its margin of 16, with 14 to spare.
Object& Strip(Object& canvas, const char* name, char32_t icon, Vec2 size, float roomAtRight) {
    Object& strip = ui::Panel(canvas, name, ui::Sized(size.x, size.y));
    ui::Emblem(strip, icon, ui::At(ui::kLeft, {16, 0}, {56, 56}));
    ui::Label(strip, "", ui::Inset(88, 8, roomAtRight, 8), Align::Left).Owner().name = "heading";
    return strip;
}

// Start and end are the same place. `inset` is positive for the left panel and negative for the
// right one, so the two mirror each other.
void AddSideMessage(Object& canvas, const char* name, Place side, float inset) {
    Animate(Strip(canvas, name, icons::kFlag, {320, 88}, 16), Kind::edgeMessage, side, side).xOffset = inset;
}

void AddOffer(Object& canvas) {
    Object& strip = Strip(canvas, "EdgeMessageBottomWithButton", icons::kHeart, {600, 104}, 170);
    ui::LabelOf(ui::PrimaryButton(strip, "Ok", "OK", ui::At(ui::kRight, {-16, 0}, {140, theme::kTouchSize})))
        .Owner()
        .name = "ok";
    Animate(strip, Kind::edgeMessageWithButton, Place::Bottom, Place::Bottom).yOffset = 0.1f;
}

void AddCallout(Object& canvas) {
    Object& callout = ui::Group(canvas, "OnScreenMessageMid", ui::Sized(800, 80));
    Text& heading = ui::Title(callout, "", ui::Fill());
    heading.Owner().name = "heading";
    heading.shadow = true;
    KAVUIPanel& panel = Animate(callout, Kind::onScreenMessage, Place::Middle, Place::Middle);
    panel.initialScale = 0.5f;
    panel.yOffset = 0.28f;
}

void Build(Object& root) {
    root.Add<Canvas>(theme::order::kDialog);
    KavMessagingSystem& registry = root.Add<KavMessagingSystem>();
    AddQuestion(root);
    AddSideMessage(root, "Panel_SideMessageLeftMiddle", Place::MiddleLeft, 0.015f);
    AddSideMessage(root, "Panel_SideMessageRightMiddle", Place::MiddleRight, -0.015f);
    AddOffer(root);
    // Must come after the Add calls, since it reaches only panels that already exist under the
    // root.
    AddCallout(root);
    // The panels are a pool, from which a busy one's message goes to a free one of its kind.
    for (KAVUIPanel* panel : root.GetAllInChildren<KAVUIPanel>()) panel->Owner().Add<PooledObject>().pool = registry;
}

} // namespace

Template MessagePanels() { return {"Messages", Build}; }

} // namespace magpie::popups
