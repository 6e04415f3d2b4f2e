#include "content/SceneCatalog.h"

#include "content/ads/AdObjects.h"
#include "content/ads/SplashScene.h"

namespace magpie {

std::vector<SceneDefinition> SceneCatalog() {
    std::vector<SceneDefinition> scenes;
    scenes.push_back({"Splash", content::BuildSplashScene, {"SplashScene"}});
    scenes.push_back({"MainMenuScene", content::EnsureAds});
    return scenes;
}

} // namespace magpie
