#pragma once

#include "engine/core/Component.h"
#include "engine/core/System.h"

#include <mutex>
#include <thread>
#include <vector>

namespace magpie {

/// The clock of the stand-in services. It delivers their answers early in a frame, in real time, and also while the
/// game is halted.
class ServiceLoop final : System {
public:
    static ServiceLoop& Current();
    ServiceLoop() : System(Phase::Services) {}

    /// Never sooner than the next frame. Actions that fall due together run in the order given.
    void After(float realSeconds, Action action);
    /// The next frame waits for the worker, so that a run never depends on how fast a thread was.
    void RunOnWorker(Action work);
    void AwaitWorker();
    /// For the worker: runs `action` in that next frame.
    void Post(Action action);

    void Tick() override;

private:
    struct Timer {
        float secondsLeft;
        Action action;
    };

    std::vector<Timer> timers_;
    std::mutex postedMutex_;
    std::vector<Action> posted_;
    std::jthread worker_; ///< Last, so that it is joined before the rest goes.
};

} // namespace magpie
