#pragma once

#include <optional>

namespace magpie {

/// The values of the preference "languageindex".
enum class Language { English = 1, Spanish, French, Portuguese, Indonesian, German, Arabic };

inline constexpr int kLanguageCount = 7;

/// Empty while none has been chosen, and for a number that names none.
std::optional<Language> StoredLanguage();
void StoreLanguage(Language language);
/// The language's place in a table of all seven.
constexpr int IndexOf(Language language) { return int(language) - 1; }

} // namespace magpie
