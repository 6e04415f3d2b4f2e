/*
 * Expands brace placeholders from a map of named members and cuts UTF-8 text to a number of
 * characters. `ToString` walks the pattern from left to right, looks up each name and passes the
 * member's variant to `Formatter` through `std::visit`, so the alternative that is held picks the
 * overload. Text that comes from a member goes straight to the result and is not scanned again, so
 * braces inside a value stay as they are.
 */
#include "framework/helpers/StringExtensionMethods.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace magpie::KavmoorLibrary::Extensions::StringExtensionMethods {
namespace {

// The largest count that `Digits` accepts after the format letter: "D99" passes and "D100" throws.
constexpr unsigned kMostDigits = 99;

/// Writes a member's value in one format.
struct Formatter {
    // A view into the caller's pattern, so a `Formatter` must not outlive that text.
    std::string_view format;
    const FormatProvider& provider;

    std::string operator()(std::monostate) const { throw std::invalid_argument{"The member has no value"}; }
    std::string operator()(const std::string& text) const { return format.empty() ? text : Refuse(); }
    std::string operator()(DateTime date) const {
        // The view ends in the middle of the pattern without a terminating zero, so it is copied
        // before it becomes a C string.
        return format.empty() ? date.Format() : date.Format(std::string{format}.c_str());
    }

    std::string operator()(int number) const {
        if (format.empty()) return std::to_string(number);
        switch (format[0]) {
        case 'D':
        // The width includes the minus sign, so a negative number gets one more place: -5 with
        // "D3" has width 4 and gives "-005".
        case 'd': return fmt::format("{:0{}}", number, Digits(1) + (number < 0));
        // Negative numbers show their two's complement bits, since the value is converted to
        // unsigned first.
        case 'X': return fmt::format("{:0{}X}", unsigned(number), Digits(1));
        case 'x': return fmt::format("{:0{}x}", unsigned(number), Digits(1));
        // F and N work on an int through the overload for doubles, which also refuses the letters
        // that remain.
        default: return (*this)(double(number));
        }
    }

    std::string operator()(double number) const {
        // Infinities and NaN ignore the format, even one that would otherwise be refused.
        if (format.empty() || !std::isfinite(number)) return fmt::format("{}", number);
        const bool grouped = format[0] == 'N' || format[0] == 'n';
        if (!grouped && format[0] != 'F' && format[0] != 'f') return Refuse();
        // The sign is left out here so that the grouping below counts digits only. It returns from
        // the original number, so -0.001 with "F2" gives "-0.00".
        std::string text = fmt::format("{:.{}f}", std::abs(number), Digits(2));
        // Without decimals there is no point, and the end of the text takes its place.
        const std::size_t point = std::min(text.find('.'), text.size());
        if (point < text.size()) text.replace(point, 1, provider.decimalSeparator);
        // Works leftwards from the point, so that an insertion does not shift the places still to
        // come: 1234567 with "N0" takes separators at 4 and then at 1, giving "1,234,567".
        for (std::size_t at = point; grouped && at > 3; at -= 3) text.insert(at - 3, provider.groupSeparator);
        return number < 0 ? "-" + text : text;
    }

    // Needs a format that is not empty. The whole rest after the letter must be a number: "D5"
    // gives 5, while "D5x" and "D-1" throw.
    unsigned Digits(unsigned fallback) const {
        if (format.size() == 1) return fallback;
        unsigned digits = 0;
        const auto [end, error] = std::from_chars(format.begin() + 1, format.end(), digits);
        if (error != std::errc{} || end != format.end() || digits > kMostDigits) Refuse();
        return digits;
    }

    [[noreturn]] std::string Refuse() const {
        throw std::invalid_argument{fmt::format("The format \"{}\" does not suit the member", format)};
    }
};

} // namespace

// Counts only bytes that begin a character and stops at the first one too many, so a character is
// not split: "né1" cut to 2 keeps three bytes. A `maxLength` of zero or less stops at the first
// such byte.
std::string Truncate(std::string_view value, int maxLength) {
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    std::size_t end = 0;
    for (int characters = 0; end < value.size(); ++end)
        if (startsCharacter(value[end]) && ++characters > maxLength) break;
    return std::string{value.substr(0, end)};
}

std::string ToString(const NamedMembers& anObject, std::string_view aFormat, const FormatProvider& formatProvider) {
    std::string result;
    for (;;) {
        const std::size_t open = aFormat.find('{');
        // If no opening brace was found, this search starts at `npos` and fails too, so one test
        // covers both cases.
        const std::size_t close = aFormat.find('}', open);
        if (close == std::string_view::npos) return result.append(aFormat);

        const std::string_view placeholder = aFormat.substr(open + 1, close - open - 1);
        const std::size_t colon = placeholder.find(':');
        // The first colon splits name from format, so a date pattern may hold further colons.
        // "{Name:}" acts like "{Name}".
        const std::string_view format = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
        if (const auto member = anObject.find(placeholder.substr(0, colon)); member != anObject.end())
            result.append(aFormat.substr(0, open))
                .append(std::visit(Formatter{format, formatProvider}, member->second));
        else
            result.append(aFormat.substr(0, close + 1));
        aFormat.remove_prefix(close + 1);
    }
}

} // namespace magpie::KavmoorLibrary::Extensions::StringExtensionMethods
