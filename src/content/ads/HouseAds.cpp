/*
 * Draws everything the ad services put on screen: banners, full-screen ads, the consent form, the
 * review note and toasts. The ads are tips read from a file. ShowTips puts one into an area and
 * returns the action that moves on to the next and reports the click, and every ad is built around
 * that action. All ads draw from one running counter, so a banner and a full-screen ad continue
 * the same sequence. The builders return their canvas and leave it to the caller to remove it;
 * closing and answering go out through the actions passed in.
 */
#include "content/ads/HouseAds.h"
#include "ads/hooks/SceneHooks.h"

#include "content/ui/Widgets.h"
#include "engine/storage/Assets.h"

#include <fmt/core.h>

#include <charconv>

namespace magpie::content {

using namespace ui;

namespace {

// Below the ads, and also below the terms, the tracking prompt and the connection dialog, which
// lie 5 to 3 orders under the ads.
constexpr int kFormOrder = theme::order::kFullScreenAd - 10;
// Above the ads, so a message can be read while one is open.
constexpr int kToastOrder = theme::order::kFullScreenAd + 50;

struct Tip {
    char32_t icon;
    Color color;
    std::string title;
    std::string line; ///< Short enough for a banner.
    std::string text;
};

std::vector<Tip> ReadTips() {
    const Json list = Assets::ReadJson("ads/tips.json");
    std::vector<Tip> tips;
    for (const Json& tip : list.Items()) {
        // The icon is written as bare hexadecimal digits, without "0x": "e1a3" becomes 57763. Text
        // that starts with no such digit, or a number too large for an unsigned, is reported
        // against the tip's own entry.
        const std::string hex = tip["icon"].String();
        unsigned icon = 0;
        if (std::from_chars(hex.data(), hex.data() + hex.size(), icon, 16).ec != std::errc{})
            tip["icon"].Fail("expected a hexadecimal code point");
        tips.push_back(
            {icon, tip["color"].ToColor(), tip["title"].String(), tip["line"].String(), tip["text"].String()});
    }
    // ShowTips takes the remainder by the number of tips, so an empty list must not get past this
    // point.
    if (tips.empty()) list.Fail("expected at least one tip");
    return tips;
}

/// Hears a tap without being a button, which keeps a banner out of the screen's own controls.
class AdClickArea final : public PointerHandler {
public:
    Action click;

    // Runs a copy, because the click may close the ad and destroy this object, and the function
    // must survive until it returns.
    void OnClick(const PointerEvent& /*event*/) override { Action{click}(); }
};

/// The part of an ad that shows a tip, and can be built anew for the next one.
using TipLayout = void (*)(Object& area, const Tip& tip);

void MarkAsAd(Object& area, Vec2 anchor, Vec2 offset) { Badge(area, "Ad", At(anchor, offset, {52, 32})); }

// The text runs between the emblem, which ends 50 units from the left, and the "Ad" badge, which
// begins 64 units from the right. Hence the insets of 60 and 68.
void StripOf(Object& area, const Tip& tip, const std::string& text) {
    Plate(area, "Plate", Fill(2), theme::kPanel).Add<BannerDummyBar>();
    Emblem(area, tip.icon, At(kLeft, {10, 0}, {40, 40}), tip.color);
    Label(area, text, Inset(60, 4, 68, 4), Align::Left).fontSize = theme::kSmallSize;
    MarkAsAd(area, anchors::kRight, {-12, 0});
}

void MainBanner(Object& area, const Tip& tip) { StripOf(area, tip, tip.line); }
void SideBanner(Object& area, const Tip& tip) { StripOf(area, tip, tip.title); }

void Rectangle(Object& area, const Tip& tip) {
    Object& panel = Panel(area, "Panel", Fill());
    panel.Require<Image>().blocksTouches = false;
    Emblem(panel, tip.icon, At(kTop, {0, -22}, {96, 96}), tip.color);
    Heading(panel, tip.title, TopBand(126, 42, 16));
    Muted(panel, tip.line, TopBand(170, 62, 24)).fontSize = theme::kSmallSize;
    MarkAsAd(panel, kTopLeft, {14, -14});
}

// The picture stands left of the centre and the words right of it. The text column spans -40 to
// 560, clear of the outer halo, which ends at -90.
void Poster(Object& area, const Tip& tip) {
    Object& art = Group(area, "Art", At(kCenter, {-330, 10}, {260, 260}));
    // A negative inset reaches out beyond the picture, so the halos are 480 and 370 units across.
    // They overlap, which makes the glow stronger towards the middle.
    for (const float reach : {110.f, 55.f})
        UiRect::Create(art, "Halo", Fill(-reach))
            .Owner()
            .Add<Image>(tip.color.WithAlpha(0.07f), Sprite::Rounded(Sprite::kRound));
    Emblem(art, tip.icon, Fill(), tip.color);
    Heading(area, "A TIP FROM THE THIEVES' GUILD", At(kCenter, {260, 160}, {600, 40}), Align::Left).color = tip.color;
    Title(area, tip.title, At(kCenter, {260, 90}, {600, 90}), Align::Left).fontSize = 72;
    Text& text = Label(area, tip.text, At(kCenter, {260, -30}, {600, 130}), Align::Left);
    text.fontSize = 28;
    text.verticalAlign = VerticalAlign::Top;
}

class HouseAds final : public ServiceView {
public:
    Object& BuildBanner(BannerSlot slot, Action click) override {
        // Indexed by the value of BannerSlot, so the rows must keep the order of that enum. A
        // value beyond the table makes at() throw.
        static constexpr std::array<std::pair<Placement, TipLayout>, 3> slots{
            {{theme::kBannerSlot, MainBanner},
             {theme::kSecondBannerSlot, SideBanner},
             {theme::kMediumRectangleSlot, Rectangle}}};
        const auto& [place, layout] = slots.at(std::size_t(slot));
        Object& canvas = ScreenCanvas("Banner Ad", theme::order::kBanner);
        canvas.Add<TopBanner>();
        Object& area = Group(canvas, "Ad", place);
        // The click area sits on the parent of the tip, so it stays when the tip below it is
        // replaced.
        area.Add<AdClickArea>().click = ShowTips(area, layout, std::move(click));
        return canvas;
    }

