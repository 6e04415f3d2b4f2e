/*
 * Answers polls about named axes and buttons by merging keys, pointer, touches and on-screen
 * controls. Movement adds up keys and sticks before limiting them. For buttons any one source is
 * enough: holding is asked of the live controls, while their presses and releases are found by
 * comparing recorded frame numbers with the current one.
 */
#include "kits/touch/TouchInput.h"

#include "engine/ui/Canvas.h"
#include "kits/touch/TouchState.h"

#include <algorithm>

namespace magpie {
namespace {

constexpr float kUnitsPerMouseStep = 10;

// Limits each axis on its own, so W and D together give (1, 1). `Axis` reports that as it is,
// while `Move` shortens it to about 0.71 on each axis.
Vec2 MovementAxes() {
    Vec2 axes = TouchState::KeyAxes();
    for (const auto& joystick : PerRun<TouchState>().joysticks)
        if (joystick) axes += joystick->Value();
    return glm::clamp(axes, -1.f, 1.f);
}

// True only when there are joysticks and none is showing. A scene without any returns false, so
// the keys still work there.
bool JoystickHidden() {
    bool hidden = false;
    for (const auto& joystick : PerRun<TouchState>().joysticks) {
        if (!joystick) continue;
        if (joystick->Enabled() && Canvas::Shows(joystick->Owner())) return false;
        hidden = true;
    }
    return hidden;
}

template <class Predicate>
bool AnyButton(std::string_view name, Predicate holds) {
    return std::ranges::any_of(PerRun<TouchState>().buttons, [&](const Ref<TouchButton>& button) {
        return button && button->inputName == name && holds(*button);
    });
}

/// Asks `state` about the keys that stand for a named button.
bool OnKeys(std::string_view name, bool (*state)(Key)) {
    if (name == "Fire3") return state(Key::MouseRight) || state(Key::MouseMiddle);
    // Any touch button named "Jump" takes Space out of use, even while it is hidden, because the
    // list holds those too.
    return name == "Jump" && state(Key::Space) && !AnyButton(name, [](const TouchButton&) { return true; });
}

// Needs exactly two touches: a third finger ends the hold. For a press or release it is enough
// that one of the two began or lifted.
bool TwoFingers(std::string_view name, bool (*holds)(const Touch&)) {
    return name == "Fire3" && Input::Touches().size() == 2 && std::ranges::any_of(Input::Touches(), holds);
}

// A name that was never pressed has no entry, and an edge that has not happened holds -1, which
// matches no frame.
bool EdgeNow(std::string_view name, std::int64_t TouchState::Edges::*edge) {
    const auto& edges = PerRun<TouchState>().edges;
    const auto found = edges.find(name);
    return found != edges.end() && found->second.*edge == Time::FrameCount();
}

} // namespace

Vec2 TouchState::KeyAxes() {
    // Opposite keys cancel out, as 1 - 1 = 0.
    const auto held = [](Key a, Key b) { return Input::Held(a) || Input::Held(b) ? 1.f : 0.f; };
    return {held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down)};
}

float TouchInput::Axis(std::string_view name) {
    if (name == "Horizontal") return MovementAxes().x;
    if (name == "Vertical") return MovementAxes().y;
    // A pointer that moves 25 canvas units in a frame reads as 2.5.
    const Vec2 pointer = Input::PointerDelta() / (Canvas::Scale() * kUnitsPerMouseStep);
    return name == "Mouse X" ? pointer.x : name == "Mouse Y" ? pointer.y : 0;
}

Vec2 TouchInput::Move() {
    const Vec2 axes = MovementAxes();
    if (axes == Vec2{0, 0} || JoystickHidden()) return {0, 0};
    return axes / std::max(Length(axes), 1.f);
}

Vec2 TouchInput::Look() {
    const TouchState& state = PerRun<TouchState>();
    // Nothing clears the sum when dragging stops, so one from an earlier frame must be ignored
    // here.
    return state.lookFrame == Time::FrameCount() ? state.look : Vec2{0, 0};
}

bool TouchInput::Held(std::string_view name) {
    return (name == "Fire1" && Input::PointerHeld()) || OnKeys(name, Input::Held) ||
           TwoFingers(name, [](const Touch&) { return true; }) ||
           AnyButton(name, [](const TouchButton& button) { return button.Held(); });
}

bool TouchInput::Pressed(std::string_view name) {
    return (name == "Fire1" && Input::PointerPressed()) || OnKeys(name, Input::Pressed) ||
           TwoFingers(name, [](const Touch& touch) { return touch.phase == TouchPhase::Began; }) ||
           EdgeNow(name, &TouchState::Edges::pressedFrame);
}

// With two buttons of one name, lifting one reports a release even while the other is still held.
bool TouchInput::Released(std::string_view name) {
    return (name == "Fire1" && Input::PointerReleased()) || OnKeys(name, Input::Released) ||
           TwoFingers(name, [](const Touch& touch) { return touch.Lifted(); }) ||
           EdgeNow(name, &TouchState::Edges::releasedFrame);
}

} // namespace magpie
