#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/singletons/ComponentSingleton.h"

namespace magpie {

class AudioSource;

/// A range of pitches.
struct PitchVariance {
    float LowPitchRange;
    float HighPitchRange;
};

/// A music playlist and an effects channel that go on across scenes.
class AudioManager : public KavmoorLibrary::Utilities::ComponentSingletonPersistent<AudioManager> {
public:
    static constexpr PitchVariance DefaultPitchVariance{1, 1};

    bool ActivatePlayListMode = false; ///< Starts at a random track.
    std::vector<AudioClipPtr> MusicPlayList;
    /// A source that the scene leaves out is added when the manager is created.
    Ref<AudioSource> SfxAudioSource, MusicAudioSource;

    /// With `playOnShot` it plays over the current effect; without, in its place.
    static void Play(AudioClipPtr clip, bool playOnShot = false);
    static void Play(AudioClipPtr clip, bool playOnShot, float low, float high);
    static void PlayMusic(AudioClipPtr clip);
    static void PlayMusic(AudioClipPtr clip, float volume);
    /// Kept without a caller: a sound operation that no scene of this game uses.
    static void PauseMusic();
    /// Kept without a caller: a sound operation that no scene of this game uses.
    static void UnPauseMusic();
    /// Kept without a caller: a sound operation that no scene of this game uses.
    static void SetPitchToDefaultValue();
    static float RandomPitch(float low, float high);
    /// Kept without a caller: a sound operation that no scene of this game uses.
    static void PlayDisposableAudioSource(AudioClipPtr clip, Vec3 location);
    /// Kept without a caller: a sound operation that no scene of this game uses.
    void RandomSoundEffect(const std::vector<AudioClipPtr>& clips, float low, float high);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void PlayEffect(AudioClipPtr clip, bool layered, float pitch);
    void PlayTrack(AudioClipPtr clip);

    int _trackIndex = 0;
    bool musicPaused_ = false;
};

/// Plays a clip once, on an object that then destroys itself.
namespace KavmoorLibrary::Extensions::AudioClipExtensions {
void Play(AudioClipPtr clip);
void PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume = 1, float pitch = 1, float pan = 0);
} // namespace KavmoorLibrary::Extensions::AudioClipExtensions

} // namespace magpie
