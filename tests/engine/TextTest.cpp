/*
 * Checks how marked-up text is parsed and how a block of it is sized, wrapped and shaped. RichText
 * separates the plain characters from their colours, and TextBlock places glyphs from such markup
 * inside a box. The tests read the finished objects directly and need no scene or frames.
 */
#include "engine/text/RichText.h"
#include "engine/text/TextBlock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace magpie {
namespace {

TEST(RichTextTest, KnownTagsVanishAndAllElseStays) {
    // A tag with too few digits or an unknown name stays as text, a stray closing tag vanishes,
    // and a cut-off UTF-8 sequence becomes one replacement character.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"<color=#FF000080>a</color> <b>é€😀</b>", "a é€😀"},
        {"1 < 2 <i>x <color=#12>y", "1 < 2 <i>x <color=#12>y"},
        {"</color>cut\xE2\x82", "cut\uFFFD"},
    };
    for (const auto& [markedUp, plain] : cases) EXPECT_EQ(RichText{markedUp}.Plain(), plain);

    const RichText nested{"<color=#FF0000>a<color=#0000FF>b</color>c</color>d"};
    EXPECT_EQ(nested.marks[1].color, colors::kBlue);
    EXPECT_EQ(nested.marks[2].color, colors::kRed);
    EXPECT_FALSE(nested.marks[3].color);
}

TEST(TextBlockTest, WrapsThenShrinksThenAdmitsThatItOverflows) {
    const auto set = [](Vec2 box) {
        return TextBlock{"Steal the painting unseen", {.size = 30, .minSize = 20, .box = box, .wrap = true}};
    };
    const TextBlock wrapped = set({260, 100}), shrunk = set({300, 34});
    EXPECT_EQ(wrapped.size, 30);
    EXPECT_GT(wrapped.bounds.height, 60);
    EXPECT_LE(wrapped.bounds.width, 260);
    EXPECT_LT(shrunk.size, 30);
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_TRUE(set({100, 34}).overflows);
    EXPECT_TRUE(set({0, 0}).overflows);
}

TEST(TextBlockTest, ArabicJoinsRunsRightToLeftAndBorrowsLatinSigns) {
    const TextBlock block{"<color=#FF0000>ج</color>ار ($5)",
                          {.font = Font::Title, .box = {400, 40}, .align = Align::Left}};
    EXPECT_TRUE(std::ranges::none_of(block.glyphs, [](const auto& glyph) { return glyph.id.index == 0; }));
    const TextBlock::Glyph& first = block.glyphs.back();
    EXPECT_EQ(first.color, colors::kRed);
    // The first letter joins the next one, so its glyph must differ from that of the lone letter.
    EXPECT_NE(first.id.index, Fonts::GlyphFor(Face::ArabicBold, U'ج').index);
    EXPECT_NEAR(block.bounds.Max().x, 400, 0.1f);
}

} // namespace
} // namespace magpie
