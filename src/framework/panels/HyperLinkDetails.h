#pragma once

#include <string>

namespace magpie {

/// A link that a menu text refers to by name.
struct HyperLinkDetails {
    std::string hyperlinkName;
    std::string hyperlinkURL;
};

} // namespace magpie
