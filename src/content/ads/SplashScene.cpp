/*
 * Builds the title screen: a slow camera ride along the street, and over it the logo, a loading
 * bar and the way to the terms. The ad objects are created first, and then a UserConsentManager on
 * the canvas is given the parts it works with. The loading bar has two drivers, that manager and
 * StartUpProgress, and the one that is further ahead wins. When the bar's action fires, the main
 * menu is asked for unless an ad is on show.
 */
#include "content/ads/SplashScene.h"

#include "ads/analytics/FirebaseManager.h"
#include "ads/common/QualityAdjuster.h"
#include "ads/startup/Tavrion.h"
#include "ads/startup/UserConsentManager.h"
#include "content/ads/AdDialogs.h"
#include "content/ads/AdObjects.h"
#include "content/framework/FrameworkObjects.h"
#include "content/ui/Widgets.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "framework/helpers/DeveloperComponents.h"
#include "kits/tween/Tweens.h"
#include "menus/languages/FixedTexts.h"

namespace magpie::content {

using namespace ui;

namespace {

const Color kVeil = theme::kNight.WithAlpha(0.8f);

/// Keeps the loading bar up with the start-up, which is nearly always quicker than the bar's own timing.
class StartUpProgress final : public Component {
public:
    Ref<Slider> bar;

    void OnLateUpdate() override {
        constexpr float kSpeed = 5;
        const FirebaseManager& analytics = FirebaseManager::Instance();
        // Three stages: 0.35 at first, 0.7 once analytics can be used, and full once
        // canCallStartUpScene is no longer set.
        const float reached = !analytics.canCallStartUpScene ? 1 : analytics.isFirebaseOkToUse() ? 0.7f : 0.35f;
        // Moves towards the stage at 5 bar lengths a second, so a full run takes a fifth of a
        // second. Taking the larger value keeps the bar from being pulled back when its own timing
        // is ahead of the stage.
        shown_ = std::max(bar->Value(), std::min(reached, shown_ + kSpeed * Time::RealDelta()));
        bar->SetValue(shown_);
    }

private:
    float shown_ = 0;
};

void BuildStreet() {
    world::Place{"street"}.Build();
    Object& eye = Object::Create("Camera", {-30, 2.4f, -1});
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    eye.LookAt({0, 6, -0.5f});
    // Covers 6 units along the street in 30 seconds at an even pace.
    Tweens::Move(eye, {-24, 2.4f, -0.5f}, 30).SetEase(Ease::Linear);
}

/// Darkens the top of the picture, where the logo stands.
Object& BuildShade(Object& canvas) {
    Object& shade = Group(canvas, "Background");
    shade.Add<Image>(theme::kNight.WithAlpha(0.7f)).bottomTint = {1, 1, 1, 0};
    return shade;
}

Object& BuildLogo(Object& canvas) {
    Object& logo = Group(canvas, "Logo", At(kCenter, {0, 150}, {900, 320}));
    Icon(logo, icons::kGem, At(kTop, {0, 0}, {84, 84}), theme::kAction);
    Text& title = Title(logo, "MAGPIE", TopBand(92, 170));
    title.fontSize = 156;
    title.shadow = true;
    // Starts at 250 while the title's band ends at 262, so it overlaps the band by 12 units. It is
    // added after the title to lie on top.
    Object& ribbon = Plate(logo, "Ribbon", At(kTop, {0, -250}, {460, 52}), kVeil);
    Heading(ribbon, "ALL THAT GLITTERS IS YOURS", Fill(4)).color = theme::kAction;
    return logo;
}

} // namespace

void BuildSplashScene() {
    EnsureFramework();
    // If the ad objects exist already, this asks for the main menu and returns, and the rest of
    // the splash is still built.
    BuildAdsForSplash();
    BuildStreet();

    Object& canvas = ScreenCanvas("Splash");
    canvas.Add<SetResolution>();
    canvas.Add<TestLog>();
    UserConsentManager& manager = canvas.Add<UserConsentManager>();
    // A full bar lets the menu in, should the launch ad still be keeping it back. An ad on show brings the menu itself
    // when it closes.
    manager.MainPanel.Add([] {
        Tavrion* facade = Tavrion::Instance();
        if (facade && !facade->AdShowingAtTheMoment) facade->setMainmenuScene("Loading Bar");
    });
    manager.Background = BuildShade(canvas);
    manager.logo = BuildLogo(canvas);
    Object& loading = Plate(canvas, "Loading", At(kBottom, {0, 72}, {560, 92}), kVeil);
    loading.Add<ConvertText>().loadingtext = Label(loading, "Loading...", TopBand(10, 36));
    manager.loader = ProgressBar(loading, BottomBand(20, 18, 24));
    // The same slider that the manager has as its loader.
    canvas.Add<StartUpProgress>().bar = manager.loader;

    // The panel is off until the corner button, or the manager that now holds it, switches it on.
    Object& terms = BuildTermsPanel(canvas, manager);
    const Placement corner = At(kTopRight, {-theme::kMargin, -theme::kMargin}, {190, theme::kTouchSize});
    SecondaryButton(canvas, "ShowTerms", "Terms", corner, icons::kContract)
        .onClick.Add(terms, &Object::SetActive, true);
}

} // namespace magpie::content
