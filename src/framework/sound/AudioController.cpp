/*
 * Copies two stored on/off preferences onto the mute flags of the scene's audio sources:
 * `checkAudio` reads both, sets the music source itself and leaves the others to `SetVolumeMute`.
 */
#include "framework/sound/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"

namespace magpie::ZNGS {

void AudioController::Click() { clickAudio->Play(); }

void AudioController::PlayBackGround(AudioClipPtr clip) {
    BackGroundMusic->clip = std::move(clip);
    BackGroundMusic->Stop();
    BackGroundMusic->Play();
}

void AudioController::SetVolumeMute(bool mute) {
    const std::vector<AudioSource*> sources = Object::FindComponents<AudioSource>();
    Audios.assign(sources.begin(), sources.end());
    for (AudioSource* source : sources)
        if (source != BackGroundMusic.Get()) source->mute = mute;
}

void AudioController::checkAudio() {
    // Any value but 1 mutes, so a key that was never written reads 0 and means silence.
    if (BackGroundMusic) BackGroundMusic->mute = Prefs::GetInt(kMusicKey) != 1;
    SetVolumeMute(Prefs::GetInt(kSoundKey) != 1);
}

} // namespace magpie::ZNGS
