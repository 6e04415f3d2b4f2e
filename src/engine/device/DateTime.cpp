/*
 * Stores a moment as one count of seconds since 1970 and works out calendar fields only when they
 * are asked for. The fields are worked out as if in UTC, so a local time is simply a count already
 * shifted by the device's offset. Parsing, adding seconds and rounding to a day all go through the
 * clamp in `FromSeconds`.
 */
#include "engine/device/DateTime.h"

#include "engine/device/Device.h"

#include <ctime>

namespace magpie {
namespace {

std::tm Fields(double seconds) {
    // Floor rather than truncation, so that -0.5 falls in the last second of 1969, not the first
    // of 1970.
    const auto whole = std::time_t(std::floor(seconds));
    std::tm fields{};
    gmtime_r(&whole, &fields);
    return fields;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900};
    // `timegm` carries fields that are out of range: month 13 becomes January of the next year.
    seconds_ = double(timegm(&fields));
}

DateTime DateTime::Now() { return UtcNow() + Device::Current().UtcOffsetSeconds(); }
DateTime DateTime::UtcNow() { return FromSeconds(Device::Current().UnixTime()); }

DateTime DateTime::FromSeconds(double secondsSince1970) {
    // The years 1 to 9999, so that a damaged stored number still makes a date.
    DateTime time;
    time.seconds_ = std::isnan(secondsSince1970) ? 0 : std::clamp(secondsSince1970, -62135596800.0, 253402300799.0);
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const char* pattern) {
    const std::string terminated{text};
    // Fields that the pattern does not name keep these values, so a time alone lands on 1 January
    // 1970.
    std::tm fields{.tm_mday = 1, .tm_year = 70};
    const char* end = strptime(terminated.c_str(), pattern, &fields);
    // A failed match gives null, which differs from the end of the text just as leftover
    // characters do.
    if (end != terminated.c_str() + terminated.size()) return std::nullopt;
    // Read before `timegm`, which rewrites the fields in normal form.
    const int day = fields.tm_mday;
    const DateTime time = FromSeconds(double(timegm(&fields)));
    // The 30th of February would otherwise roll over into March.
    return time.Day() == day ? std::optional{time} : std::nullopt;
}

std::string DateTime::Format(const char* pattern) const {
    const std::tm fields = Fields(seconds_);
    std::array<char, 128> text{};
    // `strftime` returns 0 when the result does not fit the buffer, which makes an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

int DateTime::Day() const { return Fields(seconds_).tm_mday; }
int DateTime::Hour() const { return Fields(seconds_).tm_hour; }
DateTime DateTime::Date() const { return FromSeconds(std::floor(seconds_ / kDay) * kDay); }
// From 23:59 to 00:01 on the next day is 1, since both sides drop to midnight first.
int DateTime::DaysSince(DateTime earlier) const { return int((Date() - earlier.Date()) / kDay); }

} // namespace magpie
