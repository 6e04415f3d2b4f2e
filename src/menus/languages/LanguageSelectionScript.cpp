/*
 * Applies a choice of language: it goes to the localization by name, is stored by number, may
 * change the flag, and closes the panel. `OnCreate` takes the same path as a button, so the panel
 * also closes at the start.
 */
#include "menus/languages/LanguageSelectionScript.h"

#include "engine/core/Object.h"
#include "kits/localization/Localization.h"

namespace magpie {
namespace {

struct LanguageInfo {
    const char* name;
    int flag;
};

// In the order of `Language`, since `IndexOf` picks the row. `flag` is a place in `FlagImage`:
// French is row 2 and shows image 4.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguages{{{"English", 0},
                                                               {"Spanish", 1},
                                                               {"French", 4},
                                                               {"Portuguese", 1},
                                                               {"Indonesian", 2},
                                                               {"German", 3},
                                                               {"Arabic", 5}}};

} // namespace

int LanguageSelectionScript::FlagIndex(Language language) { return kLanguages[IndexOf(language)].flag; }

void LanguageSelectionScript::SelectFlag() {
    if (const auto language = StoredLanguage()) ShowFlagOf(*language);
}

void LanguageSelectionScript::Select(Language language) {
    // Stored only when the localization accepts the name.
    if (Localization::Current().Select(kLanguages[IndexOf(language)].name)) StoreLanguage(language);
    if (showFlag) ShowFlagOf(language);
    LanguagePanel->SetActive(false);
}

void LanguageSelectionScript::ShowFlagOf(Language language) {
    SelectFlagIcon1->Require<Image>().sprite = FlagImage[FlagIndex(language)];
}

} // namespace magpie
