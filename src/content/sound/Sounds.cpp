/*
 * Defines the ingredients that recipes share, joins the three recipe lists and turns each recipe
 * into a clip. ClipOf builds its table of clips on the first call; each clip gets a function that
 * composes into a Synth over the samples and then finishes the mix. After that, a lookup is only
 * an index.
 */
#include "content/sound/Sounds.h"

#include "content/sound/Recipes.h"

#include <array>

namespace magpie {
namespace synth {
namespace {

/// Plays a sound twice, half a loop apart, so that each fades in while the other fades out.
template <class Part>
void Sustain(Synth& synth, Part part) {
    const float half = synth.Length() / 2;
    // With a third of `half` as the limit, this attack equals the release that Synth::Mix works
    // out from the length, so the two fades mirror each other.
    part.attack = std::min(half / 3, kLongestRelease);
    part.length = half + part.attack;
    part.decay = 0;
    synth.Play(part);
    // The second copy ends beyond the loop, and its fade-out wraps under the fade-in of the first.
    part.at = half;
    synth.Play(part);
}

} // namespace

void Click(Synth& synth, float at, float pitch, float gain) {
    synth.Play(
        Noise{.at = at, .length = 0.02f, .pitch = pitch * 1.4f, .gain = gain, .attack = 0.0005f, .resonance = 2});
    synth.Play(Tone{
        .at = at, .length = 0.06f, .pitch = pitch, .gain = gain / 2, .wave = Wave::Bell, .attack = 0.001f, .decay = 7});
}

// The pitch drops to 1 / 2.5 of where it began, for example from 150 to 60.
void Thud(Synth& synth, float at, float pitch, float length, float gain) {
    synth.Play(Tone{.at = at,
                    .length = length,
                    .pitch = pitch,
                    .glideTo = pitch / 2.5f,
                    .gain = gain,
                    .wave = Wave::Soft,
                    .decay = 5});
    synth.Play(Noise{.at = at, .length = length / 2, .pitch = pitch * 4, .glideTo = pitch, .gain = gain / 2});
}

void Hiss(Synth& synth, float pitch, float resonance, float gain) {
    Sustain(synth, Noise{.pitch = pitch, .gain = gain, .resonance = resonance});
}

void Drone(Synth& synth, float pitch, Wave wave, float gain) {
    Sustain(synth, Tone{.pitch = pitch, .gain = gain, .wave = wave});
}

const std::vector<Recipe>& AllRecipes() {
    static const std::vector<Recipe> kRecipes = [] {
        std::vector<Recipe> all;
        for (const auto& list : {MusicRecipes(), HeistRecipes(), ActionRecipes()})
            all.insert(all.end(), list.begin(), list.end());
        return all;
    }();
    return kRecipes;
}

} // namespace synth

AudioClipPtr ClipOf(Sound sound) {
    // The clips' functions hold references to recipes, which stay valid because AllRecipes keeps
    // its vector for the rest of the run.
    static const auto kClips = [] {
        std::array<AudioClipPtr, std::size_t(Sound::Count)> clips;
        for (const synth::Recipe& recipe : synth::AllRecipes())
            clips[std::size_t(recipe.sound)] =
                AudioClip::Make(recipe.name, recipe.seconds, [&recipe](std::span<float> samples) {
                    synth::Synth mix{samples, recipe.playing == synth::Playing::Looped};
                    recipe.compose(mix);
                    // Has to come last, as it measures the loudest sample of the complete mix.
                    mix.Finish(recipe.peak);
                });
        return clips;
    }();
    // `at` throws for a value outside the table, such as `Sound::Count`.
    return kClips.at(std::size_t(sound));
}

} // namespace magpie
