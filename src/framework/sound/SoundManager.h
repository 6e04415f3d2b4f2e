#pragma once

#include "engine/math/Math.h"
#include "framework/DevBehaviour.h"
#include "framework/sound/SoundHandler.h"

namespace magpie {

class AudioSource;

/// A scene's named sounds, background loop and button click. Scenes may lack one, so test `instance` first.
class SoundManager : public DevBehaviour {
public:
    inline static Ref<SoundManager> instance;

    std::shared_ptr<const SoundHandler> soundHandlerInstance;
    AudioClipPtr taserSound;
    AudioClipPtr backgroundMusicClip;
    float backgroundVolume = 0.5f;
    Ref<Object> backgroundMusic;                 ///< Made at the start, when there is a clip for it.
    Ref<AudioSource> linearAudioSourceComponent; ///< Plays the lock clicks.

    /// Dropped while an earlier sound is still playing.
    void PlaySound(std::string_view name, bool is2D);
    void PlaySound(SoundsEnum sound, bool is2D = true) { PlaySound(ToString(sound), is2D); }
    /// Loops that sound in the background. An unknown name restarts the current one.
    void ChangeBackGroundSound(std::string_view soundName);
    void ChangeBackGroundSound(SoundsEnum sound) { ChangeBackGroundSound(ToString(sound)); }
    void PlayLockClickSound(int index);
    /// Kept without a caller: a sound operation that no scene of this game uses.
    void PlaySoundAtLocation(std::string_view name, Vec3 location);
    void PlayClip(AudioClipPtr clip, Vec3 position, float volume);
    /// Kept without a caller: a sound operation that no scene of this game uses.
    void StopMusic();
    /// Takes the master volume from the preferences.
    void SetVolume();

    void OnCreate() override;
    void OnStart() override;

private:
    void PlayButtonSound() { PlaySound(SoundsEnum::Button); }
    std::vector<AudioClipPtr> ClipsNamed(std::string_view name) const;
};

} // namespace magpie
