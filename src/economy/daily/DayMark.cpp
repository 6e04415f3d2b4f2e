/*
 * Reduces a time to year, month and day as text, so two moments match only on the same date.
 */
#include "economy/daily/DayMark.h"

#include "engine/Core.h"
#include "engine/device/DateTime.h"

namespace magpie {
namespace {

std::string Today() { return DateTime::Now().Format("%Y-%m-%d"); }

} // namespace

bool DayMark::IsToday(std::string_view key) { return Prefs::GetString(key) == Today(); }

void DayMark::SetToday(std::string_view key) { Prefs::SetString(key, Today()); }

} // namespace magpie
