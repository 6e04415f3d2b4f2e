#include "ads/hooks/RectangleHooks.h"
#include "content/framework/Popups.h"
#include "content/ui/Widgets.h"
#include "engine/core/Random.h"
#include "framework/panels/Loader.h"
#include "framework/scenes/SceneHooks.h"
#include "framework/scenes/SceneLoader.h"
#include "kits/tween/TweenAnimation.h"
#include "kits/tween/Tweens.h"
#include "menus/languages/FixedTexts.h"

namespace magpie::popups {
namespace {

/// About as long as the overlay stays up.
constexpr float kBarSeconds = 4.5f;

Image& Shape(Object& parent, const char* name, const Placement& at, Color color, Sprite sprite = {}) {
    return UiRect::Create(parent, name, at).Owner().Add<Image>(color, std::move(sprite));
}

void AddStars(Object& sky, Rng& random) {
    for (int star = 0; star < 70; ++star) {
        const Vec2 place{random.Value(), random.Range(0.42f, 1.f)};
        const float size = random.Range(2.f, 4.5f);
        Shape(sky, "Star", ui::At(place, {}, Vec2{size}), theme::kText.WithAlpha(random.Range(0.2f, 0.8f)),
              Sprite::Rounded(Sprite::kRound));
    }
}

/// A row of towers, wide enough for the widest screen.
void AddSkyline(Object& sky, Rng& random, Color color, float tallest, float litShare) {
    constexpr Vec2 kWindow{8, 12};
    constexpr Vec2 kWindowPitch{20, 28};
    for (float x = -860; x < 860;) {
        const Vec2 size{random.Range(70.f, 130.f), tallest * random.Range(0.55f, 1.f)};
        Object& tower = Shape(sky, "Tower", ui::At(ui::kBottom, {x + size.x / 2, 0}, size), color).Owner();
        for (float down = 16; down < size.y - theme::kBannerStrip; down += kWindowPitch.y)
            for (float across = 12; across < size.x - kWindowPitch.x; across += kWindowPitch.x)
                if (random.Chance(litShare))
                    Shape(tower, "Window", ui::At(ui::kTopLeft, {across, -down}, kWindow),
                          theme::kAction.WithAlpha(0.7f));
        x += size.x - 2;
    }
}

/// The thief, in silhouette against the full moon.
void AddMoon(Object& sky) {
    constexpr Color kMoonlight = Color::Hex(0xF4EBCB);
    const Sprite disc = Sprite::Rounded(Sprite::kRound);
    Object& moon = ui::Group(sky, "Moon", ui::At(ui::kCenter, {0, 160}, Vec2{210}));
    for (const float spread : {54.f, 34.f, 16.f})
        Shape(moon, "Halo", ui::Fill(-spread), kMoonlight.WithAlpha(0.05f), disc);
    Shape(moon, "Disc", ui::Fill(), kMoonlight, disc);
    ui::Icon(moon, icons::kThief, ui::Fill(36), theme::kPanel);
}

/// Once the scene is in, the bar runs to its end at once rather than creep on while the overlay lingers.
class FinishWhenLoaded final : public Component {
public:
    Ref<Loader> loader;

    void OnCreate() override { SceneLoader::OnSceneEndLoadEvent.AddListener(*this, &FinishWhenLoaded::Finish); }

private:
    void Finish() {
        if (!Owner().ActiveInHierarchy()) return;
        Tweens::Kill(*loader->loadingBar);
        loader->EnableLoading();
    }
};

} // namespace

Object& LoadingOverlay(Object& canvas) {
    Object& overlay = ui::Backdrop(canvas, "Loading");
    overlay.Add<Canvas>(theme::order::kLoading);
    Rng random{7};
    AddStars(overlay, random);
    AddSkyline(overlay, random, Color::Hex(0x18213F), 250, 0);
    AddSkyline(overlay, random, Color::Hex(0x080B17), 190, 0.22f);
    AddMoon(overlay);

    // In the stored language, written afresh each time the overlay shows.
    overlay.Add<ConvertText>().loadingtext = ui::Title(overlay, "Loading", ui::At(ui::kCenter, {0, -28}, {480, 60}));
    Slider& bar = ui::ProgressBar(overlay, ui::At(ui::kCenter, {0, -80}, {480, 18}));
    overlay.Add<TweenAnimation>()
        .Define([&bar](Object&) {
            return Tweens::Number(bar, 0, 1, kBarSeconds, [&bar](float value) { bar.SetValue(value); }).SetRealTime();
        })
        .playOnEnable = true;
    Loader& loader = overlay.Add<Loader>();
    loader.loadingBar = bar;
    overlay.Add<FinishWhenLoaded>().loader = loader;

    // The medium rectangle of the loading screen. It goes after a while of its own, so each showing wakes it anew.
    Object& rectangle = overlay.AddChild("Rectangle");
    rectangle.Add<LoadingAd>();
    overlay.Add<DevTriggers>().OnEnableEvent.Add(rectangle, &Object::SetActive, true);
    return overlay;
}

} // namespace magpie::popups
