/*
 * Builds the layers, states and transitions that an `Animator` plays. Names are resolved while
 * building: states become indices within their layer, and parameters become indices into one list.
 * States must therefore be added before the transitions that name them, and the order of
 * transitions is the order in which playback tries them.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>
#include <stdexcept>

namespace magpie {
namespace {

// Returns the index of `name`, appending it when new. Names are only ever added at the end, so
// indices handed out earlier stay valid.
int Intern(std::vector<std::string>& names, std::string_view name) {
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) names.emplace_back(name);
    return int(index);
}

} // namespace

using Layer = AnimatorGraph::Layer;

Layer& Layer::State(std::string name, ClipPtr clip, float speed) {
    StateDefinition& state = states.emplace_back(StateDefinition{std::move(name), {}});
    // A state without a clip gets no blend points, and playback then shows the layers beneath it.
    if (clip) state.points.push_back({0, std::move(clip), speed});
    return *this;
}

Layer& Layer::Blend(std::string name, std::string_view parameter, std::vector<BlendPoint> points) {
    states.push_back({std::move(name), std::move(points), Intern(*parameters_, parameter)});
    return *this;
}

Layer& Layer::Transition(std::string_view from, std::string_view to, const std::vector<AnimatorCondition>& conditions,
                         float fade) {
    return Add(Require(from), to, conditions, fade, false);
}

Layer& Layer::FromAny(std::string_view to, const std::vector<AnimatorCondition>& conditions, float fade) {
    // A source of -1 stands for any state.
    return Add(-1, to, conditions, fade, false);
}

Layer& Layer::AtEnd(std::string_view from, std::string_view to, const std::vector<AnimatorCondition>& conditions,
                    float fade) {
    return Add(Require(from), to, conditions, fade, true);
}

Layer& Layer::Add(int from, std::string_view to, const std::vector<AnimatorCondition>& conditions, float fade,
                  bool atEnd) {
    // An unknown target throws here, before the layer's transitions are touched.
    TransitionDefinition transition{from, Require(to), {}, fade, atEnd};
    for (const AnimatorCondition& condition : conditions)
        transition.conditions.push_back({Intern(*parameters_, condition.parameter), condition.test, condition.value});
    transitions.push_back(std::move(transition));
    return *this;
}

int Layer::IndexOf(std::string_view state) const {
    // Of two states with the same name, only the first can be found.
    const auto found = std::ranges::find(states, state, &StateDefinition::name);
    return found == states.end() ? -1 : int(found - states.begin());
}

int Layer::Require(std::string_view state) const {
    const int index = IndexOf(state);
    if (index < 0) throw std::invalid_argument("the animator has no state \"" + std::string(state) + "\"");
    return index;
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Playing(ClipPtr clip) {
    AnimatorGraph graph;
    // The clip must not be null, as its name becomes the state's name.
    graph.Base().State(clip->Name(), clip);
    return graph.Share();
}

Layer& AnimatorGraph::AddLayer(std::string mask, float weight) {
    Layer& layer = layers_.emplace_back();
    layer.mask = std::move(mask);
    layer.weight = weight;
    // All layers share one parameter list, so a name means the same index, and the same value, in
    // each of them.
    layer.parameters_ = parameters_;
    return layer;
}

} // namespace magpie
