#pragma once

#include "engine/core/Scenes.h"

namespace magpie {

/// Every scene of the game in build order. The game starts on the first.
std::vector<SceneDefinition> SceneCatalog();

} // namespace magpie
