/*
 * Builds a line of text with a clickable link, a talk between two speakers, and a holder that
 * gathers translated texts. For the talk, ShopTalk lays out both speakers and hands their parts to
 * a ConversationScript, which owns the index of the current line. TypesEachLine watches that index
 * and starts the typing and the nudge on the side whose turn it is. Sides alternate with the line
 * number, the left one first, so the arrays and the order of the lines have to agree.
 */
#include "content/menus/MenuExtras.h"

#include "ads/hooks/AdsAnalyticsManager.h"
#include "content/art/people/Person.h"
#include "content/ui/Parts.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/Core.h"
#include "engine/render/Stage.h"
#include "kits/tween/TweenAnimation.h"
#include "kits/tween/Tweens.h"
#include "menus/effects/TextEffects.h"
#include "menus/languages/FixedTexts.h"
#include "menus/panels/HrefManager.h"
#include "menus/panels/MenuUIHandler.h"

namespace magpie::content::menu {

using namespace ui;
using WQ::DialogueScript::ConversationScript;

namespace {

// Used as the key in the page table, in the name of the clickable word and as the argument of its
// click, so that all three stay the same.
constexpr const char* kPrivacyLink = "PrivacyPolicy";

/// A head-and-shoulders picture of a person, for a speaker of a talk.
Sprite Portrait(people::PersonLook look) {
    // The look is captured by value, so the drawing does not depend on this function's argument
    // still being there.
    return Texture::Picture({240, 240}, [look](Stage& stage) {
        stage.Build([&](Object& root) { people::BuildPerson(root, look); });
        // The camera stands 1.5 away at a height of 1.6 and aims only 0.05 lower, which gives a
        // nearly level view of the face.
        stage.Look({0, 1.6f, 1.5f}, {0, 1.55f, 0});
    });
}

/// Types each line of a talk as it comes, and gives the speaker a nudge.
class TypesEachLine final : public Component {
public:
    Ref<ConversationScript> talk;
    // Element 0 belongs to the speaker of the even lines and element 1 to that of the odd ones,
    // here and in the portraits.
    std::array<Ref<TextWriteEffect>, 2> typers;
    std::array<Ref<Object>, 2> portraits;

