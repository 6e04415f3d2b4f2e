#pragma once

// Small helpers for putting scenes together.

#include "heist/Switching.h"

namespace magpie {

class Canvas;
class Text;

/// Removes its object after a while.
class SelfDestroy : public Component {
public:
    float m_time = 1;

    void OnStart() override { Owner().Destroy(m_time); }
};

/// While enabled, lifts a canvas over the others and takes the look pad away.
class CanvasSortOrder : public Component {
public:
    Ref<Canvas> UiCanvas;
    int canvasOrder = 0; ///< The order to go back to.
    Ref<Object> touchpad;

    void OnEnable() override;
    void OnDisable() override;
};

/// When enabled, swaps each of one list of objects for its counterpart in another.
class Level_Manager : public Component {
public:
    ObjectList DisableObjects, EnableObjects;

    void OnEnable() override;
};

/// Lists the objects of one level.
class LevelObjects : public Component {
public:
    int level = 0;
    ObjectList objects;
};

/// Writes the level's number into its text.
class Updtae_Levelno : public Component {
public:
    void OnStart() override;
};

/// Logs a press on its collider.
class MeshButton : public Component {
public:
    void OnUpdate() override;
};

/// Shows one of four weighted elements, drawn at random.
class ProbabilityCalculator : public Component {
public:
    Ref<Text> probabilityNumber;

    void CalculateProbability();
};

// Scenes may place these; they have no effect.

class CollisionEvents : public Component {};
class CarControllerRCC : public Component {};
class DummyScriptForCamera : public Component {};

class LookAtPlayer : public Component {
public:
    Ref<Object> fpsPlayer;
};

} // namespace magpie
