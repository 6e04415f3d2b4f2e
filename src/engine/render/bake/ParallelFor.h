#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace magpie {

/// Calls `work` with each number below `count`, spread over the processor's cores, and waits. It must not throw.
template <class Work>
void ParallelFor(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(run);
    run();
}

} // namespace magpie
