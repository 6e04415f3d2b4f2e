#pragma once

#include "engine/core/Component.h"

#include <algorithm>
#include <vector>

namespace magpie {

/// Calls that a scene wires to something that happens: a button press, a lock opening. They run in the order
/// added. Changes made during `Invoke` count from the next one.
template <class... Args>
class EventList {
public:
    using Call = std::function<void(Args...)>;

    void Add(Call call) { entries_.push_back({std::move(call), nullptr, false}); }
    /// A call that lapses when `target` (an object or component) is destroyed.
    void Add(const Referable& target, Call call) { entries_.push_back({std::move(call), target, true}); }
    /// `list.Add(door, &Door::Open)`, or with fixed arguments `list.Add(menu, &Menu::LoadMode, 1)`.
    template <class T, class Method, class... Bound>
    requires std::is_member_function_pointer_v<Method>
    void Add(T& target, Method method, Bound... bound) {
        Add(target, Call{[&target, method, bound...](Args... args) { (target.*method)(bound..., args...); }});
    }

    /// Removes every call that was added with `target`.
    void Remove(const Referable& target) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.target.Get() == &target; });
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(Args... args) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.Lapsed(); });
        for (const Entry& entry : std::vector<Entry>(entries_))
            if (!entry.Lapsed()) entry.call(args...);
    }

private:
    struct Entry {
        Call call;
        Ref<const Referable> target;
        bool hasTarget;

        bool Lapsed() const { return hasTarget && !target; }
    };

    std::vector<Entry> entries_;
};

} // namespace magpie
