#pragma once

namespace magpie {

/// The points of a frame at which systems work, in order. Component hooks run between them.
enum class Phase {
    Services,   ///< After input is read: outside services deliver their callbacks.
    Pointers,   ///< Touches reach the UI. Then come the starts.
    Physics,    ///< Once for each physics step, after `OnPhysicsStep`. Then come the updates and sequences.
    Navigation, ///< Agents move.
    Tweens,
    Animation, ///< Then come the late updates, `OnGui`, end-of-frame waits and deferred destruction.
    Present,   ///< The frame is final: particles, sound and layout catch up with it.
    Count
};

/// A server that works once a frame on behalf of many components. Reach it through `PerRun<T>()`.
/// Systems keep ticking during a `GameHalt`, with a game-time delta of 0.
class System {
public:
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    virtual void Tick() = 0;

protected:
    explicit System(Phase phase);
    virtual ~System();

private:
    Phase phase_;
};

} // namespace magpie
