#pragma once

// Rooms with one lockable thing each and a thief standing at it: for trying out the locks and looking at them.

#include "content/locks/Lockables.h"

#include <string>
#include <vector>

namespace magpie::lockables {

/// The bench for one kind of lock. Its scene names are "LockBench" followed by the kind: "LockBenchPin".
void BuildLockBench(LockPlan plan, Toolkit tools = {});

struct BenchScene {
    std::string name;
    LockPlan plan;
    Toolkit tools = {};
};
std::vector<BenchScene> BenchScenes();

} // namespace magpie::lockables
