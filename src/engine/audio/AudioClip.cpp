/*
 * Holds a sound as a length and a generator, which `Render` runs afresh on each call without
 * keeping the samples.
 */
#include "engine/audio/AudioClip.h"

namespace magpie {

AudioClipPtr AudioClip::Make(std::string name, float seconds, Generator generate) {
    return std::make_shared<const AudioClip>(std::move(name), seconds, std::move(generate));
}

// The length is at least one sample, so `Render` never returns an empty list.
AudioClip::AudioClip(std::string name, float seconds, Generator generate)
    : name_(std::move(name)), seconds_(std::max(seconds, 1.f / kSampleRate)), generate_(std::move(generate)) {}

std::vector<float> AudioClip::Render() const {
    std::vector<float> samples(std::size_t(std::lround(seconds_ * kSampleRate)));
    if (generate_) generate_(samples);
    return samples;
}

} // namespace magpie
