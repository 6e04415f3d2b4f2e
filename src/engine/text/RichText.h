#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace magpie {

/// A text taken apart into letters and what its tags say about each. Anything that is no known tag stays as text,
/// and malformed UTF-8 becomes the replacement character.
struct RichText {
    struct Mark {
        std::optional<Color> color;
        bool bold = false;
    };

    explicit RichText(std::string_view markedUp);

    /// The letters alone, as UTF-8.
    std::string Plain() const;

    std::u32string letters;
    std::vector<Mark> marks; ///< One for each letter.
};

std::string ToUtf8(char32_t letter);

} // namespace magpie
