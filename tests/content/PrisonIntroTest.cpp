#include "content/prison/PrisonScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "modes/prison/LevelSelection.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace magpie {
namespace {

struct PrisonIntroTest : EngineTest {
    PrisonIntroTest() : EngineTest({{"Cut_Scene1", prison::BuildIntroScene}}) {
        Scenes::Load("Cut_Scene1");
        Frames(2);
    }
    static const AudioSource& Voice(std::string_view line) { return Object::Find(line)->Require<AudioSource>(); }
    static std::string Subtitle() { return Object::Find("Subtitles")->GetInChildren<Text>()->text; }
};

TEST_F(PrisonIntroTest, TwoVoicesSpeakTheLinesThatTheSubtitlesShow) {
    RunFor(1);
    const AudioSource& guard = Voice("Line1");
    EXPECT_TRUE(guard.IsPlaying());
    EXPECT_EQ(Subtitle(), "Guard: Lights out, number four. Nobody leaves this block.");
    EXPECT_GT(std::ranges::max(guard.clip->Render()), 0.05f);
    RunFor(3.5f);
    EXPECT_FALSE(guard.IsPlaying());
    EXPECT_TRUE(Voice("Line2").IsPlaying());
    EXPECT_EQ(Subtitle(), "Thief: That's what they said about the bank vault.");

    // Silencing the cut-scene silences the voices too.
    Object::Find("Director")->Require<CutSceneControls>().UpdateAudio();
    Frames(2);
    EXPECT_EQ(Voice("Line2").volume, 0);
}

} // namespace
} // namespace magpie
