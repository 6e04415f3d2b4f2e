#pragma once

#include "engine/core/Scenes.h"
#include "framework/events/GameEvent.h"

namespace magpie {

/// Loads scenes and announces it, which is what brings up the loading overlay.
struct SceneLoader {
    SceneLoader() = delete;

    static GameEvent<> OnSceneStartLoadEvent;
    /// From the first `LoadSceneAsync` on, raised once for every scene that loads, by whatever means.
    static GameEvent<> OnSceneEndLoadEvent;
    static std::shared_ptr<SceneLoad> operation; ///< The load started last.

    static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name, bool isAdditive = false);
};

} // namespace magpie
