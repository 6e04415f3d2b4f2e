#pragma once

#include "engine/text/TextStyle.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace magpie {

/// A font file. The first four are the fonts that a text can ask for.
enum class Face { Body, Bold, Title, Icon, Arabic, ArabicBold, Count };

struct GlyphId {
    Face face = Face::Body;
    unsigned index = 0;
};

/// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    GlyphId id;
    std::size_t letter = 0; ///< The index of the first letter that it stands for.
    float advance = 0;
    float offsetX = 0, offsetY = 0;
};

/// Coverage from 0 to 255, bottom row first. `left` and `bottom` are pixels from the pen.
struct GlyphImage {
    int width = 0, height = 0;
    int left = 0, bottom = 0;
    std::vector<std::uint8_t> coverage;
};

/// The installed fonts, each opened on first use. A missing file throws `FatalError`.
namespace Fonts {
/// The face that draws `letter` in that font.
Face FaceFor(Font font, char32_t letter);
GlyphId GlyphFor(Face face, char32_t letter);
/// In ems.
float CapitalHeight(Font font);
/// The glyphs of one paragraph, from left to right. `faces` has an entry for each letter.
std::vector<ShapedGlyph> Shape(std::u32string_view letters, std::span<const Face> faces, bool rightToLeft);
GlyphImage Rasterise(GlyphId glyph, int pixelSize);
} // namespace Fonts

} // namespace magpie
