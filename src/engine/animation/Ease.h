#pragma once

namespace magpie {

/// How a change is spread over its time. `In` starts gently, `Out` ends gently; `Back` and `Elastic` overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};

/// The share of the change made at `t`, which is clamped to [0, 1]. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

} // namespace magpie
