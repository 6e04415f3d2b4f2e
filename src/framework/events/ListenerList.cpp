/*
 * Keeps listeners in immutable versions behind an atomic pointer. A change copies the current
 * version, edits the copy and swaps it in, and the replaced one joins a retired chain. Changes
 * count as readers too, and the last reader to leave frees that chain.
 */
#include "framework/events/ListenerList.h"

#include <algorithm>
#include <utility>

namespace magpie {

struct ListenerList::Version {
    std::vector<Listener> listeners;
    Version* nextRetired = nullptr;

    static void Free(Version* chain) {
        while (chain) {
            const std::unique_ptr<Version> owned{chain};
            chain = owned->nextRetired;
        }
    }
};

ListenerList::Reading::Reading(ListenerList& list) : list_(list) {
    // Counted before the load: the other way round, the version could be freed between the two
    // steps.
    ++list.readers_;
    version_ = list.current_;
}

ListenerList::Reading::~Reading() {
    // A reader that arrives after the chain is taken cannot reach it, but one that slipped in before may hold it.
    Version* chain = list_.readers_ == 1 ? list_.retired_.exchange(nullptr) : nullptr;
    if (--list_.readers_ == 0)
        Version::Free(chain);
    else
        list_.Retire(chain);
}

std::span<const Listener> ListenerList::Reading::Listeners() const {
    if (!version_) return {};
    return version_->listeners;
}

ListenerList::~ListenerList() {
    Version::Free(current_);
    Version::Free(retired_);
}

void ListenerList::Add(const Listener& listener) {
    Change([&](std::vector<Listener>& listeners) { listeners.push_back(listener); });
}

void ListenerList::Remove(const Listener& listener) {
    Change([&](std::vector<Listener>& listeners) {
        const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
        // base() points one past the match: in A, B, A the search stops at index 2 and base() is
        // 3, so the last A goes.
        if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
    });
}

void ListenerList::Clear() {
    const Reading reading{*this};
    Retire(current_.exchange(nullptr));
}

void ListenerList::Change(const std::function<void(std::vector<Listener>&)>& edit) {
    Reading reading{*this};
    std::unique_ptr<Version> changed;
    do {
        changed = std::make_unique<Version>();
        for (const Listener& listener : reading.Listeners())
            if (!listener.Lapsed()) changed->listeners.push_back(listener);
        // May run more than once: a failed swap loads the newer version into the reading, and the
        // next round edits a copy of that.
        edit(changed->listeners);
        if (changed->listeners.empty()) changed.reset();
    } while (!current_.compare_exchange_strong(reading.version_, changed.get()));
    static_cast<void>(changed.release());
    Retire(reading.version_);
}

void ListenerList::Retire(Version* chain) {
    if (!chain) return;
    Version* last = chain;
    while (last->nextRetired) last = last->nextRetired;
    last->nextRetired = retired_;
    // A failed exchange reloads the head into the chain's tail, so the loop needs no body.
    while (!retired_.compare_exchange_weak(last->nextRetired, chain)) {
    }
}

} // namespace magpie
