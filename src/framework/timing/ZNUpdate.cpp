#include "framework/timing/ZNUpdate.h"

namespace magpie::ZNGS {

void ZNUpdate::DoUpdate(SharedAction action, float delay) {
    Entry& entry = updateCoroutines_[delay];
    if (!mono_->SequenceRunning(entry.handle)) entry = {.handle = mono_->StartSequence(Repeat(delay))};
    entry.actions.push_back(std::move(action));
}

void ZNUpdate::RemoveUpdate(const SharedAction& action, float delay) {
    const auto entry = updateCoroutines_.find(delay);
    if (entry == updateCoroutines_.end()) return;
    std::erase(entry->second.actions, action);
    if (entry->second.actions.empty()) StopUpdate(delay);
}

void ZNUpdate::StopUpdate(float delay) {
    if (const auto entry = updateCoroutines_.extract(delay)) mono_->StopSequence(entry.mapped().handle);
}

Sequence ZNUpdate::Repeat(float delay) {
    for (;;) {
        co_await NextPhysicsStep();
        co_await Seconds(delay);
        const std::vector<SharedAction> due = updateCoroutines_.at(delay).actions;
        for (const SharedAction& action : due) (*action)();
    }
}

} // namespace magpie::ZNGS
