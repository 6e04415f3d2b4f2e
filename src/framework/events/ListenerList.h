#pragma once

#include "engine/core/Ref.h"

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace magpie {

/// One callback of an event, without its signature.
struct Listener {
    const void* target = nullptr;
    /// Where the target is an object or component: the handle that tells whether it is still there.
    Ref<const Referable> life;
    bool mortal = false;
    std::shared_ptr<const void> method;
    /// Compares two methods. Each type of method has its own, so it also tells the types apart.
    bool (*sameMethod)(const void*, const void*) = nullptr;
    /// The `std::function` that makes the call.
    std::shared_ptr<const void> call;

    bool Lapsed() const { return mortal && !life; }
    bool operator==(const Listener& other) const {
        return target == other.target && sameMethod == other.sameMethod && sameMethod(method.get(), other.method.get());
    }
};

/// A lock-free list of listeners. Each change swaps in a new immutable version, so a reader keeps the one it found.
class ListenerList {
    struct Version;

public:
    /// Pins the current version. It neither allocates nor locks.
    class Reading {
    public:
        explicit Reading(ListenerList& list);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

        std::span<const Listener> Listeners() const;

    private:
        friend class ListenerList;
        ListenerList& list_;
        Version* version_;
    };

    ListenerList() = default;
    ~ListenerList();

    void Add(const Listener& listener);
    /// Removes the last listener that equals this one.
    void Remove(const Listener& listener);
    void Clear();

private:
    void Change(const std::function<void(std::vector<Listener>&)>& edit);
    void Retire(Version* chain);

    std::atomic<Version*> current_ = nullptr;
    std::atomic<Version*> retired_ = nullptr; ///< Replaced versions, freed by the last reader to leave.
    std::atomic<int> readers_ = 0;
};

} // namespace magpie
