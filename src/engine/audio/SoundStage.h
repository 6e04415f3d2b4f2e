#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/System.h"

namespace magpie {

/// One clip being played by a source.
struct PlayingSound {
    std::uint64_t id;
    Ref<AudioSource> source;
    AudioClipPtr clip;
    float time; ///< Seconds into the clip; negative while it waits for its delay.
    float volumeScale = 1;
    bool oneShot = false;
    bool paused = false;

    bool Loops() const { return !oneShot && source->loop; }
};

/// Keeps the time of everything that is playing. `AudioOutput` makes it audible, when there is one.
class SoundStage final : public System {
public:
    std::vector<PlayingSound> sounds;
    std::vector<Ref<AudioListener>> listeners;
    float volume = 1;
    bool paused = false;

    SoundStage() : System(Phase::Present) {}

    void Start(AudioSource& source, AudioClipPtr clip, float delay, float volumeScale, bool oneShot);
    /// The source's own clip, as opposed to its one-shots; null when that is stopped.
    PlayingSound* MainSoundOf(const AudioSource& source);
    /// Whether all sound stands still: paused by the game, under an ad, or in the background.
    bool Held() const;
    void Tick() override;

private:
    std::uint64_t lastId_ = 0;
};

} // namespace magpie
