#pragma once

#include "engine/core/EventList.h"

namespace magpie {

class RigidBody;

/// A finish trigger: completes the level when the player or the stolen car enters it.
class OnTriggerEnterAction : public Component {
public:
    bool triggerOnce = false; ///< Set once it has fired.

    void OnTriggerEnter(Collider& other) override;

private:
    void StopCar();
    Sequence Brake(Ref<RigidBody> body);
};

/// Runs scene events when an object with a certain tag enters or leaves its trigger.
class OnTriggerAction : public Component {
public:
    std::string Tag;
    bool triggerOnce = false; ///< While set, entering does nothing. It is for `Action` to set it.
    EventList<> Action;
    EventList<> OnTriggerExitEvent;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Says which levels a finish point belongs to.
class FinishPoint : public Component {
public:
    std::vector<int> gameLevel;
};

/// Completes the level when it is switched off.
class LevelEnd : public Component {
public:
    void OnDisable() override;
};

} // namespace magpie
