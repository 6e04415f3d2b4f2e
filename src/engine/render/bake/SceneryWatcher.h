#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Scenery.h"

#include <unordered_map>

namespace magpie {

/// Reads the world's visuals and lights into a `Scenery`, frame after frame. What is marked as static or baked but
/// keeps changing is treated as moving from then on, so that it does not cost a bake in every frame.
class SceneryWatcher {
public:
    Scenery Collect();

private:
    template <class Source, class State>
    struct Watch {
        Ref<const Source> source;
        State state;
        float changedAt = -1;
        bool restless = false;

        void Change(State next);
    };

    void Add(const MeshRenderer& renderer, Scenery& scenery);
    void Add(const Light& light, Scenery& scenery);

    std::unordered_map<const MeshRenderer*, Watch<MeshRenderer, std::shared_ptr<const Model>>> models_;
    std::unordered_map<const Light*, Watch<Light, Lamp>> lamps_;
};

} // namespace magpie
