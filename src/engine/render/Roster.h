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
        return lastTicket_;
    }
    void Leave(std::uint64_t ticket) { members_.erase(ticket); }

    std::vector<T*> Members() const {
        std::vector<T*> members;
        members.reserve(members_.size());
        for (const auto& entry : members_) members.push_back(entry.second);
        return members;
    }

private:
    std::map<std::uint64_t, T*> members_;
    std::uint64_t lastTicket_ = 0;
};

} // namespace magpie
