#pragma once

#include "engine/animation/Animated.h"

#include <memory>

namespace magpie {

class AnimatorGraph;

/// Moves its object and the descendants by a graph of states that parameters steer, with cross-fades.
///
/// Any parameter name may be set and read back; those that the graph does not read have no effect. Disabling the
/// component freezes it; deactivating the object sends it back to its first states and clears its parameters.
/// It never moves its own object unless a clip has a track for it.
class Animator : public Animated {
public:
    explicit Animator(std::shared_ptr<const AnimatorGraph> graph = nullptr);
    ~Animator() override;

    /// Scales the playback of every state.
    float speed = 1;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetFloat(std::string_view name, float value);
    /// Moves the parameter towards `value`, most of the way in `dampTime`. Call it every frame or step.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    int GetInt(std::string_view name) const { return int(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Enters the state of that name, on whichever layer has it, unless it is the current one already. False when
    /// there is none.
    bool Play(std::string_view state) { return CrossFade(state, 0); }
    bool CrossFade(std::string_view state, float seconds);
    /// Jumps to a point of a state: 0 is its start and 1 its end.
    bool PlayFrom(std::string_view state, float progress);

    /// Kept without a caller in the game, which only sets the torch arm's weight: the tests read it back.
    float LayerWeight(int layer) const;
    /// A layer that the graph lacks is ignored.
    void SetLayerWeight(int layer, float weight);

    const AnimatorGraph* Graph() const;

    void OnDisable() override;

private:
    struct Playback;

    void Advance(float seconds) override;

    std::unique_ptr<Playback> playback_;
};

} // namespace magpie
