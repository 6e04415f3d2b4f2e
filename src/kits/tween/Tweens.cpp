/*
 * Builds tweens out of closures, enters them in the run's `TweenSystem`, and finds them again by
 * target or id. `DelayedCall` and `Sequence` call `Make` directly; the other factories reach it
 * through `Custom`. A `begin` closure reads the starting value when the tween starts, not when it
 * is made, and returns the step that writes the value for a given progress. Punches and shakes fix
 * their path of offsets when they are made, but read the resting value only in `begin`.
 */
#include "kits/tween/Tweens.h"

#include "engine/animation/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "kits/tween/TweenState.h"

#include <algorithm>

namespace magpie::Tweens {
namespace {

using OffsetSetter = std::function<void(Vec3)>;

/// Shakes draw from a stream of their own, so that they never change the play.
struct ShakeRandomness {
    // The seed is fixed, so shakes made in the same order draw the same numbers.
    Rng rng{7};
};

// The system's list and the caller share the state. A negative duration becomes 0.
std::shared_ptr<TweenState> Make(const Referable& target, float duration) {
    auto state = PerRun<TweenSystem>().tweens.emplace_back(std::make_shared<TweenState>());
    state->target = target;
    state->duration = std::max(duration, 0.f);
    return state;
}

// Copies the handles out, so a caller can kill what it gets without walking the live list. Parts
// of a sequence are left out.
template <class Predicate>
std::vector<Tween> Matching(Predicate matches) {
    std::vector<Tween> found;
    for (const auto& state : PerRun<TweenSystem>().tweens)
        if (state->Alive() && !state->nested && matches(*state)) found.emplace_back(state);
    return found;
}

// The bound getter and setter hold a plain pointer to `object`. It must therefore be the target
// too, whose loss ends the tween.
Tween Vector(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 end, float duration) {
    return To(object, std::bind_front(get, &object), std::bind_front(set, &object), end, duration);
}

Tween Angles(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 end, float duration) {
    return Custom(object, duration, [=, &object]() -> Step {
        const Vec3 start = (object.*get)();
        // From 350 to 10 degrees the turn is +20, so the last step writes 370, the same angle as
        // 10.
        const Vec3 turn{DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z)};
        return [=, &object](float t) { (object.*set)(start + turn * t); };
    });
}

// `rest` is read when this is called, and each offset is added to that same value. Offsets never
// pile up, and a zero offset restores the start.
OffsetSetter PositionOffset(Object& object) {
    return [&object, rest = object.LocalPosition()](Vec3 offset) { object.SetLocalPosition(rest + offset); };
}

OffsetSetter RotationOffset(Object& object) {
    // Multiplying on the right turns the object about its own axes as they stood at rest.
    return [&object, rest = object.LocalRotation()](Vec3 offset) { object.SetLocalRotation(rest * Euler(offset)); };
}

OffsetSetter ScaleOffset(Object& object) {
    return [&object, rest = object.LocalScale()](Vec3 offset) { object.SetLocalScale(rest + offset); };
}

/// Goes from rest through `swing(i, left)` and back to rest; `left` falls from 1 as the swings go by.
template <class Swing>
Tween Swinging(const Referable& target, int vibrato, float duration, std::function<OffsetSetter()> begin, Swing swing) {
    // At least 2, so that there is one swing between the ends and `count - 1` below is never 0.
    const int count = std::max(2, int(float(vibrato) * duration));
    std::vector<Curve<Vec3>::Key> keys{{0, Vec3{0}}};
    // With 10 swings a second for 0.5 seconds, `count` is 5: swings at 0.2, 0.4, 0.6 and 0.8, with
    // `left` at 1, 0.75, 0.5 and 0.25. `swing` is called here and not kept, so callers may capture
    // locals by reference.
    for (int i = 0; i + 1 < count; ++i)
        keys.push_back({float(i + 1) / float(count), swing(i, 1 - float(i) / float(count - 1))});
    keys.push_back({1, Vec3{0}});
    const Curve<Vec3> path(std::move(keys), Interpolation::Smooth);
    // The keys already hold the timing; the default ease would bend it.
    return Custom(target, duration, [=]() -> Step { return [path, set = begin()](float t) { set(path.Evaluate(t)); }; })
        .SetEase(Ease::Linear);
}

Tween Punching(Object& object, OffsetSetter (*begin)(Object&), Punch punch, float duration) {
    // An offset of 0.2 with elasticity 1 and five intervals gives 0.2, -0.15, 0.1, -0.05. With
    // elasticity 0 the odd swings stop at rest. `std::ref` keeps `bind_front` from copying the
    // object.
    return Swinging(object, punch.vibrato, duration, std::bind_front(begin, std::ref(object)),
                    [&](int i, float left) { return punch.offset * left * (i % 2 ? -Clamp01(punch.elasticity) : 1); });
}

Tween Shaking(Object& object, OffsetSetter (*begin)(Object&), Shake shake, float duration) {
    return ShakeWith(object, shake, duration, std::bind_front(begin, std::ref(object)));
}

/// The byte lengths at which `text` may be cut, each showing one more character than the one before.
std::vector<std::size_t> TypingStops(const std::string& text) {
    std::vector<std::size_t> stops{0};
    for (std::size_t i = 0; i < text.size();) {
        // A tag adds no stop of its own, so it appears together with the next character. A '<'
        // with no '>' after it is typed like any other character.
        if (const std::size_t close = text[i] == '<' ? text.find('>', i) : text.npos; close != text.npos) {
            i = close + 1;
            continue;
        }
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves past them.
        do ++i;
        while (i < text.size() && (text[i] & 0xC0) == 0x80);
        stops.push_back(i);
    }
    // Closing tags come with the last character: "Hi<b>x</b>" has the stops 0, 1, 2 and 10. Text
    // made only of tags keeps a single stop and shows whole at once.
    stops.back() = text.size();
    return stops;
}

} // namespace

