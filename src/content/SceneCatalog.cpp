/*
 * Lists the scenes the engine can load, pairing each name with the function that builds it. Play
 * hands the list to the engine, and RequireScene walks it again to word its error message. Both
 * the order and the spelling matter to code elsewhere.
 */
#include "content/SceneCatalog.h"

#include "content/ads/AdObjects.h"
#include "content/ads/SplashScene.h"
#include "content/city/CityStreet.h"
#include "content/heist/HeistScenes.h"
#include "content/heist/StoryIntro.h"
#include "content/menus/MainMenuScene.h"
#include "content/menus/TemplateScenes.h"
#include "content/prison/PrisonScene.h"
#include "content/topdown/TopDownScenes.h"

namespace magpie {

std::vector<SceneDefinition> SceneCatalog() {
    std::vector<SceneDefinition> scenes;
    // Keep this entry first: main loads index 0 when no scene is named, and UserConsentManager
    // runs its loading bar only there.
    scenes.push_back({"Splash", content::BuildSplashScene, {"SplashScene"}});
    scenes.push_back({"MainMenuScene", content::BuildMainMenuScene});
    scenes.push_back({"ContractScene", content::BuildContractScene});
    scenes.push_back({"prisonLevels", prison::BuildPrisonScene});
    scenes.push_back({"Cut_Scene1", prison::BuildIntroScene});
    scenes.push_back({"Night Environment", content::BuildNightEnvironment, {"GameplayScene"}});
    scenes.push_back({"GamePlayTPS", content::BuildGamePlayTps});
    scenes.push_back({"GameplayNewTps", content::BuildGameplayNewTps, {"GamePlayNewTps"}});
    scenes.push_back({"Store", content::BuildStoreScene});
    // Scenes are asked for by string, so a name must be changed together with the code that loads
    // it.
    scenes.push_back({"Manu", content::BuildTemplateMenu});
    scenes.push_back({"GamePlay", content::BuildTemplateGame});
    scenes.push_back({"TopDownMode", content::BuildTopDownMode});
    scenes.push_back({"BankScene", content::BuildBankScene});
    scenes.push_back({"StoryScene", content::BuildStoryScene});
    return scenes;
}

} // namespace magpie
