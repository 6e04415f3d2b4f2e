/*
 * Keeps one endless sequence for each interval, which runs the actions listed under it after every
 * wait; removing the last action ends the sequence and drops its entry.
 */
#include "framework/timing/ZNUpdate.h"

namespace magpie::ZNGS {

void ZNUpdate::DoUpdate(SharedAction action, float delay) {
    Entry& entry = updateCoroutines[delay];
    // An entry whose sequence has ended is replaced whole, so its old actions do not come back.
    if (!mono->SequenceRunning(entry.handle)) entry = {.handle = mono->StartSequence(Repeat(delay))};
    entry.actions.push_back(std::move(action));
}

void ZNUpdate::RemoveUpdate(const SharedAction& action, float delay) {
    const auto entry = updateCoroutines.find(delay);
    if (entry == updateCoroutines.end()) return;
    std::erase(entry->second.actions, action);
    if (entry->second.actions.empty()) StopUpdate(delay);
}

void ZNUpdate::StopUpdate(float delay) {
    if (const auto entry = updateCoroutines.extract(delay)) mono->StopSequence(entry.mapped().handle);
}

Sequence ZNUpdate::Repeat(float delay) {
    for (;;) {
        co_await NextPhysicsStep();
        co_await Seconds(delay);
        // A copy, as an action may change the list while it is being walked.
        const std::vector<SharedAction> due = updateCoroutines.at(delay).actions;
        for (const SharedAction& action : due) (*action)();
    }
}

} // namespace magpie::ZNGS
