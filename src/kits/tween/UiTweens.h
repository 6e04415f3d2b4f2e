#pragma once

#include "kits/tween/Tweens.h"

namespace magpie {

class CanvasGroup;
class Image;
class Slider;
class Text;
class UiRect;

// Tweens of screen elements. Scales, rotations, punches, shakes and colours are the general ones.
namespace Tweens {

/// To an offset from its anchors. `snap` keeps it on whole units.
Tween AnchoredMove(UiRect& rect, Vec2 offset, float duration, bool snap = false);
/// Carries its pivot to a place on the screen.
Tween ScreenMove(UiRect& rect, Vec2 pixels, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fill(Image& image, float amount, float duration);
Tween Value(Slider& slider, float value, float duration);
Tween Type(Text& label, std::string text, float duration);

} // namespace Tweens

} // namespace magpie
