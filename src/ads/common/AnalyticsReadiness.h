#pragma once

#include "engine/core/RunState.h"

namespace magpie {

/// Whether the analytics service has been set up in this run. The analytics bridge owns it; the parts beneath the
/// bridge, such as the device rating, read it here.
struct AnalyticsReadiness {
    inline static bool ready = false;
    inline static const ResetEachRun reset{ready};
};

} // namespace magpie
