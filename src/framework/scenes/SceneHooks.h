#pragma once

#include "engine/core/EventList.h"
#include "engine/math/Math.h"
#include "framework/DevBehaviour.h"

namespace magpie {

namespace ZNGS {
/// Invokes scene events when it starts, is enabled and is disabled. Being unloaded with the scene does not count.
class OnEvent : public Component {
public:
    EventList<> start, onEnable, onDisable;

    void OnStart() override { start.Invoke(); }
    void OnEnable() override { onEnable.Invoke(); }
    void OnDisable() override;
};
} // namespace ZNGS

/// Invokes scene events when it is enabled and disabled. Being unloaded with the scene does not count.
class DevTriggers : public DevBehaviour {
public:
    EventList<> OnEnableEvent, OnDisableEvent;

    void OnEnable() override { OnEnableEvent.Invoke(); }
    void OnDisable() override;
};

/// Spins its object.
class DevRotateObject : public Component {
public:
    Vec3 rotationSpeed{}; ///< Degrees a second of game time, about the object's own axes.

    void OnUpdate() override;
};

} // namespace magpie
