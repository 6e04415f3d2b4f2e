/*
 * Turns pointer events into state that is polled later. Sticks and buttons enlist themselves in
 * the run's shared `TouchState` when constructed. The look pad sums its drags there and buttons
 * leave the frame number of each press and release, so old entries expire by comparison with the
 * current frame.
 */
#include "kits/touch/TouchControls.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBox.h"
#include "engine/ui/UiRect.h"
#include "kits/touch/TouchState.h"

namespace magpie {
namespace {

/// The share of the radius within which a resting thumb does not count.
constexpr float kDeadZone = 0.08f;

template <class T>
void Enlist(std::vector<Ref<T>>& list, T& control) {
    // Empty references are dropped here, so that the shared list does not gather them over a run.
    std::erase(list, Ref<T>{});
    list.emplace_back(control);
}

} // namespace

Joystick::Joystick() { Enlist(PerRun<TouchState>().joysticks, *this); }

void Joystick::OnUpdate() {
    const Vec2 keys = Normalized(TouchState::KeyAxes());
    joystick = (finger_ || keys != Vec2{0, 0}) && (!reportsUse || reportsUse());
    if (knob) knob->SetOffset((finger_ ? value_ : keys) * radius);
}

void Joystick::OnDisable() {
    // Letting go of the finger here keeps a stick that is disabled in mid-drag from coming back
    // deflected.
    joystick = false;
    finger_.reset();
    value_ = {0, 0};
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    // The first finger owns the stick until it lifts; `OnDrag` ignores others.
    if (!finger_) finger_ = event.id;
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (finger_ != event.id) return;
    const UiBox box = UiBox::Of(Owner());
    const Vec2 pull = (box.ToLocal(event.position) - box.size / 2.f) / radius;
    // With a radius of 70, a finger 35 units right of the centre gives 0.5, one 140 units away is
    // cut to 1, and one within 5.6 units gives 0.
    value_ = Length(pull) < kDeadZone ? Vec2{0, 0} : pull / std::max(Length(pull), 1.f);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (finger_ != event.id) return;
    finger_.reset();
    value_ = {0, 0};
}

void LookPad::OnDrag(const PointerEvent& event) {
    TouchState& state = PerRun<TouchState>();
    // The first drag of a frame starts a new sum; later ones in that frame add to it.
    if (std::exchange(state.lookFrame, Time::FrameCount()) != Time::FrameCount()) state.look = {0, 0};
    state.look += event.delta / Canvas::Scale() * degreesPerUnit;
    onDrag.Invoke();
}

TouchButton::TouchButton(std::string name) : inputName(std::move(name)) { Enlist(PerRun<TouchState>().buttons, *this); }

void TouchButton::OnPointerDown(const PointerEvent& event) {
    PerRun<TouchState>().edges[inputName].pressedFrame = Time::FrameCount();
    Button::OnPointerDown(event);
}

void TouchButton::OnPointerUp(const PointerEvent& event) {
    PerRun<TouchState>().edges[inputName].releasedFrame = Time::FrameCount();
    Button::OnPointerUp(event);
}

} // namespace magpie
