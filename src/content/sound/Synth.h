#pragma once

#include "engine/core/Random.h"

#include <span>

/// A small synthesiser. Times are seconds, pitches hertz.
namespace magpie::synth {

/// Sums of a few harmonics, so none of them is harsh.
enum class Wave {
    Sine,
    Soft,  ///< Nearly a triangle.
    Reed,  ///< A dull square.
    Brass, ///< A dull saw.
    Bell   ///< Overtones that are out of tune, as metal's are.
};

/// A pitched sound.
struct Tone {
    float at = 0;
    float length = 0.2f;
    float pitch = 440;
    float glideTo = 0; ///< The pitch at the end; 0 holds it.
    float gain = 1;
    Wave wave = Wave::Sine;
    float attack = 0.004f;
    float decay = 4;   ///< How sharply it dies away over its length: 0 holds, 4 rings, 8 knocks.
    float tremble = 0; ///< The depth of a vibrato, as a fraction of the pitch.
    float trembleRate = 6;
};

/// Noise through a band filter.
struct Noise {
    float at = 0;
    float length = 0.1f;
    float pitch = 1000; ///< The middle of the band.
    float glideTo = 0;
    float gain = 1;
    float attack = 0.002f;
    float decay = 5;
    float resonance = 0.8f; ///< Higher is narrower.
};

/// A sound fades out over its last quarter, but for no longer than this.
inline constexpr float kLongestRelease = 0.25f;

/// The pitch of a note by its number: 60 is middle C, 69 the A above it.
float Note(int number);

/// Mixes sounds into a clip's samples. Every sound fades in and out, so none clicks.
class Synth {
public:
    /// In a loop, whatever runs past the end comes round to the start.
    Synth(std::span<float> samples, bool loop) : samples_(samples), loop_(loop) {}

    void Play(const Tone& tone);
    void Play(const Noise& noise);
    /// Repeats everything so far, more quietly each time.
    void Echo(float delay, float feedback);
    /// Scales the mix so that its loudest sample is `peak`, and lets a clip that is no loop end in silence.
    void Finish(float peak);

    float Length() const;
    /// For irregular patterns that are the same at every hearing.
    float Between(float low, float high) { return random_.Range(low, high); }

private:
    template <class Sound, class Source>
    void Mix(const Sound& sound, Source next);

    std::span<float> samples_;
    bool loop_;
    Rng random_;
};

} // namespace magpie::synth
