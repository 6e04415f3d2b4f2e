#include "content/framework/FrameworkObjects.h"

#include "content/framework/Popups.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/device/Device.h"
#include "framework/panels/PopupManager.h"
#include "framework/save/DataPersistSystem.h"
#include "framework/save/Logger.h"
#include "framework/sound/AudioManager.h"
#include "framework/sound/SoundManager.h"

namespace magpie {
namespace {

Ref<AudioSource> clickSource;

std::shared_ptr<const SoundHandler> SoundAsset() {
    auto asset = std::make_shared<SoundHandler>();
    for (const Sound sound :
         {Sound::Button, Sound::LevelComplete, Sound::LevelFail, Sound::Checkpoint, Sound::GPHero, Sound::CoinCollect})
        asset->gameSoundsList.push_back(ClipOf(sound));
    for (const Sound sound : {Sound::LockClick, Sound::LockClickLow, Sound::LockClickHigh, Sound::LockSet})
        asset->lockPickClickSound.push_back(ClipOf(sound));
    return asset;
}

/// Widgets click on a source of their own. On the sound manager's, which plays one sound at a time, the click would
/// shut out whatever the button's operation plays.
void EnsureClickSound() {
    if (!clickSource) {
        clickSource = Object::Create("Click Sound").Add<AudioSource>();
        clickSource->clip = ClipOf(Sound::Button);
        clickSource->Owner().KeepAcrossScenes();
        ui::SetClickSound([] { clickSource->Play(); });
    }
    // The last scene's audio controller may have muted it.
    clickSource->mute = false;
}

/// Holds the menus' music for as long as its scene is loaded.
class MenuMusic final : public Component {
public:
    void OnEnable() override {
        if (AudioManager::instance) AudioManager::UnPauseMusic();
    }
    void OnDisable() override {
        if (AudioManager::instance) AudioManager::PauseMusic();
    }
};

} // namespace

void EnsureFramework() {
    DataPersistSystem::Instance();
    // Its buttons open and empty the event log, which is a developer's business: a player's copy never shows them.
    ZN_Logger::LogSettings::Instance()._cheatActivated = Device::Current().IsEditor();
    if (!SoundHandler::Instance()) SoundHandler::Provide(SoundAsset());
    if (!PopupManager::Instance()) popups::Manager().Instantiate();
    EnsureClickSound();
}

SoundManager& AddSoundManager(AudioClipPtr music) {
    EnsureFramework();
    const Template recipe{"Sound Manager", [&](Object& root) {
                              root.Add<AudioSource>();
                              SoundManager& manager = root.Add<SoundManager>();
                              manager.soundHandlerInstance = SoundHandler::Instance();
                              manager.taserSound = ClipOf(Sound::Taser);
                              manager.backgroundMusicClip = music;
                              manager.linearAudioSourceComponent = root.AddChild("Lock Clicks").Add<AudioSource>();
                          }};
    return recipe.Instantiate().Require<SoundManager>();
}

void PlayMenuMusic() {
    if (!AudioManager::instance) {
        Object& root = Object::Create("Audio Manager");
        AudioManager& music = root.Add<AudioManager>();
        music.ActivatePlayListMode = true;
        music.MusicPlayList = {ClipOf(Sound::NightTheme)};
        music.SfxAudioSource = root.Add<AudioSource>();
        music.MusicAudioSource = root.AddChild("Music").Add<AudioSource>();
        music.MusicAudioSource->volume = 0.5f;
        music.MusicAudioSource->playOnEnable = true;
    }
    Object::Create("Menu Music").Add<MenuMusic>();
}

} // namespace magpie
