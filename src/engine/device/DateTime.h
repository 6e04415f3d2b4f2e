#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace magpie {

/// A reading of a wall clock and calendar. It carries no time zone: compare local with local, UTC with UTC.
class DateTime {
public:
    static constexpr double kHour = 3600;
    static constexpr double kDay = 24 * kHour;

    /// The start of 1970.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The device's local time.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromSeconds(double secondsSince1970);
    /// Reads text that `Format(pattern)` could have written; nothing when it does not fit or names no real date.
    static std::optional<DateTime> Parse(std::string_view text, const char* pattern = "%Y-%m-%d %H:%M:%S");

    /// `pattern` is that of `strftime`.
    std::string Format(const char* pattern = "%Y-%m-%d %H:%M:%S") const;
    double SecondsSince1970() const { return seconds_; }
    int Day() const; ///< Of the month, from 1.
    int Hour() const;
    /// Midnight at the start of this day.
    DateTime Date() const;
    /// Calendar days from `earlier` to this, whatever the times of day.
    int DaysSince(DateTime earlier) const;

    DateTime operator+(double seconds) const { return FromSeconds(seconds_ + seconds); }
    /// In seconds.
    double operator-(DateTime other) const { return seconds_ - other.seconds_; }
    auto operator<=>(const DateTime&) const = default;

private:
    double seconds_ = 0;
};

} // namespace magpie
