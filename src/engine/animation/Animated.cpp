#include "engine/animation/Animated.h"

#include "engine/core/Fault.h"
#include "engine/core/RunState.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

#include <vector>

namespace magpie {

/// Advances every running `Animated`, in the order in which they were enabled.
class AnimationSystem final : public System {
public:
    AnimationSystem() : System(Phase::Animation) {}

    void Add(Animated& animated) {
        if (!std::exchange(animated.listed_, true)) running_.emplace_back(animated);
    }

    void Tick() override {
        // By index: an event may enable more of them.
        for (std::size_t i = 0; i < running_.size(); ++i) {
            Animated* animated = running_[i].Get();
            if (!animated || !animated->ActiveAndEnabled()) continue;
            Guarded("animation", [&] { animated->Advance(animated->realTime ? Time::RealDelta() : Time::Delta()); });
        }
        std::erase_if(running_, [](const Ref<Animated>& animated) {
            return !animated || !(animated->listed_ = animated->ActiveAndEnabled());
        });
    }

private:
    std::vector<Ref<Animated>> running_;
};

void Animated::OnEnable() { PerRun<AnimationSystem>().Add(*this); }

} // namespace magpie
