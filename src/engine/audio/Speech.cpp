/*
 * Turns a line of text into a clip of fixed length with the flite synthesiser. `Speak` only wraps
 * the work in a callback for `AudioClip`; `Render` does it, speaking the text once to learn its
 * natural length and again, faster, if that is too long. The result is then resampled to the
 * clip's rate.
 */
#include "engine/audio/Speech.h"

#include <flite/flite.h>
#include <mutex>

extern "C" {
cst_voice* register_cmu_us_rms(const char* directory);
cst_voice* register_cmu_us_awb(const char* directory);
}

namespace magpie {
namespace {

using Wave = std::unique_ptr<cst_wave, decltype(&delete_wave)>;

Wave Synthesize(const std::string& text, cst_voice* voice, float stretch) {
    flite_feat_set_float(voice->features, "duration_stretch", stretch);
    return {flite_text_to_wave(text.c_str(), voice), delete_wave};
}

void Render(const std::string& text, SpeechVoice which, float seconds, std::span<float> samples) {
    // The synthesiser keeps global state, and long clips are rendered off the main thread.
    static std::mutex mutex;
    const std::lock_guard lock{mutex};
    [[maybe_unused]] static const int initialised = flite_init();
    static cst_voice* const voices[] = {register_cmu_us_rms(nullptr), register_cmu_us_awb(nullptr)};

    Wave wave = Synthesize(text, voices[int(which)], 1);
    if (!wave || wave->num_samples < 2) return;
    const float natural = float(wave->num_samples) / float(wave->sample_rate);
    // A stretch below 1 speeds speech up. A line of 4 s that must fit 2 s gets 0.97 * 2 / 4 =
    // 0.485, which aims a little short of the limit.
    if (natural > seconds) wave = Synthesize(text, voices[int(which)], 0.97f * seconds / natural);

    const double step = double(wave->sample_rate) / AudioClip::kSampleRate;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double at = double(i) * step;
        const int before = int(at);
        // Interpolation needs a following sample, so the speech ends here and the remaining output
        // keeps the values it came with.
        if (before + 1 >= wave->num_samples) break;
        samples[i] = float(std::lerp(wave->samples[before], wave->samples[before + 1], at - before) / 32768);
    }
}

} // namespace

AudioClipPtr Speak(std::string text, SpeechVoice voice, float seconds) {
    // The text is captured by value because the callback may outlive this call.
    return AudioClip::Make(text, seconds, [=](std::span<float> samples) { Render(text, voice, seconds, samples); });
}

} // namespace magpie
