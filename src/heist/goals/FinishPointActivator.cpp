/*
 * Reveals the next goal and points a HUD marker at it. A numbered level picks its finish point by
 * level number; other modes step through the scene's list, which `StolableItemsList` hides and
 * registers on creation.
 */
#include "heist/goals/FinishPointActivator.h"

#include "engine/core/Log.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/SelectedMode.h"
#include "kits/markers/HudMarkers.h"

namespace magpie {
namespace {

void Reveal(const Ref<Object>& goal, int marker) {
    Switch(goal, true);
    HudMarkers::Point(marker, goal);
}

} // namespace

void StolableItemsList::OnCreate() {
    Switch(items, false);
    ins = this;
}

void FinishPointActivator::OnStart() {
    count = StolableItemsList::index;
    instance = this;
}

void FinishPointActivator::ActivateFinishPoint() {
    if (PlayingNumberedLevel()) {
        Log::Info("*** ActivateFinishPoint *** {}", DevGameConstants::levelNumber);
        Reveal(EntryAt(finishPoints, DevGameConstants::levelNumber), HeistMarker::kFinish);
    } else if (StolableItemsList::ins) {
        const ObjectList& goals = StolableItemsList::ins->items;
        // Stops at the last goal: with three goals the count goes 0, 1, 2 and stays at 2, so
        // further calls reveal the last one again.
        if (count + 1 < std::ssize(goals)) ++count;
        Reveal(EntryAt(goals, count), HeistMarker::kItem);
    }
}

} // namespace magpie
