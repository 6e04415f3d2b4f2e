#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <vector>

namespace magpie {
class Animator;
}

namespace magpie::people {

/// Sets a figure's animator float "Speed" to its ground speed, in its own size, so that its feet keep pace with
/// whatever moves it: a controller, a path, an agent or a cut-scene.
class Gait final : public Component {
public:
    /// The speed that a parameter at 1 stands for while the figure stays on the spot.
    struct Pace {
        const char* parameter;
        float speed;
    };

    Ref<Animator> animator;
    float size = 1;
    std::vector<Pace> paces;
    std::vector<std::string> alwaysRaised; ///< Bools that are set on every activation.

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    Vec3 lastPosition_;
    Vec3 velocity_;
};

} // namespace magpie::people
