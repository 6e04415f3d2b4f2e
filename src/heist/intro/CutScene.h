#pragma once

// Small parts of the cut-scenes: who appears, where the camera looks, and what runs when a shot begins or ends.

#include "engine/core/EventList.h"
#include "heist/Switching.h"

namespace magpie {

class Button;

/// Shows the character that the player chose in the shop, and none of the others.
class SelectCutSceneCharacter : public Component {
public:
    ObjectList character; ///< By character number.

    void OnEnable() override;
};

/// Circles its parent's position about the vertical axis.
class RotateAroundParent : public Component {
public:
    float rotateSpeed = 10; ///< Degrees a second.

    void OnUpdate() override;
};

/// Points `camera` at `target` as the shot ends.
class RotateCharacter : public Component {
public:
    Ref<Object> player, camera, target;

    void OnDisable() override;
};

/// Points `camera` at `target` as the shot begins.
class RotateToFinalPoint : public Component {
public:
    Ref<Object> player, camera, target;

    void OnEnable() override;
};

/// Presses `next` three seconds after it is enabled, for a scene that goes on by itself.
class StartLevelOne : public Component {
public:
    Ref<Button> next;

    void OnEnable() override;
};

/// Runs scene events when its object is enabled, disabled or destroyed.
class OnEnableOnDisable : public Component {
public:
    EventList<> onEnable, onDisable, onDestroy;

    /// Switches `object` off three seconds from now.
    /// Kept without a caller: a cut-scene step that no scene of this game calls.
    void DisableGO(Ref<Object> object);

    void OnEnable() override { onEnable.Invoke(); }
    void OnDisable() override { onDisable.Invoke(); }
    void OnDestroy() override { onDestroy.Invoke(); }
};

} // namespace magpie
