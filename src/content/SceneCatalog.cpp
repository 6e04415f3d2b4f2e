#include "content/SceneCatalog.h"

namespace magpie {

std::vector<SceneDefinition> SceneCatalog() {
    std::vector<SceneDefinition> scenes;
    return scenes;
}

} // namespace magpie
