#pragma once

namespace magpie {

/// Letters that a font lacks come from the body font, then from the Arabic and icon fonts.
enum class Font { Body, Bold, Title, Icon };

/// `Left` is the side on which a line starts: right-to-left paragraphs mirror it.
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

} // namespace magpie
