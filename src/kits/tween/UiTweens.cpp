/*
 * Adapts the general tweens to screen elements by choosing what to read and write on each. `Fade`
 * and `Fill` write a field directly, while the moves and `Value` go through the element's getter
 * and setter.
 */
#include "kits/tween/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace magpie::Tweens {

Tween AnchoredMove(UiRect& rect, Vec2 offset, float duration, bool snap) {
    // Rounds only what is written, so the blend itself stays smooth. The end is rounded too: 10.4
    // comes to rest at 10.
    const auto place = [&rect, snap](Vec2 at) { rect.SetOffset(snap ? glm::round(at) : at); };
    return To(rect, std::bind_front(&UiRect::Offset, &rect), place, offset, duration);
}

Tween ScreenMove(UiRect& rect, Vec2 pixels, float duration) {
    return To(rect, std::bind_front(&UiRect::ScreenPosition, &rect), std::bind_front(&UiRect::SetScreenPosition, &rect),
              pixels, duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) { return Field(group, group.alpha, alpha, duration); }

Tween Fill(Image& image, float amount, float duration) { return Field(image, image.fillAmount, amount, duration); }

Tween Value(Slider& slider, float value, float duration) {
    return To(slider, std::bind_front(&Slider::Value, &slider), std::bind_front(&Slider::SetValue, &slider), value,
              duration);
}

Tween Type(Text& label, std::string text, float duration) {
    // Four arguments select the general `Type`, so this does not call itself.
    return Type(label, std::move(text), duration, [&label](const std::string& typed) { label.text = typed; });
}

} // namespace magpie::Tweens
