/*
 * Keeps one list of coroutines and one of named calls, and runs the entries that are due when
 * `ResumeDue` or `RunDueCalls` is called. A sequence runs until it awaits a `Wait`, which reaches
 * `Suspend` and writes its condition into the job in `executing_`; `IsDue` tests that condition
 * later. Stopping and cancelling only set `ended`. Entries stay in their lists until `Sweep`, so
 * one may stop itself while it runs.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"

namespace magpie {
namespace {

/// Frame times do not add up exactly; without this a wait could run one frame over.
constexpr double kSlack = 1e-5;

} // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const { PerRun<Scheduler>().Suspend(waiting, *this); }

SequenceId Scheduler::Start(Component& owner, Sequence sequence) {
    if (!owner.Owner().ActiveInHierarchy()) {
        Log::Warning("A sequence cannot start on the inactive object {}", owner.Owner().Path());
        return SequenceId::None;
    }
    // Read before the move below, which leaves `sequence.frame_` empty.
    const auto firstPoint = sequence.frame_;
    Job& job = jobs_.emplace_back(Job{SequenceId{++lastId_}, owner, std::move(sequence), firstPoint});
    // Runs up to the first wait before `Start` returns, so the returned id may belong to a
    // sequence that has already ended.
    Resume(job);
    return job.id;
}

void Scheduler::Stop(SequenceId id) {
    for (Job& job : jobs_) job.ended |= job.id == id;
}

void Scheduler::StopAllOf(const Component& owner) {
    for (Job& job : jobs_) job.ended |= job.owner.Get() == &owner;
}

void Scheduler::StopInactive() {
    for (Job& job : jobs_) job.ended |= !job.owner || !job.owner->Owner().ActiveInHierarchy();
}

bool Scheduler::Running(SequenceId id) const {
    return std::ranges::any_of(jobs_, [id](const Job& job) { return job.id == id && !job.ended; });
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, Wait wait) {
    const FrameClock& clock = PerRun<FrameClock>();
    // `waiting` is the innermost coroutine, which may be a sequence that the job's own one awaits.
    // When it finishes, `ReturnToCaller` passes control back up, so one handle per job is enough.
    executing_->resumePoint = waiting;
    executing_->waitKind = wait.kind;
    executing_->wakeTime = (wait.kind == Wait::Kind::RealTime ? clock.real : clock.game) + wait.seconds - kSlack;
    executing_->waitFrame = clock.frame;
    executing_->waitPass = pass_;
}

bool Scheduler::IsDue(const Job& job, Moment moment) const {
    // A job started during a pass is appended to the list that `ResumeDue` is walking. The pass
    // number keeps its first wait from ending in that same walk.
    if (job.ended || job.waitPass == pass_) return false;
    const FrameClock& clock = PerRun<FrameClock>();
    const bool laterFrame = moment == Moment::Update && clock.frame > job.waitFrame;
    switch (job.waitKind) {
    case Wait::Kind::Frame: return laterFrame;
    case Wait::Kind::GameTime: return laterFrame && clock.game >= job.wakeTime;
    case Wait::Kind::RealTime: return laterFrame && clock.real >= job.wakeTime;
    case Wait::Kind::PhysicsStep: return moment == Moment::PhysicsStep;
    case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
    }
    return false;
}

void Scheduler::ResumeDue(Moment moment) {
    ++pass_;
    for (Job& job : jobs_)
        if (!Time::Halted() && IsDue(job, moment)) Resume(job);
}

void Scheduler::Resume(Job& job) {
    // A sequence may start another while it runs, so the outer job is put back for its own next
    // `Suspend`.
    Job* const interrupted = std::exchange(executing_, &job);
    job.resumePoint.resume();
    executing_ = interrupted;
    if (!job.sequence.frame_.done()) return;

    job.ended = true;
    try {
        // Rethrows an exception that escaped the outermost coroutine, so that it is reported with
        // the owner's type and path.
        job.sequence.await_resume();
    } catch (...) {
        Faults::ReportCurrent(
            fmt::format("a sequence of {} on {}", TypeName(typeid(*job.owner)), job.owner->Owner().Path()));
    }
}

void Scheduler::Schedule(Component& owner, std::string name, float delay, std::optional<float> interval,
                         Action action) {
    calls_.push_back({owner, std::move(name), PerRun<FrameClock>().game + delay - kSlack, interval, std::move(action)});
}

void Scheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
    for (Call& call : calls_) call.ended |= call.owner.Get() == &owner && (!name || call.name == *name);
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(
        calls_, [&](const Call& call) { return !call.ended && call.owner.Get() == &owner && call.name == name; });
}

void Scheduler::RunDueCalls() {
    const double now = PerRun<FrameClock>().game;
    auto call = calls_.begin();
    // Calls that an action schedules lie beyond the counted length and wait for the next run.
    for (auto left = calls_.size(); left > 0 && !Time::Halted(); --left, ++call) {
        if (call->ended || !call->owner || call->due > now) continue;
        // Settled before the action runs, so that an action can cancel or reschedule itself. A
        // late repeating call is not run in a burst: due at 1.0 with an interval of 0.5, at time
        // 2.2 it runs once and is next due at 1.5.
        if (call->interval)
            call->due += *call->interval;
        else
            call->ended = true;
        Guarded(call->name.c_str(), call->action);
    }
}

void Scheduler::Sweep() {
    jobs_.remove_if([](const Job& job) { return job.ended || !job.owner; });
    calls_.remove_if([](const Call& call) { return call.ended || !call.owner; });
}

} // namespace magpie
