/*
 * Maps progress to a share of the change through small curve functions. `Eased` settles the ends
 * itself, then picks a family and, where needed, turns its "in" form round with `Out` or `InOut`.
 */
#include "engine/animation/Ease.h"

#include "engine/math/Math.h"

#include <cmath>

namespace magpie {
namespace {

// Each family is given by its "in" form; the other two follow from it.
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}
float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / 0.3f); }

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies meet at 0.5: `Quad` gives 0.125 at t = 0.25 and 0.875 at t = 0.75.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// A drop and three rebounds, each half as long as the one before.
float Bounce(float t) {
    // The drop takes 1 unit and the rebounds 1, 0.5 and 0.25, which makes 2.75. At t = 0.8, x is
    // 2.2, in the second rebound: start 2, reach 0.25, result 1 - 0.0625 + 0.0025 = 0.94.
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    float start = 1, reach = 0.5f;
    while (x > start + 2 * reach && reach > 0.2f) {
        start += 2 * reach;
        reach /= 2;
    }
    return 1 - reach * reach + Quad(x - start - reach);
}

} // namespace

float Eased(Ease ease, float t) {
    // The elastic formula only comes close to its end values, so the exact 0 and 1 come from here.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

} // namespace magpie
