/*
 * Keeps the chosen language in the preferences as a number from 1 to 7.
 */
#include "menus/languages/Language.h"

#include "engine/storage/Prefs.h"

namespace magpie {
namespace {

constexpr const char* kLanguageKey = "languageindex";

} // namespace

std::optional<Language> StoredLanguage() {
    const int number = Prefs::GetInt(kLanguageKey);
    // Rejected before the cast, so that callers can pass the result to `IndexOf` and stay within 0
    // to 6.
    if (number < 1 || number > kLanguageCount) return {};
    return Language(number);
}

void StoreLanguage(Language language) { Prefs::SetInt(kLanguageKey, int(language)); }

} // namespace magpie
