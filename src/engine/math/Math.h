#pragma once

// Space is left-handed with Y up and Z forward, in metres. Every angle is in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace magpie {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Blends from `a` to `b`; `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, clamped to [0, 1].
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

/// Rounds to the nearest whole number, halves to even. Saturates instead of overflowing.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// Bounces `value` between 0 and `length`.
float PingPong(float value, float length);
/// The shortest turn from one heading to another, in (-180, 180].
float DeltaAngle(float from, float to);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
float MoveTowardsAngle(float current, float target, float maxStep);

/// A critically damped spring that reaches `target` in about `smoothTime`. `velocity` is its state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
/// The unit vector along `v`, or zero when `v` has no direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// `v` with its height dropped.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// The unsigned angle between two directions.
float Angle(Vec3 a, Vec3 b);
/// The heading of a direction: 0 along +Z, 90 along +X.
float YawOf(Vec3 direction);

/// A rotation from Euler angles, applied Z, then X, then Y.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// The Euler angles of a rotation, each in [0, 360).
Vec3 EulerOf(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +Z to `forward`. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float Angle(Quat a, Quat b);
/// Blends along the shorter arc; `t` is clamped to [0, 1].
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3{1});

} // namespace magpie
