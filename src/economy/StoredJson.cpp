/*
 * Reads and writes JSON records in the preferences, turning bad data into a logged false.
 */
#include "economy/StoredJson.h"

#include "engine/Core.h"

namespace magpie::StoredJson {

bool Read(std::string_view key, const std::function<void(const Json&)>& read) {
    if (!Prefs::Has(key)) return false;
    try {
        read(Json::Parse(Prefs::GetString(key), std::string{key}));
        return true;
    } catch (const DataError& error) {
        // A `DataError` thrown by `read` itself ends here too; other exceptions pass on to the
        // caller.
        Log::Warning("Stored \"{}\" is unreadable, so the start values apply: {}", key, error.what());
        return false;
    }
}

void Write(std::string_view key, const Json& record) {
    Prefs::SetString(key, record.Dump());
    Prefs::Save();
}

} // namespace magpie::StoredJson
