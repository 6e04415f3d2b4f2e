#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/state/GameEnums.h"

namespace magpie {

/// The asset that lists the game's named sounds.
struct SoundHandler {
    std::vector<AudioClipPtr> lockPickClickSound;
    SoundsEnum gameSoundsEnum = SoundsEnum::Button; ///< A scene editor's selection.
    std::vector<AudioClipPtr> gameSoundsList;       ///< Named after the members of `SoundsEnum`.

    /// The asset that the content provided for this run, or null.
    static std::shared_ptr<const SoundHandler> Instance();
    static void Provide(std::shared_ptr<const SoundHandler> asset);
};

} // namespace magpie
