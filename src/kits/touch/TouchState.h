#pragma once

#include "engine/core/Time.h"
#include "kits/touch/TouchControls.h"

#include <map>

namespace magpie {

/// Where the on-screen controls leave what `TouchInput` reads. There is one to a run.
struct TouchState {
    struct Edges {
        std::int64_t pressedFrame = -1;
        std::int64_t releasedFrame = -1;
    };

    /// WASD and the arrows.
    static Vec2 KeyAxes();

    /// All that exist, shown or not.
    std::vector<Ref<Joystick>> joysticks;
    std::vector<Ref<TouchButton>> buttons;

    std::map<std::string, Edges, std::less<>> edges;
    Vec2 look{0, 0};
    std::int64_t lookFrame = -1;
};

} // namespace magpie
