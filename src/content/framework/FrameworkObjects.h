#pragma once

#include "content/sound/Sounds.h"

namespace magpie {

class SoundManager;

/// Makes whichever of the persistent framework objects are missing: the save store, the popup manager with its dialogs
/// and loading overlay, and the sound asset. Every scene calls it first, so that any scene can be started alone.
void EnsureFramework();

/// The scene's sound manager, with the named sounds, the lock clicks and a background loop (null for none).
SoundManager& AddSoundManager(AudioClipPtr music = ClipOf(Sound::NightTheme));

/// The menus' music, which goes on from one menu scene to the next and waits, paused, while other scenes play theirs.
/// A menu scene calls it in place of giving its sound manager a background loop.
void PlayMenuMusic();

} // namespace magpie
