#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace magpie {

/// The enabled components of one kind, in the order in which they joined. Each keeps its ticket to leave with.
template <class T>
class Roster {
public:
    std::uint64_t Join(T& member) {
        members_[++lastTicket_] = &member;
        stamp_ = NextStamp();
        return lastTicket_;
    }
    void Leave(std::uint64_t ticket) {
        if (members_.erase(ticket)) stamp_ = NextStamp();
    }
    /// Differs from every earlier reading, of this roster or any other of its kind, once a member has come or gone.
    std::uint64_t Stamp() const { return stamp_; }

    std::vector<T*> Members() const {
        std::vector<T*> members;
        members.reserve(members_.size());
        for (const auto& entry : members_) members.push_back(entry.second);
        return members;
    }

private:
    static std::uint64_t NextStamp() {
        static std::uint64_t last = 0;
        return ++last;
    }

    std::map<std::uint64_t, T*> members_;
    std::uint64_t lastTicket_ = 0;
    std::uint64_t stamp_ = NextStamp();
};

} // namespace magpie
