/*
 * Forwards a component's requests to the run's `World` and `Scheduler`, which do the work. The
 * component passes itself along as the owner of its sequences and scheduled calls, so that they
 * can be found and cancelled by owner.
 */
#include "engine/core/Component.h"

#include "engine/core/RunState.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace magpie {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation only the flag changes, so a builder can disable a component without setting
    // off any hooks.
    if (created_) PerRun<World>().SyncEnabled(*this);
}

void Component::DestroyComponent(float delay) { PerRun<World>().Doom(*owner_, this, delay); }

SequenceId Component::StartSequence(Sequence sequence) { return PerRun<Scheduler>().Start(*this, std::move(sequence)); }
void Component::StopSequence(SequenceId id) { PerRun<Scheduler>().Stop(id); }
void Component::StopAllSequences() { PerRun<Scheduler>().StopAllOf(*this); }
bool Component::SequenceRunning(SequenceId id) const { return PerRun<Scheduler>().Running(id); }

void Component::Schedule(std::string name, float delay, Action action) {
    // No interval means that the call runs once; `ScheduleRepeating` passes one.
    PerRun<Scheduler>().Schedule(*this, std::move(name), delay, std::nullopt, std::move(action));
}

void Component::ScheduleRepeating(std::string name, float delay, float interval, Action action) {
    PerRun<Scheduler>().Schedule(*this, std::move(name), delay, interval, std::move(action));
}

void Component::CancelScheduled(std::string_view name) { PerRun<Scheduler>().Cancel(*this, name); }
// No name matches all of this component's calls, whatever they are called.
void Component::CancelAllScheduled() { PerRun<Scheduler>().Cancel(*this, std::nullopt); }
bool Component::IsScheduled(std::string_view name) const { return PerRun<Scheduler>().IsScheduled(*this, name); }

} // namespace magpie
