/*
 * Dragging and range changes both end in SetValue, which clamps the value, moves the fill and
 * handle to match and reports only a real change.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBox.h"
#include "engine/ui/UiRect.h"

namespace magpie {

void Slider::SetValue(float value) {
    const float before = std::exchange(value_, std::clamp(value, min_, max_));
    const float share = InverseLerp(min_, max_, value_);
    if (fill) fill->fillAmount = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
    // The handle's anchors are fractions of its parent, so that parent is the track to measure the
    // touch against.
    const UiBox track = UiBox::Of(handle ? *handle->Owner().Parent() : Owner());
    SetValue(Lerp(min_, max_, InverseLerp(0, track.size.x, track.ToLocal(event.position).x)));
}

} // namespace magpie
