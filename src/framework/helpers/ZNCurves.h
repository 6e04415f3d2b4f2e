#pragma once

#include "engine/math/Math.h"

/// Interpolation and bias curves. None of the interpolations clamps.
namespace magpie::ZNTools {

/// Remembers the exponent of the last bias, to save a logarithm.
struct BiasLerpContext {
    float lastBias = -1;
    float lastExponent = 0;
};

/// Squeezes a value logarithmically, keeping its sign.
float Lin2Log(float val);
Vec3 Lin2Log(Vec3 vector);

/// Kept without a caller: one of the framework's curves that nothing in this game draws on.
float FastLerp(float from, float to, float t);

// The value at `x` of a curve from (x0, y0) to (x1, y1).

float LinearLerp(float x0, float y0, float x1, float y1, float x);
float LinearLerp(Vec2 from, Vec2 to, float t);
/// Level at both ends.
float CubicLerp(float x0, float y0, float x1, float y1, float x);
float CubicLerp(Vec2 from, Vec2 to, float t);
/// The slopes `a` and `b` at the ends are in units of three times the rise.
float TangentLerp(float x0, float y0, float x1, float y1, float a, float b, float x);
float TangentLerp(Vec2 from, Vec2 to, float a, float b, float t);
float HermiteLerp(float x0, float y0, float x1, float y1, float outTangent, float inTangent, float x);

/// A power curve on [0, 1] that passes through (0.5, `bias`).
/// Kept without a caller: one of the framework's curves that nothing in this game draws on.
float BiasRaw(float x, float bias);
float BiasWithContext(float x, float bias, BiasLerpContext& context);
/// On [-1, 1]. Biases above and below 0.5 give mirror images.
float BiasedLerp(float x, float bias);
float BiasedLerp(float x, float bias, BiasLerpContext& context);

} // namespace magpie::ZNTools
