#pragma once

#include "engine/core/EventList.h"
#include "engine/ui/PointerHandler.h"

namespace magpie {

class Image;
class UiRect;

/// A value between two limits, shown from left to right. One that is not interactable is a progress or health bar.
class Slider final : public PointerHandler {
public:
    bool interactable = true;
    Ref<Image> fill;    ///< Its fill amount follows the value.
    Ref<UiRect> handle; ///< Its anchors follow the value.
    EventList<float> onValueChanged;

    float Value() const { return value_; }
    /// Clamped to the range, which is 0 to 1 at first.
    void SetValue(float value);
    void SetRange(float min, float max);

    bool Interactable() const override { return interactable; }
    bool Drags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float value_ = 0, min_ = 0, max_ = 1;
};

} // namespace magpie
