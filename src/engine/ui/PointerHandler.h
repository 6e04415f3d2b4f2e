#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace magpie {

struct PointerEvent {
    int id = 0;
    Vec2 position; ///< Screen pixels, as are the other two.
    Vec2 delta;    ///< Since the last frame.
    Vec2 pressPosition;
};

/// A component that answers to touches in its object's rectangle. Each finger belongs to the topmost object that
/// it came down on, until it lifts. The calls arrive before the frame's updates, also while the game is halted.
class PointerHandler : public Component {
public:
    /// False: it still stops touches, but hears none.
    virtual bool Interactable() const { return true; }
    /// Whether it wants `OnDrag`. If not, a finger that moves off is handed to the nearest ancestor that does.
    virtual bool Drags() const { return false; }

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown`: when the finger lifts or is handed on, or the handler is switched off.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the finger lifted inside the rectangle.
    virtual void OnClick(const PointerEvent& /*event*/) {}
};

/// Which touches belong to the UI.
namespace Pointers {
/// Whether a finger put down there would meet a control or a blocking graphic.
bool OverUi(Vec2 screenPosition);
/// Whether that touch came down on UI. It holds up to and including the frame in which it lifts.
bool TouchOnUi(int touchId);
} // namespace Pointers

} // namespace magpie
