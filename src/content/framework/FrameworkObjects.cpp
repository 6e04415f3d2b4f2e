#include "content/framework/FrameworkObjects.h"

#include "content/framework/Popups.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/device/Device.h"
#include "framework/panels/PopupManager.h"
#include "framework/save/DataPersistSystem.h"
#include "framework/save/Logger.h"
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

} // namespace magpie
