/*
 * Packs white images, whose alpha is their coverage, into a square page along shelves that stack
 * up from row 0. Glyph and Shape look a key up and make the image on a miss; Insert then finds it
 * a cell and stores its stamp. A full page is replaced and all stamps are forgotten, which ends
 * the life of references given out before.
 */
#include "engine/text/Atlas.h"

#include <algorithm>

namespace magpie {
namespace {
constexpr int kPageSize = 1024;
} // namespace

Atlas::Atlas(bool mipmaps) : mipmaps_(mipmaps) { BeginPage(); }

void Atlas::BeginPage() {
    // Blank texels are white too, or filtering would darken the edges of letters.
    const auto clear = [](Bitmap& bitmap) { std::ranges::fill(bitmap.pixels, Pixel{255, 255, 255, 0}); };
    page_ = Texture::Create(IVec2{kPageSize}, clear, {.repeat = false, .mipmaps = mipmaps_});
    stamps_.clear();
    cursor_ = {0, 0};
    shelfHeight_ = 0;
}

const Atlas::Stamp& Atlas::Glyph(GlyphId glyph, int pixelSize) {
    // Adding one to the face keeps glyph keys at 2^48 or above, clear of those for shapes. Body,
    // size 24, index 5 gives 1 << 48 | 24 << 32 | 5.
    const auto key = (std::uint64_t(glyph.face) + 1) << 48 | std::uint64_t(pixelSize) << 32 | glyph.index;
    const auto found = stamps_.find(key);
    return found != stamps_.end() ? found->second : Insert(key, Fonts::Rasterise(glyph, pixelSize));
}

const Atlas::Stamp& Atlas::Shape(std::uint64_t key, const std::function<GlyphImage()>& draw) {
    const auto found = stamps_.find(key);
    return found != stamps_.end() ? found->second : Insert(key, draw());
}

const Atlas::Stamp& Atlas::Insert(std::uint64_t key, const GlyphImage& image) {
    const int margin = mipmaps_ ? 4 : 2;
    const IVec2 size{image.width, image.height};
    const IVec2 cell = size + 2 * margin;
    // Blank and oversized images get an empty stamp, remembered so that they are not made again on
    // this page.
    if (image.coverage.empty() || cell.x > kPageSize || cell.y > kPageSize) return stamps_[key];

    // Moves up by the full shelf's height and zeroes that height for the new shelf.
    if (cursor_.x + cell.x > kPageSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    // This must come before the corner is taken, as a new page resets the cursor.
    if (cursor_.y + cell.y > kPageSize) BeginPage();
    const IVec2 corner = cursor_ + margin;
    cursor_.x += cell.x;
    shelfHeight_ = std::max(shelfHeight_, cell.y);

    Bitmap& bitmap = page_->Edit(corner.y, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            bitmap.At(corner.x + x, corner.y + y).a = image.coverage[std::size_t(y * size.x + x)];

    // One blank texel all round keeps the edges smooth when the image does not land on whole pixels.
    const Vec2 from{image.left, image.bottom};
    return stamps_[key] = {
               page_, Rect::Between(Vec2{corner - 1} / float(kPageSize), Vec2{corner + size + 1} / float(kPageSize)),
               Rect::Between(from - 1.f, from + Vec2{size} + 1.f)};
}

} // namespace magpie
