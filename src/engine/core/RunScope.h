#pragma once

#include "engine/core/System.h"

namespace magpie {

/// Marks the length of a run. Its end destroys every `PerRun` instance and applies every `ResetEachRun`.
class RunScope {
public:
    RunScope();
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    /// Ticks the systems of one phase, oldest first.
    static void TickSystems(Phase phase);
};

} // namespace magpie