    Object& BuildFullScreenAd(AdKind kind, Action click, Action close) override {
        Object& canvas = ScreenCanvas("Full-Screen Ad", theme::order::kFullScreenAd);
        Object& backdrop = Backdrop(canvas, "Backdrop");
        // The poster gets a group of its own, because turning to the next tip clears everything in
        // it. The buttons, the badge and the reward bar are siblings of that group and stay.
        const Action next = ShowTips(Group(backdrop, "Ad"), Poster, std::move(click));
        const Placement nextPlace = At(kCenter, {90, -140}, theme::kButtonSize);
        Quiet(SecondaryButton(backdrop, "ClickAd", "Another tip", nextPlace, icons::kHint)).onClick.Add(next);
        MarkAsAd(backdrop, kTopLeft, {theme::kMargin, -44});

        const bool rewarded = kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial;
        const Placement corner = At(kTopRight, {-theme::kMargin, -theme::kMargin}, {300, theme::kTouchSize});
        // Each close button gets its own copy of the action and also answers the back key.
        const auto addClose = [&](Button& button) -> Object& {
            BindBackKey(Quiet(button)).onClick.Add(close);
            return button.Owner();
        };
        if (!rewarded) {
            addClose(PrimaryButton(backdrop, "CloseAd", kind == AdKind::AppOpen ? "On to the game" : "Close", corner,
                                   kind == AdKind::AppOpen ? icons::kPlay : icons::kClose));
            return canvas;
        }
        // The two buttons share one corner, and ShowCountdown leaves only one of them on. Both
        // call the same close action, so the button pressed does not tell the caller whether the
        // reward was earned.
        skip_ = addClose(SecondaryButton(backdrop, "CloseAd", "Skip the reward", corner, icons::kClose));
        collect_ = addClose(PrimaryButton(backdrop, "CloseAd", "Collect reward", corner, icons::kGift));
        countdown_ = Heading(backdrop, "", At(kBottom, {0, 76}, {600, 44}));
        progress_ = ProgressBar(backdrop, At(kBottom, {0, 48}, {720, 16}), theme::kSuccess);
        return canvas;
    }

