/*
 * Sets marked-up text as glyphs with pen positions inside a box. The constructor parses the text,
 * cuts it at newlines and shapes each paragraph once, in ems. It then breaks lines at ever smaller
 * sizes until the text fits or may shrink no further, and places the glyphs line by line. Lines
 * point to paragraphs, which view the letters and marks of the RichText, so both must stay alive
 * and unmoved until placing is done.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/RichText.h"

#include <algorithm>
#include <cmath>

namespace magpie {
namespace {

// In ems.
constexpr float kLineHeight = 1.1f;
constexpr float kLineGap = 0.2f;
constexpr float kTitleLineGap = 0.05f;
constexpr float kArabicLineGap = 0.45f;

// Slack for rounding, so that a box exactly as wide as its text does not wrap or shrink it.
constexpr float kTolerance = 0.01f;

bool IsArabic(char32_t c) { return (c >= 0x600 && c <= 0x8FF) || (c >= 0xFB50 && c <= 0xFEFC); }
bool IsLatin(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c < 0x250); }

/// The letters between two line breaks, shaped.
struct Paragraph {
    std::u32string_view letters;
    std::span<const RichText::Mark> marks;
    bool rightToLeft = false;
    std::vector<ShapedGlyph> glyphs = {};
    std::vector<float> reach = {}; ///< The width in ems of all letters before each one, and lastly of all.
};

struct Line {
    const Paragraph* paragraph;
    std::size_t begin, end;

    // With a reach of 0, 0.5, 1.1, 1.4, letters 1 and 2 measure 1.4 - 0.5 = 0.9 ems.
    float Width() const { return paragraph->reach[end] - paragraph->reach[begin]; }
};

struct Lines {
    std::vector<Line> lines;
    float width = 0;
    // Set when a word had to be cut inside, which makes the constructor try a smaller size even
    // though the lines fit.
    bool splitWord = false;
};

Paragraph ShapeParagraph(std::u32string_view letters, std::span<const RichText::Mark> marks, Font font) {
    // The first Arabic or Latin letter sets the direction. Digits, spaces and signs are passed
    // over, and a paragraph without either script runs left to right.
    const auto firstStrong = std::ranges::find_if(letters, [](char32_t c) { return IsArabic(c) || IsLatin(c); });
    Paragraph paragraph{letters, marks, firstStrong != letters.end() && IsArabic(*firstStrong)};
    std::vector<Face> faces;
    // Bold tags change the face of body text alone; other fonts keep theirs.
    for (std::size_t i = 0; i < letters.size(); ++i)
        faces.push_back(Fonts::FaceFor(marks[i].bold && font == Font::Body ? Font::Bold : font, letters[i]));
    paragraph.glyphs = Fonts::Shape(letters, faces, paragraph.rightToLeft);
    paragraph.reach.resize(letters.size() + 1);
    // Each advance goes into the slot after its letter, and the next loop sums them up: 0.5 and
    // 0.6 become 0, 0.5, 1.1. Later letters of a ligature add nothing.
    for (const ShapedGlyph& glyph : paragraph.glyphs) paragraph.reach[glyph.letter + 1] += glyph.advance;
    for (std::size_t i = 1; i < paragraph.reach.size(); ++i) paragraph.reach[i] += paragraph.reach[i - 1];
    return paragraph;
}

std::vector<Paragraph> ShapeParagraphs(const RichText& text, Font font) {
    std::vector<Paragraph> paragraphs;
    const std::u32string_view letters = text.letters;
    // The <= lets an empty text or a final newline yield an empty paragraph, so "a\n" gives two.
    for (std::size_t begin = 0; begin <= letters.size();) {
        const std::size_t length = std::min(letters.find('\n', begin), letters.size()) - begin;
        paragraphs.push_back(
            ShapeParagraph(letters.substr(begin, length), std::span{text.marks}.subspan(begin, length), font));
        begin += length + 1;
    }
    return paragraphs;
}

void BreakParagraph(const Paragraph& paragraph, float widthInEms, Lines& into) {
    const std::u32string_view letters = paragraph.letters;
    std::size_t begin = 0;
    // Runs at least once, so an empty paragraph still takes up a line.
    do {
        std::size_t end = begin, lastBreak = begin;
        // Spaces never overflow, and a line may break before them. It may also break after a
        // hyphen unless a space precedes it, which keeps "-5" whole. The end > begin test accepts
        // the first letter however wide it is, so every pass moves forward.
        for (; end < letters.size(); ++end) {
            if (letters[end] == ' ')
                lastBreak = end;
            else if (end > begin && Line{&paragraph, begin, end + 1}.Width() > widthInEms)
                break;
            else if (letters[end] == '-' && end > begin && letters[end - 1] != ' ')
                lastBreak = end + 1;
        }
        // The width ran out: go back to the last break, or cut the word here if the line has none.
        if (end < letters.size()) {
            if (lastBreak > begin)
                end = lastBreak;
            else
                into.splitWord = true;
        }
        Line line{&paragraph, begin, end};
        while (line.end > begin && letters[line.end - 1] == ' ') --line.end;
        into.lines.push_back(line);
        into.width = std::max(into.width, line.Width());
        // Skips the spaces at the break, so a wrapped line starts with a letter.
        begin = std::min(letters.find_first_not_of(' ', end), letters.size());
    } while (begin < letters.size());
}

Lines BreakLines(const std::vector<Paragraph>& paragraphs, float widthInEms) {
    Lines lines;
    for (const Paragraph& paragraph : paragraphs) BreakParagraph(paragraph, widthInEms, lines);
    return lines;
}

float LeftOf(const Line& line, const TextFormat& format, float size) {
    const float share = float(format.align) / 2;
    return (format.box.x - line.Width() * size) * (line.paragraph->rightToLeft ? 1 - share : share);
}

} // namespace

TextBlock::TextBlock(std::string_view markedUp, const TextFormat& wanted)
    : source(markedUp), format(wanted), size(std::max(wanted.size, 1.f)) {
    const RichText text{markedUp};
    const std::vector<Paragraph> paragraphs = ShapeParagraphs(text, format.font);
    const float latinGap = format.font == Font::Title ? kTitleLineGap : kLineGap;
    // One Arabic letter anywhere widens the step of all lines.
    const float lineStep = kLineHeight + (std::ranges::any_of(text.letters, IsArabic) ? kArabicLineGap : latinGap);

    // A minSize above the wanted size therefore means no shrinking.
    const float smallest = std::clamp(format.minSize, 1.f, size);
    Lines broken;
    Vec2 extent;
    // Goes down by one and ends exactly on the smallest: 24, 23, 22, 21.5 for a minimum of 21.5.
    for (;; size = std::max(smallest, size - 1)) {
        broken = BreakLines(paragraphs, format.wrap ? (format.box.x + kTolerance) / size : INFINITY);
        // Three body lines take 1.1 + 2 * 1.3 = 3.7 ems, or 74 at size 20. There is always a line,
        // so the subtraction cannot wrap round.
        extent = size * Vec2{broken.width, kLineHeight + lineStep * float(broken.lines.size() - 1)};
        // The width gets twice the slack because wrapping has already granted it once.
        overflows = extent.x > format.box.x + 2 * kTolerance || extent.y > format.box.y + kTolerance;
        if ((!overflows && !broken.splitWord) || size <= smallest) break;
    }

    // A box 100 high with text 60 high puts the top at 100, 80 or 60.
    const float top = format.box.y - (format.box.y - extent.y) * float(format.verticalAlign) / 2;
    // Capitals are centred in their line, which looks right on a button whatever the font's own metrics say.
    float baseline = top - size * (kLineHeight + Fonts::CapitalHeight(format.font)) / 2;
    float left = INFINITY, right = -INFINITY;
    for (const Line& line : broken.lines) {
        float x = LeftOf(line, format, size);
        left = std::min(left, x);
        // Glyphs stand in visual order, so filtering them by letter also places right-to-left
        // lines properly and drops trimmed spaces.
        for (const ShapedGlyph& glyph : line.paragraph->glyphs) {
            if (glyph.letter < line.begin || glyph.letter >= line.end) continue;
            glyphs.push_back({glyph.id, Vec2{x, baseline} + size * Vec2{glyph.offsetX, glyph.offsetY},
                              line.paragraph->marks[glyph.letter].color});
            x += size * glyph.advance;
        }
        right = std::max(right, x);
        baseline -= size * lineStep;
    }
    bounds = Rect::Between({left, top - extent.y}, {right, top});
}

const TextBlock& TextBlock::Cached(std::shared_ptr<const TextBlock>& cache, std::string_view markedUp,
                                   const TextFormat& wanted) {
    // A change replaces the pointer and leaves the old block untouched for others that share it.
    if (!cache || cache->source != markedUp || cache->format != wanted)
        cache = std::make_shared<TextBlock>(markedUp, wanted);
    return *cache;
}

} // namespace magpie