Tween Custom(const Referable& target, float duration, std::function<Step()> begin) {
    const auto state = Make(target, duration);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween Number(const Referable& target, float from, float to, float duration, std::function<void(float)> set) {
    return To(
        target, [from] { return from; }, std::move(set), to, duration);
}

Tween Type(const Referable& target, std::string text, float duration, std::function<void(const std::string&)> set) {
    const auto stops = TypingStops(text);
    const float last = float(stops.size() - 1);
    // The fraction is dropped, so 2.9 shows two characters. The clamp keeps the index in range if
    // the caller sets an ease that overshoots.
    const auto show = [=](float typed) { set(text.substr(0, stops[std::size_t(std::clamp(typed, 0.f, last))])); };
    return Number(target, 0, last, duration, show).SetEase(Ease::Linear);
}

Tween DelayedCall(const Referable& target, float delay, Action action) {
    // The wait is the tween's duration; there is no `begin`, and completion makes the call.
    return Tween(Make(target, delay)).OnComplete(std::move(action));
}

TweenSequence Sequence(const Referable& target) {
    const TweenSequence sequence(Make(target, 0));
    sequence.SetEase(Ease::Linear);
    return sequence;
}

Tween Move(Object& object, Vec3 position, float duration) {
    return Vector(object, &Object::Position, &Object::SetPosition, position, duration);
}

Tween LocalMove(Object& object, Vec3 position, float duration) {
    return Vector(object, &Object::LocalPosition, &Object::SetLocalPosition, position, duration);
}

Tween Scale(Object& object, Vec3 scale, float duration) {
    return Vector(object, &Object::LocalScale, &Object::SetLocalScale, scale, duration);
}

Tween Rotate(Object& object, Vec3 angles, float duration) {
    return Angles(object, &Object::EulerAngles, &Object::SetEulerAngles, angles, duration);
}

Tween LocalRotate(Object& object, Vec3 angles, float duration) {
    return Angles(object, &Object::LocalEuler, &Object::SetLocalEuler, angles, duration);
}

Tween Spin(Object& object, Vec3 angles, float duration) {
    return Custom(object, duration, [&object, angles]() -> Step {
        // The angles are scaled before they become a rotation, so 720 degrees really makes two
        // turns: half way through it stands at 360.
        return [angles, turn = RotationOffset(object)](float t) { turn(angles * t); };
    });
}

Tween PunchScale(Object& object, Punch punch, float duration) { return Punching(object, ScaleOffset, punch, duration); }
Tween ShakePosition(Object& object, Shake shake, float duration) {
    return Shaking(object, PositionOffset, shake, duration);
}
Tween ShakeRotation(Object& object, Shake shake, float duration) {
    return Shaking(object, RotationOffset, shake, duration);
}
Tween ShakeScale(Object& object, Shake shake, float duration) { return Shaking(object, ScaleOffset, shake, duration); }

Tween ShakeWith(const Referable& target, Shake shake, float duration, std::function<OffsetSetter()> begin) {
    Rng& rng = PerRun<ShakeRandomness>().rng;
    const auto side = [&] { return rng.Chance(0.5f) ? 1.f : -1.f; };
    // A random corner of a cube: no component is 0, so the vector can be normalized.
    Vec3 direction = Normalized(Vec3{side(), side(), side()});
    return Swinging(target, shake.vibrato, duration, std::move(begin), [&](int, float left) {
        const Vec3 axis = rng.OnUnitSphere();
        // Each swing heads back against the last one, turned by up to `randomness` degrees about a
        // random axis. With 0 it stays on one line.
        direction = AngleAxis(rng.Range(-shake.randomness, shake.randomness), axis) * -direction;
        const Vec3 size = glm::abs(direction);
        // Dividing by the largest component brings that axis to its full strength: (0.8, 0.6, 0)
        // becomes (1, 0.75, 0). A unit vector's largest component is at least 0.57, so this never
        // divides by 0.
        return direction / std::max({size.x, size.y, size.z}) * shake.strength * (shake.fadeOut ? left : 1);
    });
}

std::vector<Tween> Of(const Referable& target) {
    // Compares identity, so tweens on an object's components are not found through the object.
    return Matching([&](const TweenState& tween) { return tween.target.Get() == &target; });
}

std::vector<Tween> WithId(std::string_view id) {
    return Matching([&](const TweenState& tween) { return tween.id == id; });
}

void Kill(const Referable& target, bool complete) {
    for (const Tween& tween : Of(target)) tween.Kill(complete);
}

void Kill(std::string_view id, bool complete) {
    for (const Tween& tween : WithId(id)) tween.Kill(complete);
}

} // namespace magpie::Tweens
