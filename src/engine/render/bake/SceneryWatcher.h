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
        /// The owner's revision when `state` was last found to match it.
        std::uint32_t revision = 0;

        void Change(State next);
    };
    using ModelWatch = Watch<MeshRenderer, std::shared_ptr<const Model>>;

    /// A visual of the list, sorted by kind once, so that a frame in which none came or went looks nothing up.
    struct Seen {
        const MeshRenderer* renderer = nullptr;
        const Effect* effect = nullptr;
        ModelWatch* watch = nullptr; ///< Found on first need; a static renderer's from then on.
    };

    void Add(const MeshRenderer& renderer, ModelWatch*& watch, Scenery& scenery);
    void Add(const Light& light, Scenery& scenery);

    std::unordered_map<const MeshRenderer*, ModelWatch> models_;
    std::unordered_map<const Light*, Watch<Light, Lamp>> lamps_;
    std::vector<Seen> seen_;
    std::uint64_t seenStamp_ = 0;
    std::size_t lastFixed_ = 0;
};

} // namespace magpie
