/*
 * Builds the ad layer's screens from the game's own widgets and ties their buttons to the
 * components that act on them. Every builder starts from HiddenCanvas and fills the canvas while
 * it is switched off, so the caller gets a finished screen that something else has to show. The
 * connection, rating and tracking dialogs are laid out once for a sideways screen and once for an
 * upright one, and a component on the canvas is handed both layouts. The canvas orders at the top
 * decide which screen covers which when several are up together.
 */
#include "content/ads/AdDialogs.h"

#include "ads/formats/InterAdsManager.h"
#include "ads/prompts/OrientedDialogs.h"
#include "ads/prompts/RateUsDialogs.h"
#include "ads/startup/UserConsentManager.h"
#include "content/ui/Widgets.h"
#include "menus/languages/FixedTexts.h"

#include <fmt/core.h>

namespace magpie::content {

using namespace ui;

namespace {

/// Over the game's own dialogs and loading screens, under the ads.
constexpr int kOrder = theme::order::kLoading + 50;
/// Over the consent form, from which the player may come.
constexpr int kTermsOrder = theme::order::kFullScreenAd - 5;
/// Over the menu's terms, which come up beneath it when the menu follows the splash before it is answered.
constexpr int kTrackingOrder = kTermsOrder + 1;
/// Over the others as well: on a first start without a connection all are up, and this one must be answered first.
constexpr int kNoInternetOrder = kTrackingOrder + 1;
// For buttons that stand side by side in a dialog's button row. A button that has the row to
// itself gets a width of 280 instead.
constexpr Placement kShared = Sized(0, theme::kTouchSize);
// The answer buttons pass these to AuthorizationTrackingReceived. They are also part of those
// buttons' names, so changing a number renames its button.
constexpr int kTrackingDenied = 2, kTrackingAllowed = 3;

// How the screen is held. It affects only what OrientedDialog does with it: the name and the scale
// of the dialog.
enum class Held { Sideways, Upright };

// Switches the object off before it gets its canvas, so that nothing shows while the builders are
// still adding to it. The countdown and the rating dialog take the default order, the other
// screens pass their own.
Object& HiddenCanvas(Object& parent, std::string name, int order = kOrder) {
    Object& canvas = parent.AddChild(std::move(name));
    canvas.SetActive(false);
    canvas.Add<Canvas>(order);
    return canvas;
}

/// An upright screen is as many units across as a sideways one, so its dialog is enlarged to fill the width.
DialogParts OrientedDialog(Object& canvas, Held held, std::string title) {
    const DialogParts dialog = Dialog(canvas, held == Held::Upright ? "Portrait" : "Landscape", std::move(title));
    // The layout has a switch of its own below that of the canvas. Switching the canvas on is
    // therefore not enough: one of its layouts has to be switched on too, which keeps the two
    // orientations from showing on top of each other.
    dialog.root.SetActive(false);
    // Only the panel is scaled, with all that stands on it: a panel 500 units wide takes up 900.
    if (held == Held::Upright) dialog.panel.SetLocalScale(Vec3{1.8f});
    return dialog;
}

// The emblem takes up 8 to 128 units from the left edge and the text starts at 152, which leaves
// 24 units between them. Change the emblem's size and the inset together.
void Explain(const DialogParts& dialog, char32_t icon, Color color, std::string text) {
    Emblem(dialog.body, icon, At(kLeft, {8, 0}, {120, 120}), color);
    Label(dialog.body, std::move(text), Inset(152, 0, 0, 0), Align::Left);
}

// Both layouts wire their buttons to the one NoInternetDialog on the canvas, so an answer reaches
// the same object whichever way the screen is held.
Object& NoInternetLayout(NoInternetDialog& owner, Held held) {
    const DialogParts dialog = OrientedDialog(owner.Owner(), held, "No connection");
    Explain(dialog, icons::kWifi, theme::kDanger, "Magpie needs the internet to go on. Connect, then try again.");
    SecondaryButton(dialog.buttons, "quite", "Quit", kShared).onClick.Add(owner, &NoInternetDialog::quite);
    SecondaryButton(dialog.buttons, "OpenWifiSettings", "Settings", kShared)
        .onClick.Add(owner, &NoInternetDialog::OpenWifiSettings);
    PrimaryButton(dialog.buttons, "retry", "Retry", kShared, icons::kRefresh)
        .onClick.Add(owner, &NoInternetDialog::retry);
    return dialog.root;
}

// Asks for a rating of one to five stars. Each layout carries its own RateUSManager, which
// receives the filled stars, the buttons and the canvas, while only the star taps are wired up
// here.
Object& StarsLayout(Object& canvas, Held held) {
    const DialogParts dialog = OrientedDialog(canvas, held, "Enjoying Magpie?");
    RateUSManager& manager = dialog.root.Add<RateUSManager>();
    Label(dialog.body, "Tap a star to tell us how we are doing.", TopBand(4, 48)).Owner().Add<RateUsText>();
    // Its button reads "Not Now" until a star is tapped and "Submit" after: the rating writes it, no translation.
    dialog.root.Add<ConvertHeaderText>().loadingtext = dialog.title;
    Object& row = Row(dialog.body, BottomBand(20, 88), 12);
    for (int stars = 1; stars <= 5; ++stars) {
        // Counted from 1, because the number goes to onRateClicked as the rating. The filled star
        // lands one place lower in the list: a tap on the fourth star passes 4, and its picture is
        // filledStars[3].
        Object& star = Group(row, fmt::format("onRateClicked:{}", stars), Sized(88, 88));
        Icon(star, icons::kStarOutline, Fill(8), theme::kMuted);
        // Added after the outline and with the same inset, so that it covers the outline exactly
        // when it is on. The list keeps the whole object, not just the picture, so a star can be
        // switched on and off.
        manager.filledStars.push_back(Icon(star, icons::kStar, Fill(8), theme::kAction).Owner());
        Clickable(star).onClick.Add(manager, &RateUSManager::onRateClicked, stars);
    }
    manager.NotNowBtn = PrimaryButton(dialog.buttons, "closeButtonPressed", "Not Now", Sized(280, theme::kTouchSize));
    manager.NotNowButtonTxt = LabelOf(*manager.NotNowBtn);
    manager.CloseBtn = CloseButton(dialog.panel, "closePanel");
    // The canvas that all four rating layouts share, not the root of this one.
    manager.parentObj = canvas;
    return dialog.root;
}

// The other kind of rating dialog: its five stars are plain decoration, filled from the start and
// without a click handler, and the player chooses between a review and "Not Now".
Object& ReviewRequestLayout(Object& canvas, Held held) {
    const DialogParts dialog = OrientedDialog(canvas, held, "Enjoying Magpie?");
    RateUSManagerType2& manager = dialog.root.Add<RateUSManagerType2>();
    Object& row = Row(dialog.body, TopBand(16, 60), 12);
    for (int star = 0; star < 5; ++star)
        manager.filledStars.push_back(Icon(row, icons::kStar, Sized(60, 60), theme::kAction).Owner());
    Label(dialog.body, "A short review helps other thieves find us.", BottomBand(8, 76)).Owner().Add<RateUsText>();
    manager.NotNowBtn = SecondaryButton(dialog.buttons, "closePanel", "Not Now", kShared);
    manager.ReviewButton = PrimaryButton(dialog.buttons, "onReviewClicked", "Review", kShared, icons::kLike);
    ConvertHeaderText& header = dialog.root.Add<ConvertHeaderText>();
    header.loadingtext = dialog.title;
    // The review button keeps one meaning, so its label is handed over with the title. StarsLayout
    // hands over the title alone.
    header.OkText = LabelOf(*manager.ReviewButton);
    manager.CloseBtn = CloseButton(dialog.panel, "closePanel");
    manager.parentObj = canvas;
    return dialog.root;
}

// The first of two steps. The question is a separate object beside this dialog, so "Continue" can
// hide the one and show the other while the canvas stays on.
Object& TrackingExplanation(ATTDialog& prompt, Object& question, Held held) {
    const DialogParts dialog = OrientedDialog(prompt.Owner(), held, "Before you start");
    Explain(dialog, icons::kInfo, theme::kInfo,
            "Ads keep Magpie free. Next we ask whether they may be tailored to you.");
    Button& next = PrimaryButton(dialog.buttons, "OKClicked", "Continue", Sized(280, theme::kTouchSize), icons::kNext);
    next.onClick.Add(prompt, &ATTDialog::OKClicked);
    next.onClick.Add(dialog.root, &Object::SetActive, false);
    next.onClick.Add(question, &Object::SetActive, true);
    return dialog.root;
}

// The second step. Either answer first reports its status to the prompt and then switches off the
// prompt's whole canvas, which takes the question with it.
Object& TrackingQuestion(ATTDialog& prompt, Object& question, Held held) {
    const DialogParts dialog = OrientedDialog(question, held, "Allow tracking?");
    Explain(dialog, icons::kEye, theme::kAction, "The game plays the same whichever you choose.");
    const auto wire = [&](Button& button, int status) {
        button.onClick.Add(prompt, &ATTDialog::AuthorizationTrackingReceived, status);
        button.onClick.Add(prompt.Owner(), &Object::SetActive, false);
    };
    // The status for "Allow" gives the name "AuthorizationTrackingReceived:3".
    const auto name = [](int status) { return fmt::format("AuthorizationTrackingReceived:{}", status); };
    wire(SecondaryButton(dialog.buttons, name(kTrackingDenied), "Don't allow", kShared), kTrackingDenied);
    wire(PrimaryButton(dialog.buttons, name(kTrackingAllowed), "Allow", kShared), kTrackingAllowed);
    return dialog.root;
}

} // namespace

// Tells the player that an ad is coming. The text starts empty, to be filled in through AdsText,
// and the button hangs 16 units below the panel: the panel ends at 130 + 88 = 218 and the button
// starts at 234.
InterAdsCanvas& BuildCountdownCanvas(Object& parent) {
    Object& root = HiddenCanvas(parent, "Ad Countdown");
    InterAdsCanvas& canvas = root.Add<InterAdsCanvas>();
    // It stops no touches around it: the game goes on beneath, and the player must be able to keep out of trouble.
    Object& panel = Panel(root, "Panel", At(kTop, {0, -130}, {420, 88}));
    Emblem(panel, icons::kHourglass, At(kLeft, {16, 0}, {56, 56}));
    canvas.AdsText = Heading(panel, "", Inset(80, 8, 16, 8));
    canvas.ContinueWithAd =
        PrimaryButton(root, "ShowAd", "Continue with ad", At(kTop, {0, -234}, {420, 72}), icons::kPlay);
    return canvas;
}

// Lies one order below the full-screen ads, so it hides the game and the dialogs of this file
// while an ad can still open on top of it.
Object& BuildOpenAdBackground(Object& parent) {
    Object& root = HiddenCanvas(parent, "App-Open Background", theme::order::kFullScreenAd - 1);
    Object& backdrop = Backdrop(root, "Backdrop");
    Emblem(backdrop, icons::kThief, At(kCenter, {0, 70}, {160, 160}));
    Title(backdrop, "Welcome back", At(kCenter, {0, -60}, {800, 64}));
    return root;
}

Object& BuildNoInternetDialog(Object& parent) {
    NoInternetDialog& dialog = HiddenCanvas(parent, "No Internet", kNoInternetOrder).Add<NoInternetDialog>();
    dialog.landscape = NoInternetLayout(dialog, Held::Sideways);
    dialog.portrait = NoInternetLayout(dialog, Held::Upright);
    return dialog.Owner();
}

Object& BuildRateUsDialog(Object& parent) {
    Object& root = HiddenCanvas(parent, "Rate Us");
    RateUsOrientationManager& variants = root.Add<RateUsOrientationManager>();
    variants.LandscapeDialogType1 = StarsLayout(root, Held::Sideways);
    variants.PortraitDialogType1 = StarsLayout(root, Held::Upright);
    variants.LandscapeDialogType2 = ReviewRequestLayout(root, Held::Sideways);
    variants.PortraitDialogType2 = ReviewRequestLayout(root, Held::Upright);
    return root;
}

// Two steps in two orientations make four dialogs. The question object has to exist before the
// explanations are built, because their "Continue" buttons switch it on.
Object& BuildTrackingPrompt(Object& parent) {
    Object& root = HiddenCanvas(parent, "Tracking Prompt", kTrackingOrder);
    ATTDialog& prompt = root.Add<ATTDialog>();
    Object& question = Group(root, "Question");
    // Off until "Continue" is pressed, or both steps would show at once.
    question.SetActive(false);
    prompt.landscape = TrackingExplanation(prompt, question, Held::Sideways);
    prompt.portrait = TrackingExplanation(prompt, question, Held::Upright);
    CustomATT& layouts = question.Add<CustomATT>();
    layouts.landscape = TrackingQuestion(prompt, question, Held::Sideways);
    layouts.portait = TrackingQuestion(prompt, question, Held::Upright);
    return root;
}

// Has a single layout for both orientations, and that layout is never switched off by itself, so
// switching the canvas on is all it takes to show the terms. The buttons only call the manager;
// none of them hides the panel here.
Object& BuildTermsPanel(Object& parent, UserConsentManager& manager) {
    Object& root = HiddenCanvas(parent, "Terms", kTermsOrder);
    const DialogParts dialog = Dialog(root, "Dialog", "Terms of play", {theme::kDialogWidth, 480});
    Label(dialog.body,
          "Magpie is a work of fiction: please leave real locks alone. Your progress and play statistics are kept on "
          "this device.",
          TopBand(0, 150));
    SecondaryButton(dialog.body, "OnClickPrivatePolicy", "Privacy policy", At(kBottom, {0, 16}, {320, 72}),
                    icons::kLink)
        .onClick.Add(manager, &UserConsentManager::OnClickPrivatePolicy);
    SecondaryButton(dialog.buttons, "OnClickNo", "Decline", kShared)
        .onClick.Add(manager, &UserConsentManager::OnClickNo);
    PrimaryButton(dialog.buttons, "OnClickYes", "Agree", kShared, icons::kCheck)
        .onClick.Add(manager, &UserConsentManager::OnClickYes);
    manager.TermsPanel = root;
    return root;
}

} // namespace magpie::content
