#pragma once

#include "engine/core/EventList.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"

namespace magpie {

/// A control to tap or hold. Its branch is drawn darker and smaller while pressed, and greyed while not interactable.
/// Scripts know it by its object's name.
class Button : public PointerHandler {
public:
    EventList<> onClick;
    EventList<> onPress;
    EventList<> onRelease; ///< Follows every `onPress`.
    /// Runs before `onClick` and outlasts `onClick.Clear()`: the place for the click sound.
    Action feedback;
    bool interactable = true;
    bool showsPress = true;    ///< Off for an invisible or screen-sized button.
    bool showsDisabled = true; ///< Off for one that has a locked look of its own.
    /// A key that acts as a finger on it. Of the buttons that share a key, the topmost that a touch could reach
    /// answers.
    std::optional<Key> shortcut;

    bool Held() const { return fingers_ > 0; }

    bool Interactable() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

private:
    int fingers_ = 0;
};

/// A button that flips between on and off.
class Toggle final : public Button {
public:
    Ref<Object> onLook;  ///< Active while on.
    Ref<Object> offLook; ///< Active while off.
    EventList<bool> onValueChanged;

    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnClick(const PointerEvent& event) override;

private:
    bool on_ = false;
};

} // namespace magpie
