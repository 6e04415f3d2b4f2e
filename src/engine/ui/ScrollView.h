#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace magpie {

class UiRect;

/// A window on a larger child, moved by dragging or the mouse wheel. It clips what it holds.
class ScrollView final : public PointerHandler {
public:
    /// A child, anchored and pivoted at the top left.
    Ref<UiRect> content;
    bool horizontal = false;

    /// From 0 at the left or top to 1 at the far end: the value of its scroll bar.
    float Value() const { return value_; }
    /// Clamped. May be set before the content is filled.
    void SetValue(float value);
    /// How far the content can move, in canvas units.
    float Range() const;

    bool Drags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnUpdate() override;

    /// Moves on by that many canvas units.
    void ScrollBy(float distance);
    /// The stretch of the content that is in view, as fractions from its start.
    std::pair<float, float> Window() const;

private:
    float value_ = 0;
    float speed_ = 0; ///< Canvas units a second.
    bool held_ = false;
};

/// Shows how much of a scroll view's content is in view, and where. It hides when all of it is.
class ScrollIndicator final : public Graphic {
public:
    Ref<ScrollView> view;

    void Paint(Painter& painter, Vec2 box) const override;
};

} // namespace magpie
