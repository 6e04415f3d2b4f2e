#pragma once

#include "engine/core/Component.h"

#include <list>
#include <optional>

namespace magpie {

/// Runs the timed sequences and scheduled calls of all components, each kind in the order they were started.
class Scheduler {
public:
    enum class Moment { Update, PhysicsStep, EndOfFrame };

    SequenceId Start(Component& owner, Sequence sequence);
    void Stop(SequenceId id);
    void StopAllOf(const Component& owner);
    /// Stops the sequences whose object is no longer active.
    void StopInactive();
    bool Running(SequenceId id) const;
    /// Records what the sequence now executing waits for.
    void Suspend(std::coroutine_handle<> waiting, Wait wait);
    void ResumeDue(Moment moment);

    void Schedule(Component& owner, std::string name, float delay, std::optional<float> interval, Action action);
    /// Without a name, all calls of `owner`.
    void Cancel(const Component& owner, std::optional<std::string_view> name);
    bool IsScheduled(const Component& owner, std::string_view name) const;
    void RunDueCalls();

    /// Frees what has ended. No sequence or call may be executing.
    void Sweep();

private:
    struct Job {
        SequenceId id;
        Ref<Component> owner;
        Sequence sequence;
        std::coroutine_handle<> resumePoint;
        Wait::Kind waitKind = Wait::Kind::Frame;
        double wakeTime = 0;
        std::int64_t waitFrame = 0;
        std::uint64_t waitPass = 0;
        bool ended = false;
    };

    struct Call {
        Ref<Component> owner;
        std::string name;
        double due;
        std::optional<float> interval;
        Action action;
        bool ended = false;
    };

    bool IsDue(const Job& job, Moment moment) const;
    void Resume(Job& job);

    // Lists, because running one entry may add others.
    std::list<Job> jobs_;
    std::list<Call> calls_;
    Job* executing_ = nullptr;
    std::uint64_t lastId_ = 0;
    std::uint64_t pass_ = 0; ///< Counts `ResumeDue`, so that a wait made during one is left for the next.
};

} // namespace magpie