    // Works on the parts of the rewarded ad built last, so such an ad must have been built before.
    // The total must be above zero, as it is divided by. With 3.2 of 5 seconds left the text says
    // "Reward in 4" and the bar stands at 0.36; at 0 the bar is full and "Collect reward" takes
    // the place of "Skip the reward".
    void ShowCountdown(float secondsLeft, float secondsInAll) override {
        const bool earned = secondsLeft <= 0;
        skip_->SetActive(!earned);
        collect_->SetActive(earned);
        countdown_->text = earned ? "Reward earned" : fmt::format("Reward in {}", std::ceil(secondsLeft));
        progress_->SetValue(1 - secondsLeft / secondsInAll);
    }

    Object& BuildConsentForm(std::function<void(bool)> answer) override {
        Object& canvas = ScreenCanvas("Consent Form", kFormOrder);
        Object& panel = Panel(canvas, "Panel", At(kBottom, {0, 40}, {860, 268}));
        Emblem(panel, icons::kShield, At(kTopLeft, {32, -32}, {104, 104}), theme::kInfo);
        Heading(panel, "Your privacy", Inset(160, 24, 32, 202), Align::Left);
        Label(panel,
              "Magpie is free thanks to ads. May we use your play statistics to improve the game and to choose "
              "ads? You can play either way.",
              Inset(160, 68, 32, 116), Align::Left);
        Object& buttons = Row(panel, BottomBand(28, theme::kTouchSize, 32));
        const Placement shared = Sized(0, theme::kTouchSize);
        // Each button holds its own copy of the answer function. The form does not close itself
        // after a choice.
        SecondaryButton(buttons, "DeclineConsent", "No thanks", shared, icons::kClose).onClick.Add([answer] {
            answer(false);
        });
        PrimaryButton(buttons, "AcceptConsent", "Allow", shared, icons::kCheck).onClick.Add([answer] { answer(true); });
        return canvas;
    }

    Object& BuildStoreReview(Action close) override {
        Object& canvas = ScreenCanvas("Store Review", kFormOrder);
        const DialogParts dialog = Dialog(canvas, "Dialog", "Thank you!");
        Emblem(dialog.body, icons::kHeart, At(kTop, {0, -4}, {96, 96}), theme::kDanger);
        Label(dialog.body, "This copy has no store to review it in, so tell a friend instead.", BottomBand(0, 72));
        BindBackKey(
            PrimaryButton(dialog.buttons, "CloseReview", "Will do", Sized(280, theme::kTouchSize), icons::kCheck))
            .onClick.Add(std::move(close));
        return canvas;
    }

    // Stands 12 units above the strip kept for banners, so the two do not overlap.
    Object& BuildToast(const std::string& message) override {
        Object& canvas = ScreenCanvas("Toast", kToastOrder);
        Object& plate = Plate(canvas, "Plate", At(kBottom, {0, theme::kBannerStrip + 12}, {880, 60}), theme::kControl);
        Label(plate, message, Inset(20, 4, 20, 4));
        return canvas;
    }

private:
    /// The game's sound is held while an ad is on show, and a click would play only afterwards.
    static Button& Quiet(Button& button) {
        button.feedback = {};
        return button;
    }

    /// Shows the next tip in `area`. The result reports a click and turns to the tip after it.
    Action ShowTips(Object& area, TipLayout layout, Action click) {
        // The action keeps a plain pointer to this view, so the view must outlive every ad it has
        // built.
        const auto turn = [this, area = Ref{area}, layout] {
            // Goes through a copy of the list, because destroying a child may change the list
            // itself.
            for (Object* old : std::vector{area->Children()}) {
                // Takes the old tip out of sight right away, whenever the destruction itself takes
                // effect.
                old->SetActive(false);
                old->Destroy();
            }
            // With three tips the counter values 0, 1, 2, 3 show the first, second, third and
            // again the first.
            layout(Group(*area, "Tip"), tips_[shown_++ % tips_.size()]);
        };
        turn();
        // Turns before it reports: the click may lead to the ad being closed, and turning needs
        // the area to be there still.
        return [turn, click = std::move(click)] {
            turn();
            click();
        };
    }

    // Read when the view is made, so a mistake in the file shows at start-up and not at the first
    // ad.
    std::vector<Tip> tips_ = ReadTips();
    std::size_t shown_ = 0;
    // Set by rewarded ads only, and replaced by the next one.
    Ref<Object> skip_, collect_;
    Ref<Text> countdown_;
    Ref<Slider> progress_;
};

} // namespace

std::unique_ptr<ServiceView> MakeHouseAds() { return std::make_unique<HouseAds>(); }

} // namespace magpie::content
