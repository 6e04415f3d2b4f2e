#include "content/menus/MenuParts.h"

#include "content/framework/Popups.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "kits/tween/Tweens.h"
#include "menus/languages/FixedTexts.h"

namespace magpie::content::menu {
namespace {

using Painter = std::function<Color(Vec2 uv)>;

Sprite Flag(Painter paint) {
    constexpr IVec2 kSize{96, 64};
    return Sprite(Texture::FromFunction(kSize, std::move(paint)));
}

Color Bands(float at, std::initializer_list<Color> colors) {
    const int count = int(colors.size());
    return std::data(colors)[std::clamp(int(at * float(count)), 0, count - 1)];
}

// Our own plain designs: three bands, a cross or a field with a stripe. They name a language, not a country.
const Color kRed = Color::Hex(0xC8313E), kWhite = Color::Hex(0xF4F4F4), kBlue = Color::Hex(0x24408E),
            kYellow = Color::Hex(0xF2C230), kBlack = Color::Hex(0x202020), kGreen = Color::Hex(0x1E7A46);

} // namespace

void BuildNightBackdrop() {
    world::Place{"street"}.Build();
    Object& eye = Object::Create("Camera", {-18, 3.2f, -2});
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    eye.LookAt({0, 4, 2});
    Tweens::Move(eye, {-6, 3.2f, -2}, 60).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

std::array<Sprite, 6> Flags() {
    return {
        Flag([](Vec2 uv) {
            const bool cross = std::abs(uv.x - 0.5f) < 0.09f || std::abs(uv.y - 0.5f) < 0.13f;
            const bool rim = std::abs(uv.x - 0.5f) < 0.15f || std::abs(uv.y - 0.5f) < 0.22f;
            return cross ? kRed : rim ? kWhite : kBlue;
        }),
        Flag([](Vec2 uv) { return std::abs(uv.y - 0.5f) < 0.25f ? kYellow : kRed; }),
        Flag([](Vec2 uv) { return uv.y > 0.5f ? kRed : kWhite; }),
        Flag([](Vec2 uv) {
            return Bands(1 - uv.y, {kBlack, kRed, kYellow});
        }),
        Flag([](Vec2 uv) {
            return Bands(uv.x, {kBlue, kWhite, kRed});
        }),
        Flag([](Vec2 uv) { return std::abs(uv.y - 0.3f) < 0.06f ? kWhite : kGreen; }),
    };
}

Object& LoadingScreen(Object& canvas) {
    Object& overlay = popups::LoadingOverlay(canvas);
    TranslateLoading(overlay);
    overlay.SetActive(false);
    return overlay;
}

void TranslateLoading(Object& overlay) {
    overlay.Add<ConvertText>().loadingtext = overlay.GetInChildren<Text>(Search::IncludeInactive);
}

Button& BigButton(Object& parent, std::string name, std::string text, char32_t icon, bool primary) {
    const Placement at = ui::Sized(0, 0);
    return primary ? ui::PrimaryButton(parent, std::move(name), std::move(text), at, icon)
                   : ui::SecondaryButton(parent, std::move(name), std::move(text), at, icon);
}

} // namespace magpie::content::menu
