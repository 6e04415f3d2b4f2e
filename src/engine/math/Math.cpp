/*
 * Converts between angles, directions and rotations, and moves values towards targets. Templates
 * at the top carry the work for the scalar and vector versions alike. Inputs without an answer,
 * such as a zero axis or a zero distance, get zero, the target or no rotation instead of a
 * division by zero. Callers deal in degrees; radians appear only around the trigonometry.
 */
#include "engine/math/Math.h"

#include "engine/math/Shapes.h"

namespace magpie {
namespace {

int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    // Converting a number outside the range of `int` is undefined, and `clamp` lets NaN through,
    // hence both guards. `double` holds both limits exactly, while `float` would round the upper
    // one out of range.
    return std::isnan(whole) ? 0 : int(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class V>
V StepTowards(V current, V target, float maxStep) {
    const float distance = glm::length(target - current);
    // The zero test matters for a negative `maxStep`, which moves away from the target and would
    // otherwise divide by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

template <class V>
V Spring(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    // The floor keeps this finite when `smoothTime` is zero.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const V offset = current - target;
    // This is the exact solution for a target at rest, so a long frame cannot make it diverge.
    // From rest, with an offset, `smoothTime` and `deltaTime` of 1, stiffness is 2, drift 2 and
    // decay 0.135, which leaves 3 * 0.135 = 0.41 of the way.
    const V drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : V{0};
}

/// Rounding leaves a level axis a hair below zero, which must not read as a whole turn.
float WrapEuler(float radians) {
    const float degrees = Degrees(radians);
    return std::abs(degrees) < 1e-3f ? 0 : Repeat(degrees, 360);
}

} // namespace

int RoundToInt(float value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(float value) { return Saturate(std::floor(value)); }
int CeilToInt(float value) { return Saturate(std::ceil(value)); }

float Repeat(float value, float length) {
    // Floor makes negative values wrap upwards: -30 with a length of 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to `length` itself, and a zero `length` gives NaN. Both fail
    // the test and become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With a length of 3, the value 4 gives 3 - |4 - 3| = 2, on its way back down.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) { return StepTowards(current, target, maxStep); }
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) { return StepTowards(current, target, maxStep); }
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) { return StepTowards(current, target, maxStep); }

float MoveTowardsAngle(float current, float target, float maxStep) {
    // The result is not wrapped: from 350 towards 10 in a step of 15 gives 365.
    return MoveTowards(current, current + DeltaAngle(current, target), maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

// Needs no unit vectors, and stays accurate near 0 and 180, where an arc cosine loses precision.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }
float YawOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

Quat Euler(Vec3 angles) {
    return glm::angleAxis(Radians(angles.y), kUp) * glm::angleAxis(Radians(angles.x), kRight) *
           glm::angleAxis(Radians(angles.z), kForward);
}

Vec3 EulerOf(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // The horizontal length of the forward axis. It is never negative, so pitch stays within 90
    // degrees of level and steeper input returns as an equal rotation: (120, 0, 0) reads as (60,
    // 180, 180).
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapEuler(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
    if (level < 1e-3f) return {pitch, WrapEuler(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrapEuler(std::atan2(forward.x, forward.z)), WrapEuler(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{0} ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` is zero or lies along `forward`. Looking straight up takes -Z as the new up and
    // straight down takes +Z, just as when tilting from level; otherwise world up serves.
    if (x == Vec3{0}) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? kForward * z.y * -1.f : kUp, z));
    return glm::quat_cast(Mat3{x, glm::cross(z, x), z});
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation. The absolute value picks the shorter
    // turn, from 0 to 180.
    return Degrees(2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    // The limits of an empty box are extreme values whose difference overflows.
    if (Empty()) return {};
    const Vec3 center = transform * Vec4{Center(), 1};
    // Absolute columns add up how far each side reaches along each axis. A quarter turn about Y
    // makes a box of 4 by 1 by 2 one of 2 by 1 by 4.
    const Mat3 reach{glm::abs(Vec3{transform[0]}), glm::abs(Vec3{transform[1]}), glm::abs(Vec3{transform[2]})};
    return Around(center, reach * Size());
}

} // namespace magpie
