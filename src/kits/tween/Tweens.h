#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "kits/tween/Tween.h"

#include <vector>

namespace magpie {

class Object;

/// How a shake moves.
struct Shake {
    Vec3 strength{1};      ///< The largest offset on each axis.
    int vibrato = 10;      ///< Swings a second.
    float randomness = 90; ///< Degrees by which a swing may stray from straight back.
    bool fadeOut = true;
};

/// How a punch moves: out by `offset`, then swinging back to rest.
struct Punch {
    Vec3 offset{0.2f};
    int vibrato = 10;     ///< Swings a second.
    float elasticity = 1; ///< How far it swings past the resting value, from 0 to 1.
};

/// Makes and finds tweens. Each has a target, an object or component, and dies with it. Durations are seconds.
/// Those for screen elements are in UiTweens.h.
namespace Tweens {

/// Given the eased progress, which some eases take beyond [0, 1].
using Step = std::function<void(float)>;

/// The general form: `begin` runs once, when the tween starts, and returns what to do on each frame.
Tween Custom(const Referable& target, float duration, std::function<Step()> begin);

/// Any value that can be blended: `get` reads where it starts.
template <class T, class Get, class Set>
Tween To(const Referable& target, Get get, Set set, T end, float duration) {
    return Custom(target, duration, [=]() -> Step {
        return [set, end, start = T(get())](float t) { set(t == 1 ? end : T(start + (end - start) * t)); };
    });
}
/// A field of the target: `Tweens::Field(light, light.intensity, 0.f, 2)`.
template <class T>
Tween Field(const Referable& target, T& field, T end, float duration) {
    return To(
        target, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
}
Tween Number(const Referable& target, float from, float to, float duration, std::function<void(float)> set);
/// Hands `set` more and more of `text`, never splitting a character or a `<tag>`. Linear.
Tween Type(const Referable& target, std::string text, float duration, std::function<void(const std::string&)> set);
Tween DelayedCall(const Referable& target, float delay, Action action);
/// Empty, and linear.
TweenSequence Sequence(const Referable& target);

Tween Move(Object& object, Vec3 position, float duration);
Tween LocalMove(Object& object, Vec3 position, float duration);
Tween Scale(Object& object, Vec3 scale, float duration);
/// To Euler angles, each by the shorter way round.
Tween Rotate(Object& object, Vec3 angles, float duration);
Tween LocalRotate(Object& object, Vec3 angles, float duration);
/// By Euler angles about its own axes; they may exceed a full turn.
Tween Spin(Object& object, Vec3 angles, float duration);

// These work on the local transform, and end where they began.

Tween PunchScale(Object& object, Punch punch, float duration);
Tween ShakePosition(Object& object, Shake shake, float duration);
Tween ShakeRotation(Object& object, Shake shake, float duration);
Tween ShakeScale(Object& object, Shake shake, float duration);
/// A shake of anything: `begin` returns what to do with each offset.
Tween ShakeWith(const Referable& target, Shake shake, float duration, std::function<std::function<void(Vec3)>()> begin);

/// For any component with a `color` field: an image, a text, a sprite, a light.
template <class Colored>
Tween Tint(Colored& target, Color color, float duration) {
    return Field(target, target.color, color, duration);
}
template <class Colored>
Tween Fade(Colored& target, float alpha, float duration) {
    return Field(target, target.color.a, alpha, duration);
}

/// Every live tween of that target or id that is not part of a sequence.
std::vector<Tween> Of(const Referable& target);
std::vector<Tween> WithId(std::string_view id);
void Kill(const Referable& target, bool complete = false);
void Kill(std::string_view id, bool complete = false);

} // namespace Tweens

} // namespace magpie
