#include "content/SceneCatalog.h"

#include "content/ads/AdObjects.h"
#include "content/ads/SplashScene.h"
#include "content/topdown/TopDownScenes.h"

namespace magpie {

std::vector<SceneDefinition> SceneCatalog() {
    std::vector<SceneDefinition> scenes;
    scenes.push_back({"Splash", content::BuildSplashScene, {"SplashScene"}});
    scenes.push_back({"MainMenuScene", content::EnsureAds});
    scenes.push_back({"TopDownMode", content::BuildTopDownMode});
    scenes.push_back({"StoryScene", content::BuildStoryScene});
    return scenes;
}

} // namespace magpie
