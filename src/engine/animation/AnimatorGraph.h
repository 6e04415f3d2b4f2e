#pragma once

#include "engine/animation/AnimationClip.h"

#include <deque>
#include <string_view>

namespace magpie {

/// A test of one animator parameter. Bools and triggers count as 0 or 1.
struct AnimatorCondition {
    enum class Test { Above, Below, Equal, Triggered };
    std::string parameter;
    Test test;
    float value = 0;
};

/// The conditions of a transition: `{when::On("Open")}`.
namespace when {
inline AnimatorCondition Above(std::string name, float v) {
    return {std::move(name), AnimatorCondition::Test::Above, v};
}
inline AnimatorCondition Below(std::string name, float v) {
    return {std::move(name), AnimatorCondition::Test::Below, v};
}
inline AnimatorCondition Equal(std::string name, int v) {
    return {std::move(name), AnimatorCondition::Test::Equal, float(v)};
}
inline AnimatorCondition On(std::string name) { return Above(std::move(name), 0.5f); }
inline AnimatorCondition Off(std::string name) { return Below(std::move(name), 0.5f); }
/// Taking the transition clears the trigger.
inline AnimatorCondition Triggered(std::string name) { return {std::move(name), AnimatorCondition::Test::Triggered}; }
} // namespace when

/// The states and transitions that an `Animator` runs. It holds no scene state, so many animators may share one.
///
///     AnimatorGraph graph;
///     graph.Base().State("Shut").State("Open", swing).Transition("Shut", "Open", {when::On("Open")});
///     door.Add<Animator>(graph.Share());
class AnimatorGraph {
public:
    /// A clip at its place along a blend's parameter.
    struct BlendPoint {
        float at;
        ClipPtr clip;
        float speed = 1;
    };
    struct StateDefinition {
        std::string name;
        std::vector<BlendPoint> points; ///< In ascending order.
        int parameter = -1;
    };
    struct Condition {
        int parameter;
        AnimatorCondition::Test test;
        float value;
    };
    struct TransitionDefinition {
        int from; ///< -1 for any state but `to`.
        int to;
        std::vector<Condition> conditions;
        float fade;
        bool waitsForEnd;
    };

    /// A state machine that starts in its first state. Add states before the transitions that name them (an
    /// unknown name throws). Each frame the first transition that holds, in the order added, is taken.
    class Layer {
    public:
        /// Without a clip, a state shows the layers below, or the pose that the objects were built in.
        Layer& State(std::string name, ClipPtr clip = nullptr, float speed = 1);
        /// Mixes the two clips nearest to a float parameter, keeping their cycles in step.
        Layer& Blend(std::string name, std::string_view parameter, std::vector<BlendPoint> points);
        /// `fade` is the seconds of the cross-fade.
        Layer& Transition(std::string_view from, std::string_view to, const std::vector<AnimatorCondition>& conditions,
                          float fade = kDefaultFade);
        /// From every state but `to` itself.
        Layer& FromAny(std::string_view to, const std::vector<AnimatorCondition>& conditions,
                       float fade = kDefaultFade);
        /// Once `from` has played through, and the conditions hold.
        Layer& AtEnd(std::string_view from, std::string_view to, const std::vector<AnimatorCondition>& conditions = {},
                     float fade = kDefaultFade);

        /// -1 when there is none.
        int IndexOf(std::string_view state) const;

        std::vector<StateDefinition> states;
        std::vector<TransitionDefinition> transitions;
        std::string mask; ///< The layer moves only this object and those below it.
        float weight = 1; ///< Where each animator's weight starts.

    private:
        friend class AnimatorGraph;
        Layer& Add(int from, std::string_view to, const std::vector<AnimatorCondition>& conditions, float fade,
                   bool atEnd);
        int Require(std::string_view state) const;

        std::shared_ptr<std::vector<std::string>> parameters_;
    };

    static constexpr float kDefaultFade = 0.18f;

    AnimatorGraph() { AddLayer({}, 1); }
    /// A graph that only plays `clip`, in a state of the clip's name.
    static std::shared_ptr<const AnimatorGraph> Playing(ClipPtr clip);

    Layer& Base() { return layers_.front(); }
    /// A layer that overrides the lower ones, by its weight, wherever its clips have tracks within `mask`.
    Layer& AddLayer(std::string mask, float weight);
    /// Moves the finished graph into the form that animators take.
    std::shared_ptr<const AnimatorGraph> Share() { return std::make_shared<const AnimatorGraph>(std::move(*this)); }

    const std::deque<Layer>& Layers() const { return layers_; }
    /// Every name that a condition or blend reads.
    const std::vector<std::string>& Parameters() const { return *parameters_; }

private:
    std::shared_ptr<std::vector<std::string>> parameters_ = std::make_shared<std::vector<std::string>>();
    std::deque<Layer> layers_;
};

} // namespace magpie
