#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace magpie {

/// Threads that stay, one for each core but this one, for the baking of light and for work that comes in every frame,
/// where starting threads each time would cost more than the work. A software device's own threads wait while a
/// frame's draws are being prepared, so these do not compete with them.
class WorkerPool {
public:
    /// Shared by the whole process; made on first use.
    static WorkerPool& Shared();

    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Calls `work` with each number below `count`, on the pool and on this thread, and waits for all of them.
    /// `work` must not throw. Calls from inside `work` run one after another on the calling thread.
    void For(std::size_t count, const std::function<void(std::size_t)>& work);

private:
    void Serve();
    void Run();

    std::vector<std::jthread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0, next_ = 0, finished_ = 0;
    unsigned round_ = 0;
    bool stopping_ = false;
};

} // namespace magpie
