#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/singletons/Singleton.h"

namespace magpie {
class AudioSource;
}

namespace magpie::ZNGS {

/// Mutes music and effects as two preferences say. It searches the whole scene every frame: for light scenes only.
class AudioController : public SingletonScene<AudioController> {
public:
    static constexpr const char* kMusicKey = "IsMusicAuio"; ///< 1 is on.
    static constexpr const char* kSoundKey = "IsSoundAuio"; ///< 1 is on.

    Ref<AudioSource> BackGroundMusic;
    Ref<AudioSource> clickAudio;
    std::vector<Ref<AudioSource>> Audios;

    void Click();
    /// Kept without a caller: a sound operation that no scene of this game uses.
    void PlayBackGround(AudioClipPtr clip);
    /// Every source but the music.
    void SetVolumeMute(bool mute);
    void checkAudio();

    void OnStart() override { checkAudio(); }
    void OnUpdate() override { checkAudio(); }
};

} // namespace magpie::ZNGS
