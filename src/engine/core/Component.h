#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <functional>
#include <string>
#include <string_view>

namespace magpie {

class Collider;
class Object;
struct Collision;

using Action = std::function<void()>;

/// A call by name, for senders that cannot know their receiver's type, such as animation events.
struct Message {
    std::string_view name;
    float number = 0;
    std::string_view text = {};
};

/// A piece of behaviour or data on an `Object`, which owns it.
///
/// Whoever builds the object sets the public fields; hooks run only afterwards, so a constructor must not touch
/// `Owner()`. An exception that leaves a hook, sequence or scheduled call is logged and counted as a fault.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *owner_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active in the hierarchy.
    bool ActiveAndEnabled() const { return running_; }
    /// Removes this component at the end of the frame, or of the frame `delay` seconds of game time from now.
    /// To remove the whole object, use `Owner().Destroy()`.
    void DestroyComponent(float delay = 0);

    /// Runs `sequence` up to its first wait now, and on from there until it ends, is stopped, or the object is
    /// deactivated or destroyed. Disabling the component does not stop it. On an inactive object nothing runs.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    bool SequenceRunning(SequenceId id) const;

    /// Calls `action` after `delay` seconds of game time, even if the object has been deactivated by then. Calls
    /// of the same name pile up; the name serves to cancel them.
    void Schedule(std::string name, float delay, Action action);
    void ScheduleRepeating(std::string name, float delay, float interval, Action action);
    void CancelScheduled(std::string_view name);
    void CancelAllScheduled();
    bool IsScheduled(std::string_view name) const;

    // The life cycle, in order.

    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After animation.
    virtual void OnLateUpdate() {}
    /// Once a frame after the late updates: the place for immediate-mode labels and buttons.
    virtual void OnGui() {}
    virtual void OnDisable() {}
    /// Only when `OnCreate` ran. `Scenes::TearingDown()` tells an unload or quit from an ordinary destruction.
    virtual void OnDestroy() {}
    /// After `Object::ReportMoves`: the world transform or the layer has changed since the transform was last read.
    /// It comes in the middle of the change, so it may do no more than take note.
    virtual void OnMoved() {}

    // Contacts and messages reach every component of an active object, enabled or not.

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnMessage(const Message& /*message*/) {}

    // The application's state. Losing the focus is `OnAppFocus(false)`, then `OnAppPause(true)`.

    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnLowMemory() {}

private:
    friend class Object;
    friend class World;

    Object* owner_ = nullptr;
    unsigned frameHooks_ = 0; ///< The per-frame hooks that the concrete type overrides.
    unsigned listedIn_ = 0;   ///< The world's per-frame lists that hold this component.
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
};

} // namespace magpie
