/*
 * Renders tones and noise into a span of samples. Both kinds of Play hand Mix a small function
 * that yields the raw signal, while Mix handles position, fades, decay, glide and wrapping. Echo
 * and Finish work on what is already mixed, so they come after the parts they should affect.
 */
#include "content/sound/Synth.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <vector>

namespace magpie::synth {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
// Stays below half the sample rate, above which a partial would fold back as a false lower pitch.
constexpr float kHighestPitch = 0.42f * kRate;
constexpr float kEndFade = 0.01f;

struct Partial {
    float ratio, gain;
};

std::span<const Partial> PartialsOf(Wave wave) {
    static const std::vector<Partial> kPartials[] = {
        {{1, 1}},
        {{1, 1}, {2, 0.12f}, {3, 0.11f}},
        {{1, 1}, {3, 0.3f}, {5, 0.14f}, {7, 0.06f}},
        {{1, 1}, {2, 0.5f}, {3, 0.33f}, {4, 0.22f}, {5, 0.15f}, {6, 0.1f}, {7, 0.06f}, {8, 0.04f}},
        {{1, 1}, {2.01f, 0.3f}, {2.76f, 0.22f}, {5.4f, 0.06f}}};
    // The rows must stay in the order of the members of Wave, which serve as the index.
    return kPartials[int(wave)];
}

/// The sine of a phase in whole turns, from a table: the music has millions of them.
float Sine(double turns) {
    constexpr int kSteps = 4096;
    static const auto kTable = [] {
        std::array<float, kSteps> table;
        for (int step = 0; step < kSteps; ++step) table[step] = std::sin(2 * kPi * float(step) / kSteps);
        return table;
    }();
    // The number of steps is a power of two, so the mask drops whole turns: 1.25 turns give 5120,
    // and 5120 & 4095 is 1024, the top of the wave.
    return kTable[std::int64_t(turns * kSteps) & (kSteps - 1)];
}

} // namespace

// Note 69 is 440, and twelve more double it: 81 is 880.
float Note(int number) { return 440 * std::exp2(float(number - 69) / 12); }

// `attack` must be above 0, since the first sample divides a time of 0 by it.
template <class Sound, class Source>
void Synth::Mix(const Sound& sound, Source next) {
    const auto first = std::size_t(sound.at * kRate);
    const auto count = std::size_t(sound.length * kRate);
    const float release = std::min(sound.length / 4, kLongestRelease);
    // Multiplied in once per sample, this leaves exp(-decay) of the gain at the end: all of it for
    // 0, under 1 percent for 5.
    const double fade = std::exp(-double(sound.decay) / double(count));
    // Equal ratios per sample make the glide even to the ear. A `glideTo` of 0 keeps the pitch
    // steady.
    const double glide = sound.glideTo > 0 ? std::pow(double(sound.glideTo / sound.pitch), 1 / double(count)) : 1;
    double gain = sound.gain;
    double pitch = sound.pitch;
    for (std::size_t i = 0; i < count && (loop_ || first + i < samples_.size()); ++i, gain *= fade, pitch *= glide) {
        const float time = float(i) / kRate;
        const float edges = Clamp01(time / sound.attack) * Clamp01((sound.length - time) / release);
        samples_[(first + i) % samples_.size()] += float(gain) * edges * next(float(pitch), time);
    }
}

void Synth::Play(const Tone& tone) {
    Mix(tone, [&, partials = PartialsOf(tone.wave), turns = 0.0](float pitch, float time) mutable {
        // Adding up the phase keeps the wave unbroken while its pitch glides or trembles.
        turns += pitch * (1 + tone.tremble * Sine(time * tone.trembleRate)) / kRate;
        float sum = 0;
        for (const Partial& partial : partials)
            if (pitch * partial.ratio < kHighestPitch) sum += partial.gain * Sine(turns * partial.ratio);
        return sum;
    });
}

void Synth::Play(const Noise& noise) {
    // A state-variable filter in the form that stays stable while its pitch moves.
    Mix(noise, [&, band = 0.f, low = 0.f](float pitch, float) mutable {
        // The limit on the pitch keeps the tangent finite, as it shoots up at half the sample
        // rate.
        const float g = std::tan(kPi * std::min(pitch, kHighestPitch) / kRate);
        const float damping = 1 / noise.resonance;
        // Solves for the new band output directly; the next two lines move both states on to match
        // it.
        const float out = (band + g * (random_.Range(-1.f, 1.f) - low)) / (1 + g * (g + damping));
        band = 2 * out - band;
        low += 2 * g * out;
        // A narrow or low band holds less of the noise; this keeps all about as loud as a tone.
        return out * std::sqrt(damping * (1 + g * g) / g);
    });
}

void Synth::Echo(float delay, float feedback) {
    constexpr int kRepeats = 4;
    // Repeats read from this copy; otherwise they would pick up earlier repeats. A feedback of 0.3
    // gives gains of 0.3, 0.09, 0.027 and 0.0081.
    const std::vector<float> dry(samples_.begin(), samples_.end());
    float gain = feedback;
    for (int repeat = 1; repeat <= kRepeats; ++repeat, gain *= feedback) {
        const auto shift = std::size_t(delay * kRate) * repeat;
        for (std::size_t i = 0; i < dry.size() && (loop_ || i + shift < dry.size()); ++i)
            samples_[(i + shift) % dry.size()] += gain * dry[i];
    }
}

void Synth::Finish(float peak) {
    // Only a sound that plays once fades to zero at its end; in a loop this would leave a dip at
    // the seam.
    if (!loop_)
        for (std::size_t i = 0; i < samples_.size(); ++i)
            samples_[i] *= Clamp01(float(samples_.size() - 1 - i) / (kEndFade * kRate));
    float loudest = 0;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale to, and the division below would be by 0.
    if (loudest == 0) return;
    for (float& sample : samples_) sample *= peak / loudest;
}

float Synth::Length() const { return float(samples_.size()) / kRate; }

} // namespace magpie::synth
