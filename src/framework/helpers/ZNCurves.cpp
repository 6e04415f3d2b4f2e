/*
 * Computes interpolation and bias curves. The `Vec2` overloads unpack their points for the scalar
 * ones, and the cubic and tangent curves both end in `HermiteLerp`. The bias functions meet in
 * `BiasWithContext`, whose only memory is the context passed in by the caller.
 */
#include "framework/helpers/ZNCurves.h"

#include <cmath>

namespace magpie::ZNTools {
namespace {

// Turns ln(bias) into ln(bias) / ln(0.5), the exponent that takes 0.5 to `bias`.
constexpr float kMinusOneOverLn2 = -1.4427f;

} // namespace

float Lin2Log(float val) { return std::copysign(std::log1p(std::abs(val)), val); }

Vec3 Lin2Log(Vec3 vector) { return Normalized(vector) * Lin2Log(Length(vector)); }

float FastLerp(float from, float to, float t) { return (to - from) * t + from; }

// `x0` and `x1` must differ, since their distance is the divisor.
float LinearLerp(float x0, float y0, float x1, float y1, float x) { return (y1 - y0) * (x - x0) / (x1 - x0) + y0; }

float LinearLerp(Vec2 from, Vec2 to, float t) { return LinearLerp(from.x, from.y, to.x, to.y, t); }

float CubicLerp(float x0, float y0, float x1, float y1, float x) { return HermiteLerp(x0, y0, x1, y1, 0, 0, x); }

float CubicLerp(Vec2 from, Vec2 to, float t) { return CubicLerp(from.x, from.y, to.x, to.y, t); }

float TangentLerp(float x0, float y0, float x1, float y1, float a, float b, float x) {
    const float unit = 3 * (y1 - y0);
    // With `a` and `b` at 1/3 both tangents equal the rise, and the curve becomes a straight line.
    return HermiteLerp(x0, y0, x1, y1, unit * a, unit * b, x);
}

float TangentLerp(Vec2 from, Vec2 to, float a, float b, float t) {
    return TangentLerp(from.x, from.y, to.x, to.y, a, b, t);
}

// The tangents are changes in y over the whole interval, not per unit of x, because the curve is
// evaluated on `s`, which runs from 0 to 1.
float HermiteLerp(float x0, float y0, float x1, float y1, float outTangent, float inTangent, float x) {
    const float s = (x - x0) / (x1 - x0);
    const float s2 = s * s;
    const float s3 = s2 * s;
    return y0 * (2 * s3 - 3 * s2 + 1) + y1 * (3 * s2 - 2 * s3) + outTangent * (s3 - 2 * s2 + s) + inTangent * (s3 - s2);
}

float BiasRaw(float x, float bias) {
    BiasLerpContext context;
    return BiasWithContext(x, bias, context);
}

float BiasWithContext(float x, float bias, BiasLerpContext& context) {
    if (x <= 0 || x >= 1) return Clamp01(x);
    if (bias <= 0 || bias >= 1) return Clamp01(bias);
    if (bias == 0.5f) return x;
    // Biases that get here lie between 0 and 1, so the initial -1 forces a first computation. A
    // bias of 0.25 gives an exponent of about 2, and 0.5 then maps to 0.25.
    if (bias != context.lastBias) context = {bias, std::log(bias) * kMinusOneOverLn2};
    return std::pow(x, context.lastExponent);
}

float BiasedLerp(float x, float bias) {
    BiasLerpContext context;
    return BiasedLerp(x, bias, context);
}

float BiasedLerp(float x, float bias, BiasLerpContext& context) {
    const float size = std::abs(x);
    // Above 0.5 the curve is the lower one turned about the centre, and the context then holds `1
    // - bias`: 0.5 with bias 0.75 gives 1 - 0.25 = 0.75.
    const float curved =
        bias <= 0.5f ? BiasWithContext(size, bias, context) : 1 - BiasWithContext(1 - size, 1 - bias, context);
    return std::copysign(curved, x);
}

} // namespace magpie::ZNTools
