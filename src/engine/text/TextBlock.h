#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/text/Fonts.h"

#include <memory>
#include <optional>
#include <string>

namespace magpie {

/// How to set a text, in any one unit of length.
struct TextFormat {
    Font font = Font::Body;
    float size = 24;
    float minSize = 24; ///< What it may shrink to.
    Vec2 box{0, 0};
    bool wrap = false;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    bool operator==(const TextFormat&) const = default;
};

/// A text shaped, broken into lines and placed in its box. Positions count from the box's bottom-left corner.
struct TextBlock {
    struct Glyph {
        GlyphId id;
        Vec2 pen;
        std::optional<Color> color;
    };

    TextBlock(std::string_view markedUp, const TextFormat& wanted);
    /// The block in `cache`, which is set again first if it was made from something else.
    static const TextBlock& Cached(std::shared_ptr<const TextBlock>& cache, std::string_view markedUp,
                                   const TextFormat& wanted);

    std::string source;
    TextFormat format;
    std::vector<Glyph> glyphs;
    float size = 0; ///< After shrinking.
    Rect bounds;
    bool overflows = false;
};

} // namespace magpie
