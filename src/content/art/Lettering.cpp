// The stroke alphabet of shop signs and stencils. Being geometry, it is batched and lit with what it is written on.

#include "content/art/MeshBuilder.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace magpie {
namespace {

// In grid units. An advance is the 4 units of a letter and the gap of 1.8.
constexpr float kRows = 6, kAdvance = 5.8f, kGap = 1.8f, kHalfStroke = 0.5f;

/// Strokes are parted by blanks; each is a run of xy digit pairs on a grid 4 wide and 6 high.
std::string_view StrokesOf(char letter) {
    static const std::map<char, std::string_view> strokes{{'A', "000416364440 0242"},
                                                          {'B', "00063645443303 3342413000"},
                                                          {'C', "4536160501103041"},
                                                          {'D', "00063645413000"},
                                                          {'E', "46060040 0333"},
                                                          {'F', "460600 0333"},
                                                          {'G', "45361605011030414323"},
                                                          {'H', "0006 4046 0343"},
                                                          {'I', "2026 1030 1636"},
                                                          {'J', "4641301001"},
                                                          {'K', "0006 461303 1340"},
                                                          {'L', "060040"},
                                                          {'M', "0006234640"},
                                                          {'N', "00064046"},
                                                          {'O', "100105163645413010"},
                                                          {'P', "00063645443303"},
                                                          {'Q', "100105163645413010 2240"},
                                                          {'R', "00063645443303 2340"},
                                                          {'S', "453616050413334241301001"},
                                                          {'T', "0646 2620"},
                                                          {'U', "060110304146"},
                                                          {'V', "062046"},
                                                          {'W', "0610233046"},
                                                          {'X', "0046 0640"},
                                                          {'Y', "062346 2320"},
                                                          {'Z', "06460040"},
                                                          {'0', "100105163645413010"},
                                                          {'1', "152620 1030"},
                                                          {'2', "05163645440040"},
                                                          {'3', "05163645443323 334241301001"},
                                                          {'4', "30360242"},
                                                          {'5', "460604344341301001"},
                                                          {'6', "36160501103041423303"},
                                                          {'7', "064610"},
                                                          {'8', "13040516364544331302011030414233"},
                                                          {'9', "10304145361605041343"},
                                                          {'$', "451504133342310101 2620"},
                                                          {'&', "40141526353402011020 2042"},
                                                          {'\'', "2625"},
                                                          {'-', "1333"},
                                                          {'.', "2020"},
                                                          {'!', "2622 2020"},
                                                          {'+', "0343 2521"}};
    // Lower case is drawn as capitals. The cast is needed because toupper is undefined for
    // negative values, which a plain char can have.
    const auto found = strokes.find(char(std::toupper(static_cast<unsigned char>(letter))));
    // A character without strokes draws nothing but still takes up its place in the line, which is
    // how a space works.
    return found == strokes.end() ? std::string_view{} : found->second;
}

// Draws one flat six-sided bar, 1 unit thick, that reaches half a unit past both ends.
void Stroke(MeshBuilder& builder, Vec3 from, Vec3 to) {
    // A stroke of no length, like the "2020" of a full stop, has no direction to normalise. It is
    // given one, and becomes a dot 1 unit wide and high.
    const Vec3 along = (from == to ? kRight : Normalized(to - from)) * kHalfStroke;
    // The direction turned by a quarter within the plane of the writing, so the corners go round
    // the same way whichever way the stroke runs.
    const Vec3 across{-along.y, along.x, 0};
    // Pointed ends join into round-looking corners.
    builder.Face({from - along, from - along * 0.5f - across, to + along * 0.5f - across, to + along,
                  to + along * 0.5f + across, from - along * 0.5f + across});
}

} // namespace

MeshBuilder& MeshBuilder::Lettering(Vec3 center, std::string_view text, float height, float maxWidth) {
    // The gap after the last letter does not count: one letter is 4 units wide, two are 9.8.
    const float width = float(text.size()) * kAdvance - kGap;
    // Fits the text into both limits without distorting it. Two letters with a height of 0.6 and a
    // width of at most 0.49 allow scales of 0.1 and 0.05; the smaller wins, and the letters come
    // out 0.3 high. The lower bound of 1 keeps an empty text, whose width is -1.8, from giving a
    // negative scale. The result is held in a variable so that the placement lasts through the
    // loop.
    const auto placed = At(center, {}, Vec3{std::min(height / kRows, maxWidth / std::max(width, 1.f))});
    for (std::size_t letter = 0; letter < text.size(); ++letter) {
        const std::string_view strokes = StrokesOf(text[letter]);
        // Seen from +Z, the line runs towards -X.
        const auto point = [&](std::size_t at) {
            // Centres the line on the origin. A lone L, "060040", goes from (2, 3) down to (2, -3)
            // and across to (-2, -3).
            return Vec3{width / 2 - float(letter) * kAdvance - float(strokes[at] - '0'),
                        float(strokes[at + 1] - '0') - kRows / 2, 0};
        };
        // Joins each point to the one after it, so a run of three points gives two strokes. The
        // bound is written as a sum because size() is unsigned, and subtracting 3 from an empty
        // run would wrap round.
        for (std::size_t at = 0; at + 3 < strokes.size(); at += 2) {
            // The point is the last of its run. The extra step skips the blank: in the T, "0646
            // 2620", it takes the index from 2 to 5, where the upright begins.
            if (strokes[at + 2] == ' ')
                ++at;
            else
                Stroke(*this, point(at), point(at + 2));
        }
    }
    return *this;
}

} // namespace magpie
