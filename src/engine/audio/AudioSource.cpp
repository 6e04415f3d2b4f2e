/*
 * Tracks what is playing as a list of sounds, each with its own clock, which one run shares
 * through `Stage`. Sources add, pause and remove entries in that list, while `SoundStage::Tick`
 * moves the clocks on and drops entries that have ended. No samples are touched here, so timing
 * does not depend on a sound device. Listeners register with the same stage, in the order in which
 * they were enabled.
 */
#include "engine/audio/SoundStage.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"

namespace magpie {
namespace {

SoundStage& Stage() { return PerRun<SoundStage>(); }

} // namespace

void SoundStage::Start(AudioSource& source, AudioClipPtr clip, float delay, float volumeScale, bool oneShot) {
    // Not `ActiveAndEnabled`: a neighbour may start a sound from its own `OnEnable`, before the source's turn.
    if (clip && source.Enabled() && source.Owner().ActiveInHierarchy())
        sounds.push_back({++lastId_, source, std::move(clip), -delay, volumeScale, oneShot});
}

// The result points into `sounds`, so it must not be used after a sound has been added or erased.
PlayingSound* SoundStage::MainSoundOf(const AudioSource& source) {
    const auto sound =
        std::ranges::find_if(sounds, [&](const PlayingSound& s) { return !s.oneShot && s.source.Get() == &source; });
    return sound == sounds.end() ? nullptr : &*sound;
}

bool SoundStage::Held() const { return paused || Time::Halted() || !Application::Focused(); }

void SoundStage::Tick() {
    // Ended sounds go a tick late, so that even the shortest is there for the output to start.
    std::erase_if(sounds,
                  [](const PlayingSound& sound) { return !sound.source || sound.time >= sound.clip->Length(); });
    if (Held()) return;
    for (PlayingSound& sound : sounds) {
        if (sound.paused) continue;
        // Pitch scales the clip but not the delay: at pitch 2, a frame of 0.1 s takes 0.1 s off
        // the wait but moves a started clip on by 0.2 s.
        sound.time += Time::RealDelta() * (sound.time < 0 ? 1 : std::abs(sound.source->pitch));
        // Wrapping keeps a looping sound short of its end, so the sweep above leaves it in the
        // list.
        if (sound.time > 0 && sound.Loops()) sound.time = Repeat(sound.time, sound.clip->Length());
    }
}

void AudioSource::Play(float delay) {
    PlayingSound* current = Stage().MainSoundOf(*this);
    if (current && current->paused && current->clip == clip) return Resume();
    // The old sound goes before `Start` adds the new one, which keeps a source to one main sound.
    // If `Start` then refuses, the source is left without any.
    if (current) Stage().sounds.erase(Stage().sounds.begin() + (current - Stage().sounds.data()));
    Stage().Start(*this, clip, delay, 1, false);
}

void AudioSource::Pause() {
    for (PlayingSound& sound : Stage().sounds) sound.paused |= sound.source == this;
}

void AudioSource::Resume() {
    // This clears the flag on this source's sounds and leaves the others as they were.
    for (PlayingSound& sound : Stage().sounds) sound.paused &= sound.source != this;
}

void AudioSource::Stop() {
    std::erase_if(Stage().sounds, [this](const PlayingSound& sound) { return sound.source == this; });
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    Stage().Start(*this, std::move(oneShot), 0, volumeScale, true);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Stage().sounds, [this](const PlayingSound& sound) {
        // A delayed sound has a negative time while it waits, so it already counts as playing.
        return sound.source.Get() == this && !sound.paused && sound.time < sound.clip->Length();
    });
}

void AudioSource::PlayAt(AudioClipPtr oneShot, Vec3 position, float volume) {
    if (!oneShot) return;
    Object& object = Object::Create("One-shot sound", position);
    // The length is read here because the clip is moved away below.
    object.Destroy(oneShot->Length());
    AudioSource& source = object.Add<AudioSource>();
    source.positional = true;
    source.PlayOneShot(std::move(oneShot), volume);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

float AudioListener::Volume() { return Stage().volume; }
void AudioListener::SetVolume(float volume) { Stage().volume = Clamp01(volume); }
bool AudioListener::Paused() { return Stage().paused; }
void AudioListener::SetPaused(bool paused) { Stage().paused = paused; }
void AudioListener::OnEnable() { Stage().listeners.emplace_back(this); }
void AudioListener::OnDisable() { std::erase(Stage().listeners, this); }

} // namespace magpie
