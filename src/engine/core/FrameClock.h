#pragma once

#include <cstdint>

namespace magpie {

/// The state behind `Time`. Totals are doubles so that a long run keeps its precision.
struct FrameClock {
    double game = 0;
    double real = 0;
    double sceneLoadedAt = 0;
    double unstepped = 0; ///< Game time that the physics has yet to simulate.
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;

    void Advance(float realSeconds);
    /// Takes one physics step's worth of time, if there is that much.
    bool TakeStep();
};

} // namespace magpie
