/*
 * Finds, shapes and rasterises glyphs with FreeType and Raqm. All faces come from Open, which sets
 * the pixel size on a shared face, so a face keeps its size just until the next Open of it with
 * another. Measuring and shaping use one fixed size without hinting and divide the results into
 * ems, while Rasterise works at the size asked for.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Fault.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <raqm.h>

#include <algorithm>
#include <array>
#include <memory>

namespace magpie {
namespace {

// Indexed by Face, so the order must match that enum.
constexpr std::array<const char*, std::size_t(Face::Count)> kFiles{
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
    "/usr/share/fonts/opentype/font-awesome/FontAwesome.otf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
};

constexpr int kShapingSize = 256;
// FreeType measures in 64ths of a pixel, so an em is 256 * 64 = 16384 units and an advance of 8192
// is half an em.
constexpr float kUnitsPerEm = kShapingSize * 64.f;

/// Owns FreeType and, through it, the faces.
class Library {
public:
    Library() {
        if (FT_Init_FreeType(&library_)) throw FatalError("Cannot start the font library");
    }
    ~Library() { FT_Done_FreeType(library_); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    FT_Face Sized(Face face, int pixelSize) {
        FT_Face& opened = faces_[std::size_t(face)];
        const char* file = kFiles[std::size_t(face)];
        if (!opened && FT_New_Face(library_, file, 0, &opened))
            throw FatalError(std::string("Cannot read the font ") + file);
        // A newly opened face has no size yet, so it passes this test too.
        if (opened->size->metrics.y_ppem != pixelSize) FT_Set_Pixel_Sizes(opened, 0, FT_UInt(pixelSize));
        return opened;
    }

private:
    FT_Library library_ = nullptr;
    std::array<FT_Face, kFiles.size()> faces_{};
};

FT_Face Open(Face face, int pixelSize = kShapingSize) {
    static Library library;
    return library.Sized(face, pixelSize);
}

} // namespace

GlyphId Fonts::GlyphFor(Face face, char32_t letter) { return {face, FT_Get_Char_Index(Open(face), letter)}; }

Face Fonts::FaceFor(Font font, char32_t letter) {
    const bool heavy = font == Font::Bold || font == Font::Title;
    // The cast relies on Font and the first four faces having the same order. A bold Arabic letter
    // tries Bold, Bold again, then ArabicBold.
    for (Face face : {Face(font), heavy ? Face::Bold : Face::Body, heavy ? Face::ArabicBold : Face::Arabic, Face::Icon})
        if (GlyphFor(face, letter).index != 0) return face;
    // No face has the letter, so the body font's missing-glyph shape stands in, at index 0.
    return Face::Body;
}

float Fonts::CapitalHeight(Font font) {
    const FT_Face face = Open(font == Font::Title ? Face::Title : Face::Body);
    FT_Load_Char(face, 'H', FT_LOAD_NO_HINTING);
    return float(face->glyph->metrics.horiBearingY) / kUnitsPerEm;
}

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view letters, std::span<const Face> faces, bool rightToLeft) {
    if (letters.empty()) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper{raqm_create(), raqm_destroy};
    const std::vector<std::uint32_t> codePoints(letters.begin(), letters.end());
    raqm_set_text(shaper.get(), codePoints.data(), codePoints.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    // Faces are set letter by letter because neighbours may come from different fonts. Raqm counts
    // in code points here, so i is also the index into the letters.
    for (std::size_t i = 0; i < faces.size(); ++i) raqm_set_freetype_face_range(shaper.get(), Open(faces[i]), i, 1);
    if (!raqm_layout(shaper.get())) return {};

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> shaped;
    // The cluster is the index of the first letter behind the glyph, so a ligature of letters 3
    // and 4 takes its face from letter 3.
    for (const raqm_glyph_t& glyph : std::span{glyphs, count})
        shaped.push_back({{faces[glyph.cluster], glyph.index},
                          glyph.cluster,
                          float(glyph.x_advance) / kUnitsPerEm,
                          float(glyph.x_offset) / kUnitsPerEm,
                          float(glyph.y_offset) / kUnitsPerEm});
    return shaped;
}

GlyphImage Fonts::Rasterise(GlyphId glyph, int pixelSize) {
    const FT_Face face = Open(glyph.face, pixelSize);
    // Light hinting snaps shapes vertically and leaves widths nearly as they were shaped.
    const FT_Int32 hinting = glyph.face == Face::Icon ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    // A glyph that fails to load becomes an empty image, which Atlas keeps as a blank.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | hinting)) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // bitmap_top counts up from the baseline: 18 with 24 rows gives a bottom of -6.
    GlyphImage image{
        int(bitmap.width), int(bitmap.rows), face->glyph->bitmap_left, face->glyph->bitmap_top - int(bitmap.rows), {}};
    // FreeType stores the top row first, so rows are copied in reverse. Stepping by pitch skips
    // any padding at a row's end.
    for (int row = image.height - 1; row >= 0; --row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, image.width, std::back_inserter(image.coverage));
    return image;
}

} // namespace magpie
