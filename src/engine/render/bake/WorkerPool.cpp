#include "engine/render/bake/WorkerPool.h"

#include <algorithm>

namespace magpie {
namespace {

thread_local bool insideWork = false;

} // namespace

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(std::max(1u, std::thread::hardware_concurrency()) - 1);
    return pool;
}

WorkerPool::WorkerPool(std::size_t threads) {
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    threads_.clear();
}

void WorkerPool::For(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count < 2 || threads_.empty() || insideWork) {
        for (std::size_t i = 0; i < count; ++i) work(i);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        count_ = count;
        next_ = 0;
        finished_ = 0;
        ++round_;
    }
    // Waking a thread costs a system call, and one that finds nothing left to do only adds to that.
    for (std::size_t i = 0; i < std::min(count - 1, threads_.size()); ++i) wake_.notify_one();
    Run();
    // The work is done once each piece is: a thread that wakes late finds nothing left and leaves `work` alone.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_ == count; });
    work_ = nullptr;
}

void WorkerPool::Run() {
    insideWork = true;
    std::unique_lock lock(mutex_);
    while (next_ < count_) {
        const std::size_t i = next_++;
        lock.unlock();
        (*work_)(i);
        lock.lock();
        if (++finished_ == count_) done_.notify_all();
    }
    insideWork = false;
}

void WorkerPool::Serve() {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) return;
            seen = round_;
        }
        Run();
    }
}

} // namespace magpie
