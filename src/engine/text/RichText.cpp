/*
 * Splits marked-up UTF-8 into letters with a parallel list of marks, and turns letters back into
 * UTF-8. The constructor first offers the front of the text to OpenTags, which swallows a known
 * tag and changes its state. Otherwise one letter is decoded and stored with the state of that
 * moment.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>

namespace magpie {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length: 0xE2 is 11100010, so three bytes, and the
    // mask 0x7F >> 3 keeps the low bits, 2.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte with no lead before it.
    if (length == 1 || length > 4) return kReplacement;
    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so 0xC3 followed by A gives a replacement and then
        // A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter <= 0x10FFFF ? letter : kReplacement;
}

std::optional<Color> ParseColor(std::string_view value) {
    // Named colours are lightened to stay readable on dark panels.
    static constexpr std::pair<std::string_view, std::uint32_t> kNamed[]{
        {"red", 0xFF6B6F},    {"green", 0x3DD68C}, {"blue", 0x5AB0FF},  {"yellow", 0xFFD84A},
        {"orange", 0xFFB627}, {"white", 0xFFFFFF}, {"black", 0x000000}, {"grey", 0x9AA6C4}};
    if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& [name, rgb] : kNamed)
        if (value == name) return Color::Hex(rgb);

    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    std::uint32_t number = 0;
    const char* end = value.data() + value.size();
    // Parsing stops at the first character that is no hex digit, so #12G456 ends early and is
    // refused.
    if (std::from_chars(value.data() + 1, end, number, 16).ptr != end) return {};
    // Nine characters carry alpha last: #FF000080 is red at 128 / 255.
    return value.size() == 7 ? Color::Hex(number) : Color::Hex(number >> 8, float(number & 255) / 255);
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Takes a known tag off the front of `text`, if one stands there.
    bool Take(std::string_view& text) {
        if (text.front() != '<') return false;
        const std::size_t close = text.find('>');
        // Nothing is consumed on failure, so the caller reads the bracket as a plain letter.
        if (close == text.npos || !Apply(text.substr(1, close - 1))) return false;
        text.remove_prefix(close + 1);
        return true;
    }

    RichText::Mark Mark() const { return {colors_.empty() ? std::optional<Color>{} : colors_.back(), bold_}; }

private:
    // Colours nest, and closing one brings back the one outside it. Bold is a plain flag, so one
    // closing tag ends it however often it was opened. A stray closing tag is swallowed without
    // effect.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "b" || tag == "/b") {
            bold_ = tag == "b";
        } else if (tag == "/color") {
            if (!colors_.empty()) colors_.pop_back();
        } else if (const auto color = tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt) {
            colors_.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    std::vector<Color> colors_;
    bool bold_ = false;
};

} // namespace

RichText::RichText(std::string_view markedUp) {
    OpenTags tags;
    while (!markedUp.empty()) {
        if (tags.Take(markedUp)) continue;
        const char32_t letter = TakeLetter(markedUp);
        // Dropped without a mark, so a Windows line ending counts as one newline.
        if (letter == '\r') continue;
        letters += letter == '\t' ? U' ' : letter;
        marks.push_back(tags.Mark());
    }
}

std::string RichText::Plain() const {
    std::string plain;
    for (char32_t letter : letters) plain += ToUtf8(letter);
    return plain;
}

std::string ToUtf8(char32_t letter) {
    if (letter < 0x80) return {char(letter)};
    const int trailing = letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
    // The cast keeps the low byte, with its length bits set by the shift. U+20AC has two trailing
    // bytes: 0xE0 | 2 gives 0xE2, then follow 0x82 and 0xAC.
    std::string bytes{char(0xFF80 >> trailing | letter >> 6 * trailing)};
    for (int i = trailing - 1; i >= 0; --i) bytes += char(0x80 | (letter >> 6 * i & 0x3F));
    return bytes;
}

} // namespace magpie
