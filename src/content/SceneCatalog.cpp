#include "content/SceneCatalog.h"

#include "content/ads/AdObjects.h"
#include "content/ads/SplashScene.h"
#include "content/city/CityStreet.h"
#include "content/menus/PlainMenu.h"
#include "content/prison/PrisonScene.h"

namespace magpie {

std::vector<SceneDefinition> SceneCatalog() {
    std::vector<SceneDefinition> scenes;
    scenes.push_back({"Splash", content::BuildSplashScene, {"SplashScene"}});
    scenes.push_back({"MainMenuScene", content::BuildPlainMenu});
    scenes.push_back({"ContractScene", content::BuildContractScene});
    scenes.push_back({"prisonLevels", prison::BuildPrisonScene});
    scenes.push_back({"Cut_Scene1", prison::BuildIntroScene});
    return scenes;
}

} // namespace magpie
