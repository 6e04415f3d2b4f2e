/*
 * Runs two audio sources, one for effects and one for music. The static calls go through
 * `Instance()` and end in `PlayEffect` or `PlayTrack`, which set up the source before playing.
 * `OnUpdate` watches the music source and starts a random playlist track once it falls silent,
 * unless `musicPaused_` is set.
 */
#include "framework/sound/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace magpie {

void AudioManager::OnCreate() {
    ComponentSingletonPersistent::OnCreate();
    // Both sources must exist before `OnStart` and `OnUpdate`, which use `MusicAudioSource`
    // without testing it.
    if (!SfxAudioSource) SfxAudioSource = Owner().Add<AudioSource>();
    if (!MusicAudioSource) MusicAudioSource = Owner().Add<AudioSource>();
}

void AudioManager::OnStart() {
    if (MusicPlayList.empty()) return;
    // Without the mode `_trackIndex` stays 0 and the first track is used. The index matters for
    // this opening track alone, since `OnUpdate` picks later ones at random.
    if (ActivatePlayListMode) _trackIndex = Random().Range(0, int(MusicPlayList.size()));
    if (MusicAudioSource->playOnEnable) PlayTrack(MusicPlayList[_trackIndex]);
}

void AudioManager::OnUpdate() {
    // Silence alone does not tell a pause from a finished track, so the flag keeps a paused track
    // from being replaced. A clip given to `PlayMusic` is followed by the playlist in the same
    // way.
    if (!musicPaused_ && !MusicAudioSource->IsPlaying() && !MusicPlayList.empty())
        PlayTrack(Random().Pick(MusicPlayList));
}

void AudioManager::Play(AudioClipPtr clip, bool playOnShot) {
    Instance().PlayEffect(std::move(clip), playOnShot, DefaultPitchVariance.LowPitchRange);
}

void AudioManager::Play(AudioClipPtr clip, bool playOnShot, float low, float high) {
    Instance().PlayEffect(std::move(clip), playOnShot, RandomPitch(low, high));
}

void AudioManager::RandomSoundEffect(const std::vector<AudioClipPtr>& clips, float low, float high) {
    const float pitch = RandomPitch(low, high);
    if (!clips.empty()) PlayEffect(Random().Pick(clips), false, pitch);
}

void AudioManager::PlayMusic(AudioClipPtr clip) { Instance().PlayTrack(std::move(clip)); }

void AudioManager::PlayMusic(AudioClipPtr clip, float volume) {
    // The volume stays on the source, so playlist tracks that follow this clip keep it too.
    Instance().MusicAudioSource->volume = volume;
    PlayMusic(std::move(clip));
}

void AudioManager::PauseMusic() {
    Instance().musicPaused_ = true;
    Instance().MusicAudioSource->Pause();
}

void AudioManager::UnPauseMusic() {
    Instance().musicPaused_ = false;
    Instance().MusicAudioSource->Resume();
}

void AudioManager::SetPitchToDefaultValue() { Instance().SfxAudioSource->pitch = DefaultPitchVariance.LowPitchRange; }

float AudioManager::RandomPitch(float low, float high) { return Random().Range(low, high); }

void AudioManager::PlayDisposableAudioSource(AudioClipPtr clip, Vec3 location) {
    KavmoorLibrary::Extensions::AudioClipExtensions::PlayClipAtPoint(std::move(clip), location);
}

void AudioManager::PlayEffect(AudioClipPtr clip, bool layered, float pitch) {
    // The pitch belongs to the shared source and not to the clip, so each effect sets it afresh
    // instead of inheriting the last one's.
    SfxAudioSource->pitch = pitch;
    if (layered) return SfxAudioSource->PlayOneShot(std::move(clip));
    SfxAudioSource->clip = std::move(clip);
    SfxAudioSource->Play();
}

void AudioManager::PlayTrack(AudioClipPtr clip) {
    // A new track ends any pause; otherwise `OnUpdate` would not move on when this one finishes.
    musicPaused_ = false;
    MusicAudioSource->Stop();
    MusicAudioSource->clip = std::move(clip);
    MusicAudioSource->Play();
}

namespace KavmoorLibrary::Extensions::AudioClipExtensions {

void Play(AudioClipPtr clip) { PlayClipAtPoint(std::move(clip), {}); }

void PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume, float pitch, float pan) {
    if (!clip) return;
    AudioSource& source = Object::Create("One-shot audio", position).Add<AudioSource>();
    // The length has to be read before the next line moves `clip` away.
    source.Owner().Destroy(clip->Length());
    source.clip = std::move(clip);
    source.volume = volume;
    source.pitch = pitch;
    source.pan = pan;
    source.Play();
}

} // namespace KavmoorLibrary::Extensions::AudioClipExtensions

} // namespace magpie
