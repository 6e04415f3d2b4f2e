#pragma once

#include "engine/device/DateTime.h"

#include <map>
#include <string>
#include <variant>

namespace magpie::KavmoorLibrary::Extensions::StringExtensionMethods {

/// The first `maxLength` characters of UTF-8 text.
std::string Truncate(std::string_view value, int maxLength);

/// A member's value. The first alternative is one that is absent.
using MemberValue = std::variant<std::monostate, int, double, std::string, DateTime>;
/// What an object shows to `ToString`.
using NamedMembers = std::map<std::string, MemberValue, std::less<>>;

/// How a culture writes numbers.
struct FormatProvider {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

/// Replaces each "{Name}" or "{Name:format}" by that member, and leaves unknown names as they stand.
///
/// A number's format is a letter and an optional count of digits: D (padded), X (hexadecimal), F (fixed) or N (fixed
/// and grouped). A date's is a `DateTime::Format` pattern. An absent value, or a format that does not suit it, throws.
std::string ToString(const NamedMembers& anObject, std::string_view aFormat, const FormatProvider& formatProvider = {});

/// For a class that lists its members with `NamedMembers Members() const`.
template <class T>
requires requires(const T& object) { object.Members(); }
std::string ToString(const T& anObject, std::string_view aFormat, const FormatProvider& formatProvider = {}) {
    return ToString(anObject.Members(), aFormat, formatProvider);
}

} // namespace magpie::KavmoorLibrary::Extensions::StringExtensionMethods
