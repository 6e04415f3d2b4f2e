/*
 * Checks three menu effects: how many coins fly for an amount, text that types itself, and a
 * conversation between two speakers. The coin count is a plain calculation, while the other two
 * need objects in a scene and frames or real time to run.
 */
#include "engine/Core.h"
#include "engine/Ui.h"
#include "menus/effects/TextEffects.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

using WQ::DialogueScript::ConversationScript;

class EffectsTest : public EngineTest {};

TEST_F(EffectsTest, TheCoinsThatFlyStandForTheAmountInFourBands) {
    // The sample amounts match a divisor that grows by band, with remainders dropped: 1000 stays
    // 1000, 1001 / 100 = 10, 90001 / 1000 = 90 and 2500000 / 100000 = 25. Zero and negative
    // amounts give no coins.
    for (const auto& [amount, coins] : std::initializer_list<std::pair<int, int>>{
             {-5, 0}, {0, 0}, {1, 1}, {1000, 1000}, {1001, 10}, {90000, 900}, {90001, 90}, {2500000, 25}})
        EXPECT_EQ(CoinsEffect::CoinCount(amount), coins) << amount;
}

TEST_F(EffectsTest, TypingRunsOnRealTimeAndNeverSplitsALetter) {
    Time::SetScale(0);
    Object& label = Object::Create("Label");
    Text& text = label.Add<Text>();
    text.text = "لا شكرا";
    TextWriteEffect& typing = label.Add<TextWriteEffect>();
    typing.Initialize();
    std::vector<std::string> seen;
    // The text has seven characters with its space, one for each 0.1 s. Its letters take two bytes
    // each in UTF-8, so stepping by bytes would show half a letter first.
    for (int letter = 0; letter < 7; ++letter) {
        RunFor(0.1f);
        seen.push_back(text.text);
    }
    EXPECT_EQ(seen.front(), "ل");
    EXPECT_EQ(seen.back(), "لا شكرا");
    for (const std::string& part : seen) EXPECT_TRUE(std::string("لا شكرا").starts_with(part)) << part;
}

TEST_F(EffectsTest, AConversationAlternatesItsSpeakersAndEndsAfterTheLastLine) {
    Object& root = Object::Create("Conversation");
    // The root stays inactive until every part is assigned, so that the script does not start with
    // empty references.
    root.SetActive(false);
    ConversationScript& talk = root.Add<ConversationScript>();
    const auto part = [&root](std::string name) -> Ref<Object> { return root.AddChild(std::move(name)); };
    talk.ConversationUI = part("UI");
    talk.Player_1_Image = part("One");
    talk.Player_2_Image = part("Two");
    talk.Player1_Text_Image = part("OneBox");
    talk.Player2_Text_Image = part("TwoBox");
    talk.Player1_Text_Panel = part("OneText")->Add<Text>();
    talk.Player2_Text_Panel = part("TwoText")->Add<Text>();
    for (Object* image : {talk.Player_1_Image.Get(), talk.Player_2_Image.Get()}) image->Add<Image>();
    talk.Next_Button = part("Next");
    talk.Skip_Button = part("Skip");
    talk.Next_Button->Add<Button>();
    talk.Skip_Button->Add<Button>();
    talk.conversationText = {{"Tonight?"}, {"Tonight."}, {"Bring the bag."}};
    int completed = 0;
    talk.OnCompleteEvent.Add([&] { ++completed; });
    root.SetActive(true);
    Frames();

    std::string speakers;
    for (int line = 0; line < 3; ++line) {
        speakers += talk.Player1_Text_Image->ActiveSelf() ? '1' : '2';
        // Only two steps are taken, which leaves the third line on show. The next call ends the
        // talk, and one more must not complete it again.
        if (line < 2) talk.Next();
    }
    EXPECT_EQ(speakers, "121");
    EXPECT_EQ(talk.Player1_Text_Panel->text, "Bring the bag.");
    EXPECT_EQ(completed, 0);
    talk.Next();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(root.ActiveSelf());
    talk.Next();
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace magpie
