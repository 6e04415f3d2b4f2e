#pragma once

#include "economy/EconomyHooks.h"
#include "engine/core/RunState.h"
#include "framework/DevBehaviour.h"
#include "heist/Switching.h"

namespace magpie {

/// The goals of a contract, in the order in which they are revealed. All start hidden.
class StolableItemsList : public Component {
public:
    inline static Ref<StolableItemsList> ins;
    inline static int index = -1;

    ObjectList items;

    void OnCreate() override;

private:
    inline static const ResetEachRun reset{index};
};

namespace DevArchitecture {

/// Reveals the next goal: a numbered level's finish point, or the next entry of the `StolableItemsList`.
class FinishPointActivator : public DevBehaviour, public IFinishPoint {
public:
    inline static Ref<FinishPointActivator> instance;
    inline static int count = 0; ///< The list entry revealed last.

    ObjectList finishPoints; ///< By level number.

    void ActivateFinishPoint() override;

    void OnStart() override;

private:
    inline static const ResetEachRun reset{count};
};

} // namespace DevArchitecture

using DevArchitecture::FinishPointActivator;

} // namespace magpie
