#include "framework/scenes/SceneLoader.h"

#include "engine/core/Object.h"
#include "framework/AdHooks.h"

namespace magpie {

GameEvent<> SceneLoader::OnSceneStartLoadEvent;
GameEvent<> SceneLoader::OnSceneEndLoadEvent;
std::shared_ptr<SceneLoad> SceneLoader::operation;

namespace {
const ResetEachRun reset{SceneLoader::operation};
}

std::shared_ptr<SceneLoad> SceneLoader::LoadSceneAsync(std::string_view name, bool isAdditive) {
    // Asked for first: an unknown scene must throw before an overlay goes up that nothing would take down.
    const auto load = Scenes::LoadAsync(name, isAdditive ? LoadMode::Additive : LoadMode::Replace);
    const bool firstLoad = !std::exchange(operation, load);
    if (firstLoad) Scenes::Loaded().Add([](const std::string&) { OnSceneEndLoadEvent.Send(); });

    if (auto* ads = Object::FindComponent<IAdFacade>()) ads->HideBigBannerForSceneLoad();
    OnSceneStartLoadEvent.Send();
    return load;
}

} // namespace magpie
