/*
 * Checks that the stored language number is kept or replaced when the picker is made, and that
 * fixed labels follow it. Both tests write the preference first and then make or re-enable the
 * component that reads it.
 */
#include "engine/Core.h"
#include "engine/Ui.h"
#include "kits/localization/Localization.h"
#include "menus/languages/FixedTexts.h"
#include "menus/languages/LanguageSelectionScript.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

class LanguageTest : public EngineTest {
protected:
    LanguageSelectionScript& Picker() {
        LanguageSelectionScript* picker = nullptr;
        Assemble([&] {
            Object& panel = Object::Create("LanguagePanel");
            picker = &panel.Add<LanguageSelectionScript>();
            picker->LanguagePanel = panel;
            picker->SelectFlagIcon1 = Object::Create("Flag").Add<Image>().Owner();
        });
        return *picker;
    }
};

TEST_F(LanguageTest, MakingThePickerKeepsTheStoredLanguageAndFallsBackToEnglishOnlyWithoutOne) {
    struct Case {
        int stored;
        int kept;
        const char* current;
    };
    // Neither 0 nor 9 selects a language here, so both are stored back as 1, English. The numbers
    // 6 and 7 stay as they are.
    for (const Case& test :
         {Case{0, 1, "English"}, Case{6, 6, "German"}, Case{7, 7, "Arabic"}, Case{9, 1, "English"}}) {
        Prefs::SetInt("languageindex", test.stored);
        Picker();
        EXPECT_EQ(Prefs::GetInt("languageindex"), test.kept) << test.stored;
        EXPECT_EQ(Localization::Current().CurrentLanguage(), test.current) << test.stored;
    }
}

TEST_F(LanguageTest, FixedTextsFollowTheStoredLanguageWhenShownAndStayAsBuiltWithoutOne) {
    Object& label = Object::Create("Loading");
    Text& text = label.Add<Text>();
    text.text = "Loading...";
    label.Add<ConvertText>();
    // The case without a language comes first, while the label still has the text it was built
    // with. Both 7 and 8 show the Arabic words.
    for (const auto& [stored, shown] : std::initializer_list<std::pair<int, const char*>>{
             {0, "Loading..."}, {2, "CARGANDO"}, {7, "جار التحميل..."}, {8, "جار التحميل..."}}) {
        Prefs::SetInt("languageindex", stored);
        // The text is converted when the label is shown, so it is switched off and on after each
        // change of the preference.
        label.SetActive(false);
        label.SetActive(true);
        EXPECT_EQ(text.text, shown) << stored;
    }
}

} // namespace
} // namespace magpie
