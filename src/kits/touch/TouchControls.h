#pragma once

#include "engine/core/RunState.h"
#include "engine/ui/Button.h"

namespace magpie {

class UiRect;

/// The movement stick. It is fully deflected at `radius` from the centre of its rectangle.
class Joystick final : public PointerHandler {
public:
    /// True in a frame in which a joystick, or its keys, is in use and its `reportsUse` agrees.
    inline static bool joystick = false;
    inline static const ResetEachRun reset{joystick};

    Joystick();

    Ref<UiRect> knob;
    float radius = 70;                ///< Canvas units.
    std::function<bool()> reportsUse; ///< Empty: always.

    /// At most 1 long.
    Vec2 Value() const { return value_; }

    bool Drags() const override { return true; }
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Vec2 value_{0, 0};
    std::optional<int> finger_;
};

/// An area in which dragging turns the view.
class LookPad final : public PointerHandler {
public:
    float degreesPerUnit = 0.2f; ///< For each canvas unit dragged.
    EventList<> onDrag;

    bool Held() const { return fingers_ > 0; }

    bool Drags() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { ++fingers_; }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { --fingers_; }

private:
    int fingers_ = 0;
};

/// A button that `TouchInput` reports under a name.
class TouchButton final : public Button {
public:
    explicit TouchButton(std::string name);

    std::string inputName;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

} // namespace magpie
