/*
 * Turns each `Number` and `Date` into reads and saved writes of one preference key. The values
 * live in `Prefs`, so the shared object can be const.
 */
#include "framework/state/PrefsHandler.h"

#include "engine/device/DateTime.h"
#include "engine/storage/Prefs.h"

namespace magpie {

const PrefsHandler& PrefsHandler::GetInstance() {
    static const PrefsHandler _dataManager;
    return _dataManager;
}

int PrefsHandler::Number::Get() const { return Prefs::GetInt(key); }

void PrefsHandler::Number::Set(int value) const {
    // An equal or lower value returns here, without a write or a save.
    if (write == Write::OnlyRaise && value <= Get()) return;
    Prefs::SetInt(key, write == Write::Add ? Get() + value : value);
    Prefs::Save();
}

std::string PrefsHandler::Date::Get() const {
    const std::string stored = Prefs::GetString(key);
    // The current time is returned but not stored, so a missing date moves on with each read.
    return stored.empty() ? DateTime::Now().Format() : stored;
}

void PrefsHandler::Date::Set(const std::string& value) const {
    Prefs::SetString(key, value);
    Prefs::Save();
}

} // namespace magpie
