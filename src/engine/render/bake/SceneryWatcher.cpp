#include "engine/render/bake/SceneryWatcher.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Effect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace magpie {
namespace {

/// Seconds. Two changes closer together than this are an animation, not a switch.
constexpr float kRestless = 0.3f;

bool StillShows(const MeshRenderer& renderer, const Model& model) {
    if (model.mesh != renderer.mesh || model.transform != renderer.Owner().WorldMatrix() ||
        model.layer != renderer.Owner().Layer() || model.castShadows != renderer.castShadows ||
        model.materials.size() != std::max<std::size_t>(renderer.materials.size(), 1))
        return false;
    for (std::size_t slot = 0; slot < model.materials.size(); ++slot)
        if (model.materials[slot] != renderer.ShownMaterial(int(slot))) return false;
    return true;
}

} // namespace

template <class Source, class State>
void SceneryWatcher::Watch<Source, State>::Change(State next) {
    state = std::move(next);
    restless = Time::RealNow() - changedAt < kRestless;
    changedAt = Time::RealNow();
}

Scenery SceneryWatcher::Collect() {
    const auto gone = [](const auto& entry) { return !entry.second.source; };
    std::erase_if(models_, gone);
    std::erase_if(lamps_, gone);

    Scenery scenery;
    for (const Visual* visual : Visual::All()) {
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(visual))
            Add(*renderer, scenery);
        else if (const auto* effect = dynamic_cast<const Effect*>(visual))
            scenery.effects.push_back(effect);
    }
    for (const Light* light : Light::All()) Add(*light, scenery);
    return scenery;
}

void SceneryWatcher::Add(const MeshRenderer& renderer, Scenery& scenery) {
    if (!renderer.mesh) return;
    if (renderer.isStatic && renderer.joints.empty()) {
        const auto snapshot = [&] { return std::make_shared<const Model>(Model::Of(renderer)); };
        auto& watch = models_[&renderer];
        if (!watch.source)
            watch = {renderer, snapshot()};
        else if (!watch.restless && !StillShows(renderer, *watch.state))
            watch.Change(snapshot());
        if (!watch.restless) return scenery.fixed.push_back(watch.state);
    }
    scenery.moving.push_back(Model::Of(renderer));
}

void SceneryWatcher::Add(const Light& light, Scenery& scenery) {
    const Lamp lamp = Lamp::Of(light);
    auto& watch = lamps_[&light];
    if (!watch.source)
        watch = {light, lamp};
    else if (!watch.restless && lamp != watch.state)
        watch.Change(lamp);
    if (light.intensity > 0) (light.baked && !watch.restless ? scenery.bakedLamps : scenery.liveLamps).push_back(lamp);
}

} // namespace magpie
