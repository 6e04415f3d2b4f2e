/*
 * Finds clips by name in the handler's list and plays them on the manager's own source, on a
 * separate background object or on short-lived ones. `OnCreate` registers the first manager and
 * ties the button event to it, and `OnStart` then builds the background loop for that one alone.
 * Named lookups go through `ClipsNamed`, which returns an empty list when there is no handler or
 * no match.
 */
#include "framework/sound/SoundManager.h"

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "framework/events/EventHandler.h"

namespace magpie {

void SoundManager::OnCreate() {
    SetVolume();
    // A duplicate leaves before it reaches the button event, so the registered manager's listener
    // stays in place. It has already refreshed the master volume by then.
    if (instance) {
        Owner().Destroy();
        return;
    }
    instance = this;
    Owner().name = "[MANAGER]- SOUND_MANAGER";
    // This drops every earlier listener, whoever added it, so other code that wants the event must
    // subscribe afterwards.
    EventHandler::ButtonSound.RemoveAllListener();
    EventHandler::ButtonSound.AddListener(*this, &SoundManager::PlayButtonSound);
}

void SoundManager::OnStart() {
    // The second test keeps a duplicate from starting another loop.
    if (!backgroundMusicClip || instance.Get() != this) return;
    backgroundMusic = Object::Create("Background Music");
    AudioSource& source = backgroundMusic->Add<AudioSource>();
    source.clip = backgroundMusicClip;
    source.loop = true;
    source.volume = backgroundVolume;
    source.Play();
}

void SoundManager::PlaySound(std::string_view name, bool is2D) {
    AudioSource& source = Owner().GetOrAdd<AudioSource>();
    source.positional = !is2D;
    // The test is repeated for each match: with two clips of the same name, the second is dropped
    // once the first is sounding.
    for (const AudioClipPtr& clip : ClipsNamed(name))
        if (!source.IsPlaying()) source.PlayOneShot(clip);
}

void SoundManager::ChangeBackGroundSound(std::string_view soundName) {
    if (!backgroundMusic) return;
    AudioSource& source = backgroundMusic->Require<AudioSource>();
    // When several clips share the name, the last one in the list wins.
    for (const AudioClipPtr& clip : ClipsNamed(soundName)) source.clip = clip;
    source.Play();
}

void SoundManager::PlayLockClickSound(int index) {
    // Without a handler nothing happens, but with one an index outside `lockPickClickSound` makes
    // `at` throw `std::out_of_range`.
    if (soundHandlerInstance)
        linearAudioSourceComponent->PlayOneShot(soundHandlerInstance->lockPickClickSound.at(index));
}

void SoundManager::PlaySoundAtLocation(std::string_view name, Vec3 location) {
    Owner().GetOrAdd<AudioSource>().positional = true;
    for (const AudioClipPtr& clip : ClipsNamed(name)) AudioSource::PlayAt(clip, location);
}

void SoundManager::PlayClip(AudioClipPtr clip, Vec3 position, float volume) {
    if (!clip) return;
    AudioSource& source = Object::Create("One shot audio", position).Add<AudioSource>();
    source.clip = clip;
    source.positional = true;
    source.volume = volume;
    source.Play();
    source.Owner().Destroy(clip->Length());
}

void SoundManager::StopMusic() {
    if (backgroundMusic) backgroundMusic->Require<AudioSource>().Stop();
}

void SoundManager::SetVolume() { AudioListener::SetVolume(Prefs::GetFloat("Sound", 1)); }

std::vector<AudioClipPtr> SoundManager::ClipsNamed(std::string_view name) const {
    std::vector<AudioClipPtr> matches;
    if (soundHandlerInstance)
        for (const AudioClipPtr& clip : soundHandlerInstance->gameSoundsList)
            if (clip->Name() == name) matches.push_back(clip);
    return matches;
}

} // namespace magpie
