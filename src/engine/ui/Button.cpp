/*
 * Turns pointer calls into button events, and clicks into toggle flips. Counting fingers merges
 * overlapping touches into one press, from the first down to the last up, so each down needs its
 * up.
 */
#include "engine/ui/Button.h"

#include "engine/core/Object.h"

namespace magpie {

void Button::OnPointerDown(const PointerEvent&) {
    if (++fingers_ == 1) onPress.Invoke();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (--fingers_ == 0) onRelease.Invoke();
}

void Button::OnClick(const PointerEvent&) {
    if (feedback) feedback();
    onClick.Invoke();
}

void Toggle::SetOnWithoutNotify(bool on) {
    on_ = on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

void Toggle::SetOn(bool on) {
    const bool changed = on != on_;
    SetOnWithoutNotify(on);
    if (changed) onValueChanged.Invoke(on);
}

void Toggle::OnClick(const PointerEvent& event) {
    // Flipping first makes onValueChanged run before the feedback and onClick.
    SetOn(!on_);
    Button::OnClick(event);
}

} // namespace magpie
