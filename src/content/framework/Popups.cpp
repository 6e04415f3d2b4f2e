/*
 * Builds the popup manager's object tree: five dialogs from one function template, then the
 * loading overlay. Each is switched off as it is built and entered in the manager's `panels`,
 * dialogs first and the overlay last. The dialogs differ in their DialogLook and in their panel
 * type, which decides whether they get a countdown bar and a video button.
 */
#include "content/framework/Popups.h"

#include "content/ui/Widgets.h"
#include "framework/panels/PopupManager.h"
#include "kits/tween/TweenAnimation.h"
#include "kits/tween/Tweens.h"

namespace magpie::popups {
namespace {

constexpr float kEmblemSize = 84;

struct DialogLook {
    const char* name;
    char32_t icon;
    Color color;
    float height;
};

// From() makes 0.9 the start of the tween, so the panel grows to its own scale. It replays
// whenever the dialog is enabled, and real time keeps it moving while game time is stopped.
void PopIn(Object& panel) {
    panel.Add<TweenAnimation>()
        .Define([](Object& target) { return Tweens::Scale(target, Vec3{0.9f}, 0.16f).From().SetRealTime(); })
        .playOnEnable = true;
}

/// A dialog decides for itself when to click, and keeps its buttons hidden until it is shown.
Button& Prepare(Button& button) {
    button.feedback = {};
    button.Owner().SetActive(false);
    return button;
}

// `Panel` is the component placed on the dialog's root, and the widgets made here are wired into
// its fields. Title and description start empty.
template <class Panel>
Panel& AddDialog(PopupManager& manager, const DialogLook& look) {
    constexpr bool timed = std::is_same_v<Panel, TimedBaseGenericPanel>;
    const ui::DialogParts parts = ui::Dialog(manager.Owner(), look.name, "", {theme::kDialogWidth, look.height});
    // Switched off before the tween and the panel component are added, so neither is enabled while
    // the dialog is still half wired.
    parts.root.SetActive(false);
    PopIn(parts.panel);
    ui::Emblem(parts.body, look.icon, ui::At(ui::kTop, {0, 0}, Vec2{kEmblemSize}), look.color);

    Panel& panel = parts.root.Add<Panel>();
    panel.titleText = parts.title;
    // The text begins 8 below the emblem, at 92. A timed dialog also keeps 32 free at the bottom
    // for its bar.
    panel.descriptionText = ui::Label(parts.body, "", ui::Inset(0, kEmblemSize + 8, 0, timed ? 32 : 0));
    const Placement shared = ui::Sized(0, theme::kTouchSize);
    panel.negativebtn = Prepare(ui::BindBackKey(ui::SecondaryButton(parts.buttons, "DialogCancel", "OK", shared)));
    // A compile-time branch: `filbar` is named only for the timed type, so the other panel type
    // need not have such a field.
    if constexpr (timed) {
        panel.positivebtn = Prepare(ui::VideoButton(parts.buttons, "DialogConfirm", "Watch Ad", shared));
        panel.filbar = ui::ProgressBar(parts.body, ui::BottomBand(4, 18)).fill;
    } else {
        panel.positivebtn = Prepare(ui::PrimaryButton(parts.buttons, "DialogConfirm", "OK", shared));
    }
    panel.negativeText = ui::LabelOf(*panel.negativebtn);
    panel.positiveText = ui::LabelOf(*panel.positivebtn);
    manager.panels.push_back(panel);
    return panel;
}

void BuildManager(Object& root) {
    root.Add<Canvas>(theme::order::kPopup);
    PopupManager& manager = root.Add<PopupManager>();
    AddDialog<GenericPanel>(manager, {"GenericPanel", icons::kInfo, theme::kInfo, 560});
    AddDialog<GenericPanel>(manager, {"GenericPanelSmall", icons::kSpeech, theme::kAction, 410});
    AddDialog<GenericPanel>(manager, {"SalePanel", icons::kCash, theme::kSuccess, 380});
    AddDialog<GenericPanel>(manager, {"BuyPanel", icons::kBag, theme::kSuccess, 380});
    AddDialog<TimedBaseGenericPanel>(manager, {"TimedBaseGenericPanel", icons::kGift, theme::kAction, 420});

    Object& overlay = LoadingOverlay(root);
    overlay.SetActive(false);
    manager.panels.push_back(overlay.Add<PanelBehaviour>());
}

} // namespace

Template Manager() { return {"PopupManager", BuildManager}; }

} // namespace magpie::popups
