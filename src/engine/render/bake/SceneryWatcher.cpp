/*
 * Sorts the world's visuals and lights into what can be reused from earlier frames and what is
 * read afresh. `Collect` drops watches of lost sources, sorts the visuals anew if their list has
 * changed, then has `Add` compare static renderers and lights with their watches. A difference
 * swaps in a new state through `Change`; two in quick succession make the watch restless, and its
 * source counts as moving or live while that watch lasts.
 */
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

/// Compares without copying a material's pointer, which thousands of models would pay for in every frame.
bool ShowsMaterials(const MeshRenderer& renderer, const Model& model) {
    const std::vector<MaterialPtr>& slots = renderer.materials;
    // A renderer without slots still shows one material: an empty list matches a model of one,
    // compared with `ShownMaterial(0)`.
    if (model.materials.size() != std::max<std::size_t>(slots.size(), 1)) return false;
    for (std::size_t slot = 0; slot < model.materials.size(); ++slot) {
        const bool own = slot < slots.size() && slots[slot];
        if (own ? slots[slot] != model.materials[slot] : renderer.ShownMaterial(int(slot)) != model.materials[slot])
            return false;
    }
    return true;
}

} // namespace

template <class Source, class State>
void SceneryWatcher::Watch<Source, State>::Change(State next) {
    state = std::move(next);
    // Needs the old `changedAt`, which is therefore overwritten last. From its start at -1, a
    // first change at 0.1 s gives 1.1, a switch; another at 0.3 s gives 0.2, restless.
    restless = Time::RealNow() - changedAt < kRestless;
    changedAt = Time::RealNow();
}

Scenery SceneryWatcher::Collect() {
    const auto gone = [](const auto& entry) { return !entry.second.source; };
    std::erase_if(lamps_, gone);
    // A visual that is destroyed leaves the list first, so only a changed list can hold watches of lost ones.
    if (Visual::AllStamp() != seenStamp_) {
        std::erase_if(models_, gone);
        // Its entries point into `models_`, whose elements stay put when the map grows but not
        // when they are erased, so both are renewed together.
        seen_.clear();
        for (const Visual* visual : Visual::All()) {
            if (const auto* renderer = dynamic_cast<const MeshRenderer*>(visual))
                seen_.push_back({.renderer = renderer});
            else if (const auto* effect = dynamic_cast<const Effect*>(visual))
                seen_.push_back({.effect = effect});
        }
        seenStamp_ = Visual::AllStamp();
    }

    Scenery scenery;
    scenery.fixed.reserve(lastFixed_);
    for (Seen& seen : seen_) {
        if (seen.renderer)
            Add(*seen.renderer, seen.watch, scenery);
        else
            scenery.effects.push_back(seen.effect);
    }
    lastFixed_ = scenery.fixed.size();
    for (const Light* light : Light::All()) Add(*light, scenery);
    return scenery;
}

void SceneryWatcher::Add(const MeshRenderer& renderer, ModelWatch*& watch, Scenery& scenery) {
    if (!renderer.mesh) return;
    if (renderer.isStatic && renderer.joints.empty()) {
        const Object& owner = renderer.Owner();
        const auto snapshot = [&] { return std::make_shared<const Model>(Model::Of(renderer)); };
        if (!watch) watch = &models_[&renderer];
        if (!watch->source) {
            *watch = {renderer, snapshot()};
            watch->revision = owner.Revision();
        } else if (!watch->restless) {
            const Model& model = *watch->state;
            // Place and layer are compared only when this differs from the last one, while mesh,
            // shadows and materials are compared each time.
            const std::uint32_t revision = owner.Revision();
            // A new revision may still leave the same place, as when a parent moves there and back.
            const bool same = model.mesh == renderer.mesh && model.castShadows == renderer.castShadows &&
                              ShowsMaterials(renderer, model) &&
                              (revision == watch->revision ||
                               (model.transform == owner.WorldMatrix() && model.layer == owner.Layer()));
            if (!same) watch->Change(snapshot());
            watch->revision = revision;
        }
        // Tested after `Change`, so that the change that makes a renderer restless already sends
        // it to the moving list.
        if (!watch->restless) return scenery.fixed.push_back(watch->state);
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
    // A lamp without intensity is watched all the same, but listed nowhere.
    if (light.intensity > 0) (light.baked && !watch.restless ? scenery.bakedLamps : scenery.liveLamps).push_back(lamp);
}

} // namespace magpie
