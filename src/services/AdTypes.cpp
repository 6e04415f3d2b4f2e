/*
 * Looks an ad kind's name up by its number, so the names must keep the enum's order.
 */
#include "services/AdTypes.h"

#include <array>

namespace magpie {

std::string_view NameOf(AdKind kind) {
    static constexpr std::array names{"banner",       "medium-rectangle", "app-open",
                                      "interstitial", "rewarded",         "rewarded-interstitial"};
    return names.at(std::size_t(kind));
}

} // namespace magpie
