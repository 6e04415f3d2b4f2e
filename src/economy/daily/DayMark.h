#pragma once

#include <string_view>

namespace magpie {

/// A preference that holds the calendar day on which something was last given, for what comes once a day.
namespace DayMark {
bool IsToday(std::string_view key);
void SetToday(std::string_view key);
} // namespace DayMark

} // namespace magpie
