#pragma once

#include <algorithm>
#include <cstdint>

namespace magpie {

/// More than any player earns or owes. A stored balance beyond it, as from an edited file, is brought back to it, so
/// that adding a reward or a price can never run past what an int holds.
inline constexpr int kMostMoney = 1'000'000'000;

/// `balance + amount`, kept within `kMostMoney` either way.
inline int AddMoney(int balance, int amount) {
    return int(std::clamp<std::int64_t>(std::int64_t{balance} + amount, -kMostMoney, kMostMoney));
}

} // namespace magpie
