/*
 * Plays a graph's states and writes the mixed result to the object and its descendants. Each layer
 * keeps a stack of voices: a transition or cross-fade pushes a new one on top, which gradually
 * covers those beneath until they are dropped. A frame first advances all layers, then mixes and
 * writes the pose, then sets the number tracks, and only then fires events. Parameters live in one
 * list shared by all layers, and conditions address it by index.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/PoseMixer.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

namespace magpie {
namespace {

using Test = AnimatorCondition::Test;

/// Stands in for the length of a state with no clip, or with a single pose.
constexpr float kShortestState = 1e-3f;

/// One state on its way in, on show, or on its way out.
struct Voice {
    int state = 0;
    // Counted in cycles, not seconds: 1 is the end of the first pass, and it goes on growing while
    // the state stays. `WrapTime` folds it back into the clip.
    float progress = 0;
    float fade = 0; ///< Seconds that it takes to cover the voices before it.
    float age = 0;
    std::vector<const PoseMixer::Binding*> bindings = {};
    std::size_t point = 0; ///< The blend stands between this point and the next,
    float towardsNext = 0; ///< this far along.

    // The first test also handles a fade of 0, which covers at once and would leave `smoothstep`
    // with two equal edges. With a fade of 0.4 and an age of 0.1, the cover is about 0.16.
    float Cover() const { return age >= fade ? 1 : glm::smoothstep(0.f, fade, age); }
    // Needs at least one binding. An exact half stays with the lower point.
    const PoseMixer::Binding& Dominant() const { return *bindings[point + (towardsNext > 0.5f)]; }
    float TimeIn(const AnimationClip& clip) const { return clip.WrapTime(progress * clip.Length()); }
};

struct LayerPlayback {
    const AnimatorGraph::Layer* definition;
    float weight;
    std::vector<Voice> voices; ///< The current state is last. Empty when the layer has no states.
};

/// The stretch of a clip that this frame played.
struct Played {
    const AnimationClip* clip;
    float from, to;
};

} // namespace

struct Animator::Playback {
    // Keeps alive the layer definitions and clips that the members below point into.
    std::shared_ptr<const AnimatorGraph> graph;
    std::vector<std::string> names; ///< The graph's parameters, then any others that were set.
    // Runs parallel to `names`. The graph's parameters come first and are never reordered, so the
    // indices in its conditions fit this list directly.
    std::vector<float> values;
    std::vector<LayerPlayback> layers;
    PoseMixer mixer;
    PoseMixer::Pose pose, layerPose, voicePose, nextPointPose;
    std::vector<Played> played;

    std::size_t IndexOf(std::string_view name) const {
        return std::size_t(std::ranges::find(names, name) - names.begin());
    }

    LayerPlayback* LayerAt(int index) {
        return index >= 0 && index < std::ssize(layers) ? &layers[std::size_t(index)] : nullptr;
    }

    /// The layer that has the state, and the state's index there.
    std::pair<LayerPlayback*, int> Find(std::string_view state) {
        for (LayerPlayback& layer : layers)
            if (const int index = layer.definition->IndexOf(state); index >= 0) return {&layer, index};
        return {};
    }

    void Reset() {
        std::ranges::fill(values, 0.f);
        // The default voice is the layer's first state at its start, with no fade and so fully
        // covering. Every layer that has states has a voice from here on, which other methods rely
        // on when they read the last one.
        for (LayerPlayback& layer : layers) layer.voices.assign(layer.definition->states.empty() ? 0 : 1, {});
    }

    bool Holds(const AnimatorGraph::Condition& condition) const {
        const float value = values[std::size_t(condition.parameter)];
        switch (condition.test) {
        case Test::Above: return value > condition.value;
        case Test::Below: return value < condition.value;
        case Test::Equal: return value == condition.value;
        case Test::Triggered: return value != 0;
        }
        return false;
    }

    void TakeTransition(LayerPlayback& layer) {
        const Voice& current = layer.voices.back();
        // Transitions are tried in the order in which they were added, and at most one is taken in
        // each call. One without conditions is taken as soon as its state allows.
        for (const auto& transition : layer.definition->transitions) {
            // A transition from any state skips its own target, which it would otherwise enter
            // again each frame while its conditions hold.
            const bool leaves = transition.from < 0 ? transition.to != current.state : transition.from == current.state;
            if (!leaves || (transition.waitsForEnd && current.progress < 1)) continue;
            if (!std::ranges::all_of(transition.conditions, [this](const auto& c) { return Holds(c); })) continue;
            // Triggers are spent only once all the conditions hold, so one that waits on another
            // condition stays set. Layers advance in order, so a trigger spent here is already
            // gone for the layers after this one.
            for (const auto& condition : transition.conditions)
                if (condition.test == Test::Triggered) values[std::size_t(condition.parameter)] = 0;
            // The push may move the voices in memory, so `current` must not be used after it.
            layer.voices.push_back({.state = transition.to, .fade = transition.fade});
            return;
        }
    }

    /// Finds the voice's place in its blend, and returns the seconds that one cycle takes there.
    float PlaceInBlend(Voice& voice, const AnimatorGraph::StateDefinition& state) const {
        const auto& points = state.points;
        if (points.empty()) return 0;
        const auto cycleAt = [&](std::size_t i) { return points[i].clip->Length() / points[i].speed; };
        if (points.size() == 1) return cycleAt(0);

        const float value = values[std::size_t(state.parameter)];
        // Stops at the last pair at the latest, so a next point always exists. The points must
        // ascend: with points at 0, 2 and 6, a value of 3 settles on the second, a quarter of the
        // way to the third.
        std::size_t i = 0;
        while (i + 2 < points.size() && value >= points[i + 1].at) ++i;
        voice.point = i;
        // Halfway between cycles of 4 s and 1 s, the rates 0.25 and 1 average to 0.625, a cycle of
        // 1.6 s rather than 2.5 s.
        voice.towardsNext = InverseLerp(points[i].at, points[i + 1].at, value);
        // Blending the rates keeps a slow walk stepping, where blending in a long idle's length would stall it.
        return 1 / Lerp(1 / std::max(cycleAt(i), kShortestState), 1 / std::max(cycleAt(i + 1), kShortestState),
                        voice.towardsNext);
    }

    void Advance(LayerPlayback& layer, Object& root, float seconds) {
        if (layer.voices.empty()) return;
        TakeTransition(layer);
        for (Voice& voice : layer.voices) {
            const auto& state = layer.definition->states[std::size_t(voice.state)];
            // Binding waits for the voice's first advance, as it needs the root object. The
            // bindings keep the order of the points, so `point` indexes both.
            if (voice.bindings.empty())
                for (const auto& point : state.points)
                    voice.bindings.push_back(&mixer.Bind(*point.clip, root, layer.definition->mask));
            const float before = voice.progress;
            // A state without clips has a cycle of 0 and is given the shortest length, so a
            // transition that waits for its end can go almost at once.
            voice.progress += seconds / std::max(PlaceInBlend(voice, state), kShortestState);
            // Fades move forward even when playback runs backwards.
            voice.age += std::abs(seconds);
            // Only the current state of a layer with some weight fires events, and in a blend only
            // its dominant clip. States that are fading out stay silent.
            if (&voice == &layer.voices.back() && !voice.bindings.empty() && layer.weight > 0) {
                const AnimationClip* clip = voice.Dominant().clip;
                const float length = std::max(clip->Length(), kShortestState);
                // Cycles become seconds of this clip: progress from 1.5 to 1.6 in a clip of 2 s is
                // the stretch from 3 to 3.2.
                played.push_back({clip, before * length, voice.progress * length});
            }
        }
        const auto opaque =
            std::find_if(layer.voices.rbegin(), layer.voices.rend(), [](const Voice& v) { return v.Cover() >= 1; });
        // Nothing beneath the topmost fully covering voice can be seen. `base() - 1` is that same
        // voice as a forward iterator, so it stays while all before it go: covers of 1, 1 and 0.3
        // leave the last two.
        if (opaque != layer.voices.rend()) layer.voices.erase(layer.voices.begin(), opaque.base() - 1);
    }

    /// The voice's clips laid over `pose`.
    void Sample(const Voice& voice, PoseMixer::Pose& result) {
        const auto sample = [&](const PoseMixer::Binding& binding, PoseMixer::Pose& into) {
            // Starting from the layers below leaves them showing wherever this clip has no track.
            into = pose;
            PoseMixer::Sample(binding, voice.TimeIn(*binding.clip), into);
        };
        if (voice.bindings.empty()) {
            result = pose;
        } else if (voice.towardsNext == 0 || voice.towardsNext == 1) {
            // A state with one clip always ends up here, since its `towardsNext` stays 0. It has
            // no second binding to read.
            sample(voice.Dominant(), result);
        } else {
            sample(*voice.bindings[voice.point], result);
            sample(*voice.bindings[voice.point + 1], nextPointPose);
            mixer.Mix(result, nextPointPose, voice.towardsNext);
        }
    }

    void WritePose() {
        // Each frame starts from the rest pose, so a part that no clip moves any longer returns to
        // it.
        pose = mixer.Rest();
        for (const LayerPlayback& layer : layers) {
            if (layer.weight <= 0 || layer.voices.empty()) continue;
            // The lowest voice is laid down whole, whatever its own cover. Those above it are
            // mixed in by theirs.
            Sample(layer.voices.front(), layerPose);
            for (std::size_t i = 1; i < layer.voices.size(); ++i) {
                Sample(layer.voices[i], voicePose);
                mixer.Mix(layerPose, voicePose, layer.voices[i].Cover());
            }
            // At full weight a swap will do: `layerPose` already includes the layers below, and
            // the next layer overwrites what it gets in exchange.
            if (layer.weight < 1)
                mixer.Mix(pose, layerPose, layer.weight);
            else
                pose.swap(layerPose);
        }
        mixer.Write(pose);
    }

    void SetNumbers() const {
        for (const LayerPlayback& layer : layers) {
            if (layer.weight <= 0 || layer.voices.empty() || layer.voices.back().bindings.empty()) continue;
            const Voice& current = layer.voices.back();
            current.Dominant().numbers.SetNumbers(current.TimeIn(*current.Dominant().clip));
        }
    }
};

Animator::Animator(std::shared_ptr<const AnimatorGraph> graph) : playback_(std::make_unique<Playback>()) {
    if (!graph) return;
    playback_->names = graph->Parameters();
    playback_->values.resize(playback_->names.size());
    for (const auto& layer : graph->Layers()) playback_->layers.push_back({&layer, layer.weight, {}});
    // Only the shared pointer moves. The graph stays where it is, and the layer addresses taken
    // above remain valid.
    playback_->graph = std::move(graph);
    playback_->Reset();
}

Animator::~Animator() = default;

void Animator::SetFloat(std::string_view name, float value) {
    const std::size_t index = playback_->IndexOf(name);
    if (index == playback_->names.size()) {
        playback_->names.emplace_back(name);
        playback_->values.emplace_back();
    }
    playback_->values[index] = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    // The approach is exponential, so its result hardly depends on the frame rate. A `deltaTime`
    // equal to `dampTime` covers about 63 percent of the way.
    const float next = dampTime > 0 ? Lerp(GetFloat(name), value, 1 - std::exp(-deltaTime / dampTime)) : value;
    SetFloat(name, std::abs(next - value) < 1e-4f ? value : next);
}

float Animator::GetFloat(std::string_view name) const {
    const std::size_t index = playback_->IndexOf(name);
    return index < playback_->values.size() ? playback_->values[index] : 0;
}

bool Animator::CrossFade(std::string_view state, float seconds) {
    const auto [layer, index] = playback_->Find(state);
    // The newest voice counts as current even while it is still fading in. A state that is fading
    // out may be entered again, and then starts afresh as a new voice.
    if (layer && layer->voices.back().state != index) layer->voices.push_back({.state = index, .fade = seconds});
    return layer;
}

bool Animator::PlayFrom(std::string_view state, float progress) {
    const auto [layer, index] = playback_->Find(state);
    // Replaces all voices, so running fades are cut off and the new state covers at once.
    if (layer) layer->voices.assign(1, {.state = index, .progress = progress});
    return layer;
}

float Animator::LayerWeight(int layer) const {
    const LayerPlayback* found = playback_->LayerAt(layer);
    return found ? found->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayback* found = playback_->LayerAt(layer)) found->weight = Clamp01(weight);
}

const AnimatorGraph* Animator::Graph() const { return playback_->graph.get(); }

void Animator::OnDisable() {
    // Tells a disabled component from a deactivated object. Layer weights survive both.
    if (!Owner().ActiveInHierarchy()) playback_->Reset();
}

void Animator::Advance(float seconds) {
    Playback& playback = *playback_;
    playback.played.clear();
    for (LayerPlayback& layer : playback.layers) playback.Advance(layer, Owner(), seconds * speed);
    playback.WritePose();
    // Game code may steer this animator from here on, so the pose is finished first.
    playback.SetNumbers();
    // The stretches hold clips rather than voices, so an event may change this animator's state
    // while the loop runs.
    for (const Played& stretch : playback.played) stretch.clip->FireEvents(Owner(), stretch.from, stretch.to);
}

} // namespace magpie