    // Forgets the last line, so a talk that is shown again types its current line anew even if the
    // index has not moved.
    void OnEnable() override { shown_ = -1; }
    void OnUpdate() override {
        // Acts once for each new index. An index past the last line is left alone: with four
        // lines, 3 is typed by side 1 and 4 returns here.
        if (!talk || talk->i == shown_ || talk->i >= std::ssize(talk->conversationText)) return;
        shown_ = talk->i;
        const std::size_t side = std::size_t(shown_ % 2);
        typers[side]->Initialize();
        // The nudge is left out when there is no tween handler; the typing has already started by
        // then.
        if (TweeningHandler::tweeingInstance) TweeningHandler::tweeingInstance->PlayTween(*portraits[side]);
    }

private:
    int shown_ = -1;
};

// References to parts that the scene owns, valid only as long as the panel they were built in.
struct Side {
    Object& portrait;
    Object& box;
    Text& line;
};

// Lays one speaker out, mirrored by the sign of the offsets. On the left the portrait runs from 24
// to 204 and the box starts at 220, a gap of 16.
Side Speaker(Object& panel, bool left, const char* name) {
    const Vec2 anchor = left ? kLeft : anchors::kRight;
    const float x = left ? 24 : -24;
    Object& portrait = Picture(panel, {}, At(anchor, {x, 50}, {180, 180})).Owner();
    portrait.name = fmt::format("{}Portrait", name);
    // Only defines the tween; TypesEachLine plays it when this speaker's line comes.
    portrait.Add<TweenAnimation>().Define([](Object& face) { return Tweens::PunchScale(face, {}, 0.3f); });
    Muted(portrait, name, BottomBand(-34, 30));
    Object& box =
        Panel(panel, fmt::format("{}Says", name), At(anchor, {left ? 220 : -220, 50}, {560, 180}), theme::kRaised);
    Text& line = Label(box, "", Fill(20), left ? Align::Left : Align::Right);
    return {portrait, box, line};
}

} // namespace

// The link table and the click receiver sit on the same object, the passage. A click passes on the
// link's id, and the table pairs that id with the page.
Object& LinkedPassage(Object& parent, const Placement& at) {
    Object& passage = Row(parent, at, 10);
    auto& links = passage.Add<LinkedText>();
    auto& pages = passage.Add<HrefManager>();
    pages.hyperLinkDetails = {{kPrivacyLink, ProductLinks::Get().privacyPolicy}};
    Muted(passage, "Your progress stays on this device. How we treat your data:", Sized(620, 0), Align::Right);
    Text& word = Label(passage, "Privacy policy", Sized(200, 0), Align::Left);
    word.color = theme::kAction;
    parts::Shape(word.Owner(), "Underline", BottomBand(14, 2, 0), theme::kAction, 0);
    word.Owner().name = fmt::format("Click:{}", kPrivacyLink);
    Clickable(word.Owner()).onClick.Add(links, &LinkedText::Click, std::string(kPrivacyLink));
    return passage;
}

Object& ShopTalk(Object& canvas) {
    Object& root = Dimmer(canvas, "ConversationUI", 0.85f);
    Object& panel = Group(root, "Talk", At(kBottom, {0, theme::kBannerStrip + 16}, {1200, 420}));
    const Side tailor = Speaker(panel, true, "Tailor");
    const Side thief = Speaker(panel, false, "Thief");

    Object& script = Group(root, "Conversation");
    auto& talk = script.Add<ConversationScript>();
    talk.ConversationUI = root;
    talk.Player_1_Image = tailor.portrait;
    talk.Player_2_Image = thief.portrait;
    talk.Player1_Text_Image = tailor.box;
    talk.Player2_Text_Image = thief.box;
    talk.Player1_Text_Panel = tailor.line;
    talk.Player2_Text_Panel = thief.line;
    talk.Player_1_Sprite = Portrait(people::Civilian(1));
    // Reads the chosen character once, while the talk is built, so a later choice does not change
    // this portrait.
    talk.Player_2_Sprite = Portrait(people::Thief(Prefs::GetInt(Wardrobe::kSelectedPlayer)));
    // The tailor has the even lines and the thief the odd ones. A line put in the middle moves
    // every line after it to the other speaker.
    talk.conversationText = {{"Back again? Short of silver, I hear."},
                             {"The guild wants its lessons paid up front."},
                             {"Then dress for the job. A new face opens new doors."},
                             {"Show me what you have."}};
    Object& buttons = Row(panel, At(kBottomRight, {0, 0}, {440, theme::kTouchSize}), 12, anchors::kRight);
    talk.Skip_Button = SecondaryButton(buttons, "Skip", "Skip", Sized(200, 0), icons::kClose).Owner();
    talk.Next_Button = PrimaryButton(buttons, "Next", "Next", Sized(200, 0), icons::kNext).Owner();

    auto& typing = script.Add<TypesEachLine>();
    typing.talk = talk;
    for (const Side* side : {&tailor, &thief}) {
        auto& typer = side->line.Owner().Add<TextWriteEffect>();
        typer.speed = 0.03f;
        // The side's address tells which speaker it is: the tailor goes to 0, the thief to 1, as
        // the parity in TypesEachLine expects.
        typing.typers[side == &tailor ? 0 : 1] = typer;
        typing.portraits[side == &tailor ? 0 : 1] = side->portrait;
    }
    script.Add<TweeningHandler>();
    return root;
}

// Goes through the tree once, so call it after the panels are built; texts added later are not
// held. Inactive objects are included because many panels start hidden, and a FixedText without a
// Text on its own object is passed over.
void KeepTranslatedTexts(Object& root) {
    auto& holder = root.Add<ConvertedObjTexts>();
    for (FixedText* fixed : root.GetAllInChildren<FixedText>(Search::IncludeInactive))
        if (auto* text = fixed->Owner().Get<Text>()) holder.texts.emplace_back(*text);
}

} // namespace magpie::content::menu
