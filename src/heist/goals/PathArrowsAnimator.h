#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace magpie {

/// Sends a pulse of colour along its children, which are sprites of arrows that lead to a target.
class PathArrowsAnimator : public Component {
public:
    bool isAscending = true;
    Color endColor;
    float beforeTime = 0.3f; ///< To turn `endColor`.
    float afterTime = 0.3f;  ///< To turn white again.
    float totalDelay = 0.1f; ///< From one arrow to the next.
    float repeatDelay = 2;

    // Not `OnStart`: the level flow hides and shows the arrows, and hiding ends the loop.
    void OnEnable() override;

private:
    Sequence Loop();
    void Pulse();
};

} // namespace magpie
