// Every translated text of the game side by side, in the language chosen on the sheet: for looking at them and for
// tests.

#include "content/ads/AdObjects.h"
#include "content/framework/FrameworkObjects.h"
#include "content/menus/MainMenuScene.h"
#include "content/menus/MenuParts.h"
#include "engine/Core.h"
#include "menus/languages/FixedTexts.h"
#include "menus/languages/LanguageSelectionScript.h"

namespace magpie::content {

using namespace ui;

namespace {

// All of them on one page, so that none hides below a scroll.
constexpr float kLineHeight = 28;

// The caption ends at 212 and the text begins at 220, so they cannot overlap. The text starts
// empty and is returned for a converter to fill.
Text& Line(Object& sheet, const std::string& caption) {
    Object& line = Plate(sheet, "Line", Sized(0, kLineHeight));
    Muted(line, caption, At(anchors::kLeft, {12, 0}, {200, kLineHeight}), Align::Left);
    Text& text = Label(line, "", Inset(220, 0, 12, 0), Align::Left);
    text.fontSize = theme::kSmallSize;
    return text;
}

// Puts the converter on the object of the text it writes to. It compiles only for types that have
// a `loadingtext` to which a text can be assigned.
template <class Fixed>
Fixed& Single(Object& sheet, const std::string& caption) {
    Text& text = Line(sheet, caption);
    Fixed& fixed = text.Owner().Add<Fixed>();
    fixed.loadingtext = text;
    return fixed;
}

} // namespace

void BuildFixedTextsScene() {
    EnsureFramework();
    EnsureAds();
    Object& canvas = Backdrop(ScreenCanvas("FixedTexts"), "Backdrop");
    Object& row = Header(canvas, "Fixed texts", "").right;

    Object& picker = Group(canvas, "Picker");
    LanguageSelectionScript& languages = picker.Add<LanguageSelectionScript>();
    // An empty group serves as the language panel, since the choices here are always in the
    // header.
    languages.LanguagePanel = Group(picker, "Closed");
    languages.FlagImage = menu::Flags();

    // The 16 lines of 28 with gaps of 3 take 16 * 28 + 15 * 3 = 493 in height. Count again when
    // adding lines, as nothing here scrolls.
    Object& sheet = Column(canvas, kContentArea, 3, anchors::kTop);
    Single<ConvertText>(sheet, "Loading");
    Single<ConvertAdText>(sheet, "Door by video");
    Single<ConvertBuyText>(sheet, "Buy");
    Single<ConvertCancel>(sheet, "Cancel");
    Single<ConvertSpecialOfferText>(sheet, "Offer");
    Single<ConvertWatchVideoText>(sheet, "Coins by video");
    Single<NoThanksConvert>(sheet, "Decline");
    Single<RateUsText>(sheet, "Rating question");
    ConvertHeaderText& header = Single<ConvertHeaderText>(sheet, "Rating title");
    header.OkText = Line(sheet, "Rating confirm");
    // A single converter serves six lines. It sits on the first, and the other five are handed to
    // it below.
    ConvertTextHint& hint = Single<ConvertTextHint>(sheet, "Lock step 1");
    hint.loadingtext2 = Line(sheet, "Lock step 2");
    hint.loadingtext3 = Line(sheet, "Lock step 3");
    hint.HintText = Line(sheet, "Lock hint");
    hint.UnlockText = Line(sheet, "Lock opening");
    hint.UnlockSuccessText = Line(sheet, "Lock open");

    // Pairs a button with the method that selects its language, so another language needs just one
    // more row in the list.
    struct Choice {
        const char* name;
        const char* text;
        void (LanguageSelectionScript::*select)();
    };
    for (const Choice& choice : std::initializer_list<Choice>{
             {"SelectEnglish", "EN", &LanguageSelectionScript::SelectEnglish},
             {"SelectSpanish", "ES", &LanguageSelectionScript::SelectSpanish},
             {"SelectFrench", "FR", &LanguageSelectionScript::SelectFrench},
             {"SelectPortuguese", "PT", &LanguageSelectionScript::SelectPortuguese},
             {"SelectIndonesian", "ID", &LanguageSelectionScript::SelectIndonesian},
             {"SelectGerman", "DE", &LanguageSelectionScript::SelectGerman},
             {"SelectArabic", "AR", &LanguageSelectionScript::SelectArabic},
         }) {
        Button& button = SecondaryButton(row, choice.name, choice.text, Sized(theme::kTouchSize, theme::kTouchSize));
        // Has to be added before the two listeners that follow, so that the language is already
        // chosen when the sheet comes back.
        button.onClick.Add(languages, choice.select);
        // The texts are written as they are shown.
        button.onClick.Add(sheet, &Object::SetActive, false);
        // Switching the sheet on again enables its converters anew, this time in the new language.
        // Without the step off before it, the sheet would already be active and nothing would
        // change.
        button.onClick.Add(sheet, &Object::SetActive, true);
    }
}

} // namespace magpie::content
