/*
 * Sets the string through TextBlock and paints the result back to front: plate, shadow, then
 * letters.
 */
#include "engine/ui/Text.h"

#include "engine/text/TextBlock.h"
#include "engine/ui/Painter.h"

namespace magpie {
namespace {

constexpr Vec2 kPlatePadding{16, 8};
constexpr float kPlateCorner = 14;

} // namespace

Vec2 Text::PreferredSize(float width) const {
    // With the font size as its own minimum the text has no room to shrink, so this measures it at
    // full size.
    return TextBlock{text, {font, fontSize, fontSize, {width, 0}, wrap, Align::Left}}.bounds.Size();
}

const TextBlock& Text::Typeset(Vec2 box) const {
    return TextBlock::Cached(block_, text, {font, fontSize, minFontSize, box, wrap, align, verticalAlign});
}

void Text::Paint(Painter& painter, Vec2 box) const {
    if (text.empty()) return;
    const TextBlock& block = Typeset(box);
    if (plate.a > 0)
        painter.RoundedRect(Rect::Between(block.bounds.Min() - kPlatePadding, block.bounds.Max() + kPlatePadding),
                            kPlateCorner, plate.WithAlpha(plate.a * color.a));
    if (shadow) {
        // The drop grows with the letters up to size 40: at 24 it is about 0.96 right and 1.92
        // down, and from 40 on it stays at 1.6 and 3.2.
        const Vec2 drop = Vec2{0.04f, -0.08f} * std::min(block.size, 40.f);
        for (const TextBlock::Glyph& glyph : block.glyphs)
            painter.Glyph(glyph.id, block.size, glyph.pen + drop, colors::kBlack.WithAlpha(0.8f * color.a));
    }
    for (const TextBlock::Glyph& glyph : block.glyphs)
        painter.Glyph(glyph.id, block.size, glyph.pen,
                      glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color);
}

} // namespace magpie
