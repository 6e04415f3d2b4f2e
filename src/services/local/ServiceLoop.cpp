/*
 * Collects callbacks from timers, the main thread and one worker, and runs them in Tick().
 */
#include "services/local/ServiceLoop.h"

#include "engine/Core.h"

namespace magpie {

ServiceLoop& ServiceLoop::Current() { return PerRun<ServiceLoop>(); }

void ServiceLoop::After(float realSeconds, Action action) { timers_.push_back({realSeconds, std::move(action)}); }

// One worker at a time: a second call blocks until the first is done. It must not be called from
// the worker, which would then join itself.
void ServiceLoop::RunOnWorker(Action work) {
    AwaitWorker();
    worker_ = std::jthread{[this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            // An exception leaving a thread would end the program, so it is rethrown on the main
            // thread.
            Post([error = std::current_exception()] { std::rethrow_exception(error); });
        }
    }};
}

void ServiceLoop::AwaitWorker() {
    if (worker_.joinable()) worker_.join();
}

void ServiceLoop::Post(Action action) {
    const std::scoped_lock lock{postedMutex_};
    posted_.push_back(std::move(action));
}

void ServiceLoop::Tick() {
    AwaitWorker();
    // Needs no lock, as the worker has been joined. Callbacks may add actions while `due` runs;
    // those wait for the next frame.
    std::vector<Action> due = std::exchange(posted_, {});
    for (Timer& timer : timers_) {
        timer.secondsLeft -= Time::RealDelta();
        if (timer.secondsLeft <= 0) due.push_back(std::move(timer.action));
    }
    std::erase_if(timers_, [](const Timer& timer) { return timer.secondsLeft <= 0; });
    for (const Action& action : due) Guarded("a service's callback", action);
}

} // namespace magpie
