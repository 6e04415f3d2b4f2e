/*
 * Holds the run's quality settings and derives the size at which the world is drawn from a height
 * limit, where 0 means none.
 */
#include "engine/render/Quality.h"

#include "engine/core/RunState.h"
#include "engine/device/Screen.h"

#include <algorithm>

namespace magpie::Quality {
namespace {

int heightLimit = 0;
const ResetEachRun reset{heightLimit};

} // namespace

QualitySettings& Settings() { return PerRun<QualitySettings>(); }

IVec2 Resolution() {
    const IVec2 screen = Screen::Size();
    if (heightLimit == 0 || heightLimit >= screen.y) return screen;
    // A 1920 by 1080 screen limited to 720 gives 1280 by 720. Multiplying first keeps the integer
    // division from losing the ratio.
    return {std::max(1, screen.x * heightLimit / screen.y), heightLimit};
}

// At least 1, since 0 would lift the limit.
void SetResolution(IVec2 pixels) { heightLimit = std::max(1, pixels.y); }

} // namespace magpie::Quality
