#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "menus/languages/Language.h"

#include <array>

namespace magpie {

/// The language picker. It starts on the stored language, or on English when there is none.
class LanguageSelectionScript final : public Component {
public:
    Ref<Object> LanguagePanel;
    bool showFlag = false;       ///< Whether a choice also changes the flag.
    Ref<Object> SelectFlagIcon1; ///< Its image shows the current flag.
    std::array<Sprite, 6> FlagImage;

    /// The language's place in `FlagImage`. Spanish and Portuguese share one.
    static int FlagIndex(Language language);

    void SelectEnglish() { Select(Language::English); }
    void SelectSpanish() { Select(Language::Spanish); }
    void SelectFrench() { Select(Language::French); }
    void SelectPortuguese() { Select(Language::Portuguese); }
    void SelectIndonesian() { Select(Language::Indonesian); }
    void SelectGerman() { Select(Language::German); }
    void SelectArabic() { Select(Language::Arabic); }
    /// Shows the stored language's flag, whatever `showFlag` says.
    void SelectFlag();

    void OnCreate() override { Select(StoredLanguage().value_or(Language::English)); }

private:
    void Select(Language language);
    void ShowFlagOf(Language language);
};

} // namespace magpie
