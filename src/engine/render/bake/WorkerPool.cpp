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
        busy_ = threads_.size() + 1;
        ++round_;
    }
    wake_.notify_all();
    Run();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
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
    }
    insideWork = false;
    if (--busy_ == 0) done_.notify_all();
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
