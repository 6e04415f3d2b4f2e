#include "content/SceneCatalog.h"

#include "content/ads/AdObjects.h"
#include "content/ads/SplashScene.h"
#include "content/heist/HeistScenes.h"

namespace magpie {

std::vector<SceneDefinition> SceneCatalog() {
    std::vector<SceneDefinition> scenes;
    scenes.push_back({"Splash", content::BuildSplashScene, {"SplashScene"}});
    scenes.push_back({"MainMenuScene", content::EnsureAds});
    scenes.push_back({"Night Environment", content::BuildNightEnvironment, {"GameplayScene"}});
    scenes.push_back({"GamePlayTPS", content::BuildGamePlayTps});
    scenes.push_back({"GameplayNewTps", content::BuildGameplayNewTps, {"GamePlayNewTps"}});
    return scenes;
}

} // namespace magpie
