#include "content/SceneCatalog.h"

#include "content/ads/AdObjects.h"
#include "content/ads/SplashScene.h"
#include "content/prison/PrisonScene.h"

namespace magpie {

std::vector<SceneDefinition> SceneCatalog() {
    std::vector<SceneDefinition> scenes;
    scenes.push_back({"Splash", content::BuildSplashScene, {"SplashScene"}});
    scenes.push_back({"MainMenuScene", content::EnsureAds});
    scenes.push_back({"prisonLevels", prison::BuildPrisonScene});
    scenes.push_back({"Cut_Scene1", prison::BuildIntroScene});
    return scenes;
}

} // namespace magpie
