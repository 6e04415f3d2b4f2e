#include "content/ads/SplashScene.h"

#include "ads/FirebaseManager.h"
#include "ads/UserConsentManager.h"
#include "content/ads/AdDialogs.h"
#include "content/ads/AdObjects.h"
#include "content/framework/FrameworkObjects.h"
#include "content/ui/Widgets.h"
#include "engine/Core.h"

namespace magpie::content {

using namespace ui;

namespace {

/// Keeps the loading bar up with the start-up, which is nearly always quicker than the bar's own timing.
class StartUpProgress final : public Component {
public:
    Ref<Slider> bar;

    void OnLateUpdate() override {
        constexpr float kSpeed = 5;
        const FirebaseManager& analytics = FirebaseManager::Instance();
        const float reached = !analytics.canCallStartUpScene ? 1 : analytics.isFirebaseOkToUse() ? 0.7f : 0.35f;
        shown_ = std::max(bar->Value(), std::min(reached, shown_ + kSpeed * Time::RealDelta()));
        bar->SetValue(shown_);
    }

private:
    float shown_ = 0;
};

Object& BuildLogo(Object& canvas) {
    Object& logo = Group(canvas, "Logo", At(kCenter, {0, 150}, {900, 320}));
    Icon(logo, icons::kGem, At(kTop, {0, 0}, {84, 84}), theme::kAction);
    Text& title = Title(logo, "MAGPIE", TopBand(92, 170));
    title.fontSize = 156;
    title.shadow = true;
    Text& motto = Heading(logo, "ALL THAT GLITTERS IS YOURS", TopBand(256, 44));
    motto.color = theme::kAction;
    motto.shadow = true;
    return logo;
}

} // namespace

void BuildSplashScene() {
    EnsureFramework();
    BuildAdsForSplash();

    Object& canvas = ScreenCanvas("Splash");
    UserConsentManager& manager = canvas.Add<UserConsentManager>();
    manager.Background = Backdrop(canvas, "Background");
    manager.logo = BuildLogo(canvas);
    HudLabel(canvas, "Loading...", At(kBottom, {0, 124}, {520, 36}));
    manager.loader = ProgressBar(canvas, At(kBottom, {0, 96}, {520, 18}));
    canvas.Add<StartUpProgress>().bar = manager.loader;

    Object& terms = BuildTermsPanel(canvas, manager);
    const Placement corner = At(kTopRight, {-theme::kMargin, -theme::kMargin}, {190, theme::kTouchSize});
    SecondaryButton(canvas, "ShowTerms", "Terms", corner, icons::kContract)
        .onClick.Add(terms, &Object::SetActive, true);
}

} // namespace magpie::content
