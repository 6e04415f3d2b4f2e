#pragma once

// The links from which a street mission is chained: each switches the next step on.

#include "heist/Switching.h"

namespace magpie {

class Button;

/// When switched off, switches the next points on and the HUD markers off.
class ActiveNextPoint : public Component {
public:
    ObjectList nextPoints;

    void OnDisable() override;
};

/// Switches the HUD markers along with itself.
class EnableAndDisableHud : public Component {
public:
    bool ShowHudOnEnable = false;
    bool ShowHudOnDisable = false;

    void OnEnable() override;
    void OnDisable() override;
};

/// When switched off, switches the finish point on.
class EnableFinalPoint : public Component {
public:
    Ref<Object> finishPoint;

    void OnDisable() override;
};

/// A stop with a group of civilians, which leads on to the next or to the finish.
class EnableNextPoint : public Component {
public:
    Ref<Object> civilians;
    ObjectList NextPoint;
    Ref<Object> displayPointInHUD;
    bool isFinishPointEnable = false;
    bool isNextPointEnable = false;

    /// Kept without a caller: a step of the mission points that no level of this game calls.
    void EnablingNextPoint();

    void OnEnable() override;
};

/// Shows an object while the player is in its trigger.
class HideObject : public Component {
public:
    Ref<Object> obj;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Scenes may place these; they have no effect.

class ActivateNextAtmPoint : public Component {};
class butoo : public Component {};

class ButtonListner : public Component {
public:
    Ref<Button> myButton;

    void actionToMaterial() {}

    void OnStart() override;
};

} // namespace magpie
