#include "content/SceneCatalog.h"

#include "content/ads/AdObjects.h"
#include "content/ads/SplashScene.h"
#include "content/menus/MainMenuScene.h"
#include "content/menus/TemplateScenes.h"

namespace magpie {

std::vector<SceneDefinition> SceneCatalog() {
    std::vector<SceneDefinition> scenes;
    scenes.push_back({"Splash", content::BuildSplashScene, {"SplashScene"}});
    scenes.push_back({"MainMenuScene", content::BuildMainMenuScene});
    scenes.push_back({"Store", content::BuildStoreScene});
    scenes.push_back({"Manu", content::BuildTemplateMenu});
    scenes.push_back({"GamePlay", content::BuildTemplateGame});
    return scenes;
}

} // namespace magpie
