/*
 * Checks the timing of sounds, their placing in stereo, and synthesised speech. No sound device is
 * needed: playback time runs on without one, and the mixer writes to memory where its samples can
 * be measured.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Speech.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

using AudioTest = EngineTest;

AudioSource& AddTone(Vec3 position) {
    AudioSource& source = Object::Create("tone", position).Add<AudioSource>();
    // Half of full volume leaves a clear peak to measure against.
    source.clip = AudioClip::Make("tone", 1, [](std::span<float> samples) {
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(float(i) * 0.2f);
    });
    return source;
}

TEST_F(AudioTest, AClipTakesItsRealTimeWithoutADevice) {
    AudioSource& source = AddTone({});
    source.pitch = 2;
    // Sound must keep going while game time stands still.
    Time::SetScale(0);
    source.Play();
    RunFor(0.4f);
    source.Pause();
    RunFor(1);
    source.Play();
    // 0.8 s of the one-second clip went by before the pause, none during it.
    RunFor(0.08f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.04f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    AudioOutput output{AudioOutput::Target::Memory};
    // Turned by 90 degrees, the listener has the source on its right, so ignoring the rotation
    // would fail the test.
    Object::Create("ears").Add<AudioListener>().Owner().SetEulerAngles({0, 90, 0});
    AudioSource& source = AddTone({0, 0, -2});
    source.positional = source.loop = true;
    source.Play();
    const auto peaks = [&] {
        Frames();
        output.Update();
        // The first tenth of a second is thrown away, so what is measured comes after any change
        // of position.
        output.Mix(0.1f);
        const std::vector<float> samples = output.Mix(0.1f);
        Vec2 peak;
        // Samples alternate between left and right, so x holds the left peak and y the right.
        for (std::size_t i = 0; i < samples.size(); ++i) peak[int(i % 2)] = std::max(peak[int(i % 2)], samples[i]);
        return peak;
    };
    const Vec2 toTheRight = peaks();
    EXPECT_GT(toTheRight.y, 0.2f);
    EXPECT_LT(toTheRight.x, toTheRight.y / 2);
    source.Owner().SetPosition({0, 0, -30});
    EXPECT_LT(peaks().y, 0.01f);
}

TEST(SpeechTest, BothVoicesAreAudible) {
    for (const SpeechVoice voice : {SpeechVoice::Deep, SpeechVoice::Bright})
        EXPECT_GT(std::ranges::max(Speak("One last job, and then we are done.", voice, 2)->Render()), 0.1f);
}

} // namespace
} // namespace magpie
