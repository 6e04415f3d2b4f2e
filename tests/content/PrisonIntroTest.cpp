/*
 * Plays the prison's opening cut-scene and checks it as a viewer would meet it: who speaks, what
 * the subtitles say, what the mixed sound contains, which prisoner is shown and where the last
 * camera looks. The fixture loads the scene in its constructor, so the seconds that a test runs
 * add up to a position in the cut-scene. The sound test measures single frequencies in the
 * recorded mix with the two functions below.
 */
#include "content/prison/PrisonScene.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "modes/prison/LevelSelection.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace magpie {
namespace {

/// The power of one frequency in the left channel of `samples` (left and right in turn).
double PowerAt(const std::vector<float>& samples, double hertz) {
    // The angle in radians by which the tone advances from one sample to the next.
    const double step = 2 * std::numbers::pi * hertz / AudioClip::kSampleRate;
    double real = 0, imaginary = 0;
    // Steps by two to stay in the left channel; i / 2 is the sample's place in time.
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        real += samples[i] * std::cos(step * double(i / 2));
        imaginary += samples[i] * std::sin(step * double(i / 2));
    }
    // Cosine and sine together make the result independent of the tone's phase. It grows with the
    // length of the recording, so only values from the same samples can be compared.
    return real * real + imaginary * imaginary;
}

/// How far a steady tone at `hertz` stands out of what is heard around it: a few times at most for speech and music,
/// thousands of times for a whistle.
double ToneProminence(const std::vector<float>& samples, double hertz) {
    double around = 0;
    // The neighbours lie at least 200 Hz off, so that the tone itself hardly counts among them,
    // and the loudest of them sets the measure.
    for (const double offset : {-300.0, -200.0, 200.0, 300.0})
        around = std::max(around, PowerAt(samples, hertz + offset));
    // The lower bound avoids dividing by zero when the surroundings are silent.
    return PowerAt(samples, hertz) / std::max(around, 1e-12);
}

struct PrisonIntroTest : EngineTest {
    // The second scene is empty: it only gives the cut-scene somewhere to go when it ends.
    PrisonIntroTest() : EngineTest({{"Cut_Scene1", prison::BuildIntroScene}, {"prisonLevels", [] {}}}) {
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
    // A clip can be playing and still be silent, so the samples themselves are checked.
    EXPECT_GT(std::ranges::max(guard.clip->Render()), 0.05f);
    // Now 4.5 seconds in, when the guard has finished and the thief answers.
    RunFor(3.5f);
    EXPECT_FALSE(guard.IsPlaying());
    EXPECT_TRUE(Voice("Line2").IsPlaying());
    EXPECT_EQ(Subtitle(), "Thief: That's what they said about the bank vault.");

    // Silencing the cut-scene silences the voices too.
    Object::Find("Director")->Require<CutSceneControls>().UpdateAudio();
    Frames(2);
    EXPECT_EQ(Voice("Line2").volume, 0);
}

TEST_F(PrisonIntroTest, TheDialogueRunsOverQuietMusicWithNoWhistle) {
    // Mixes into memory, so the test can read the samples back.
    AudioOutput output{AudioOutput::Target::Memory};
    std::vector<float> heard;
    // Through the guard's line and the thief's first one.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Frames();
        output.Update();
        const std::vector<float> mixed = output.Mix(1.f / 60);
        heard.insert(heard.end(), mixed.begin(), mixed.end());
    }
    // A silent recording would pass the whistle check below.
    ASSERT_GT(std::ranges::max(heard), 0.02f);
    // The music's notes stand out a few times over; a whistle does a thousand times.
    for (double hertz = 1000; hertz <= 5000; hertz += 100) EXPECT_LT(ToneProminence(heard, hertz), 50) << hertz;
}

TEST_F(PrisonIntroTest, ThePrisonerIsTheCharacterThatThePlayerPlays) {
    struct Case {
        int selected;
        bool hired;
        const char* shown;
    };
    // Figures are numbered from 1, so selection 2 shows Prisoner3. Selection 3 is not hired and
    // falls back to Prisoner1.
    for (const Case& c : {Case{0, false, "Prisoner1"}, Case{2, true, "Prisoner3"}, Case{3, false, "Prisoner1"}}) {
        SCOPED_TRACE(c.selected);
        Prefs::SetInt("SelectedPlayer", c.selected);
        Prefs::SetInt("CharacterUnlock" + std::to_string(c.selected), c.hired);
        // The fixture loaded the scene before these preferences were set, so it has to be loaded
        // again.
        Scenes::Load("Cut_Scene1");
        Frames(2);
        for (const char* figure : {"Prisoner1", "Prisoner2", "Prisoner3", "Prisoner4"})
            EXPECT_EQ(Object::Find(figure) != nullptr, std::string_view{figure} == c.shown) << figure;
    }
}

TEST_F(PrisonIntroTest, TheLastShotTurnsFromTheGuardToTheThiefAndGoesOnToThePrisonByItself) {
    // The cosine of the angle between the camera's view and the point: 1 is dead centre, 0.97
    // about 14 degrees off and 0.9 about 26. The shot is looked up at each call, as it moves.
    const auto looksAt = [](Vec3 point) {
        const Object& shot = *Object::Find("OrbitShot");
        return glm::dot(shot.Forward(), Normalized(point - shot.Position()));
    };
    const Vec3 thief = Object::Find("Face")->Position();
    // The last shot starts between 9.2 and 9.7 seconds; the checks on either side pin that down.
    RunFor(9.2f);
    EXPECT_EQ(Object::Find("OrbitShot"), nullptr);
    EXPECT_EQ(Object::Find("LoadGamePlay"), nullptr);

    RunFor(0.5f);
    ASSERT_NE(Object::Find("OrbitShot"), nullptr);
    EXPECT_NE(Object::Find("LoadGamePlay"), nullptr) << "the Play button comes with the last shot";
    const Vec3 from = Object::Find("OrbitShot")->Position();
    EXPECT_GT(looksAt(Object::Find("Guard")->Position() + Vec3{0, 1.5f, 0}), 0.97f);
    EXPECT_LT(looksAt(thief), 0.9f);

    RunFor(1);
    EXPECT_GT(looksAt(thief), 0.99f);
    EXPECT_GT(Distance(Object::Find("OrbitShot")->Position(), from), 0.3f) << "it circles the cell";
    // The distance to the centre stays the same although the camera has moved, so the path is an
    // arc and not a straight line.
    EXPECT_NEAR(Distance(Object::Find("OrbitShot")->Position(), Object::Find("Orbit")->Position()),
                Distance(from, Object::Find("Orbit")->Position()), 0.01f);

    // 12.3 seconds in, still the cut-scene; by 12.7 the next scene has loaded without any press of
    // the button.
    RunFor(1.6f);
    EXPECT_EQ(Scenes::ActiveName(), "Cut_Scene1");
    RunFor(0.4f);
    EXPECT_EQ(Scenes::ActiveName(), "prisonLevels");
    // The finished cut-scene leaves a mark in the preferences.
    EXPECT_EQ(Prefs::GetInt("PrisonCutScn"), 1);
}

} // namespace
} // namespace magpie
