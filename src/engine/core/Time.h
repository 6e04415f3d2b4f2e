#pragma once

#include <cstdint>

namespace magpie {

/// The frame clocks, in seconds since the run began. Game time follows the time scale; real time does not.
namespace Time {
inline constexpr float kPhysicsStep = 0.02f;

/// Game time since the last frame; inside a physics step, the step.
float Delta();
float RealDelta();
float Now();
float RealNow();
float SinceSceneLoad();
std::int64_t FrameCount();
/// How far game time has run past the last physics step, from 0 to 1.
float StepFraction();

float Scale();
/// Counts from the next frame, and outlasts scene loads.
void SetScale(float scale);
/// True while a `GameHalt` exists.
bool Halted();
} // namespace Time

/// While one exists the game stands as if it were in the background: game time stops, and no per-frame hook,
/// sequence, scheduled call or scene load runs. Systems go on, so buttons still answer.
class GameHalt {
public:
    GameHalt();
    ~GameHalt();
    GameHalt(const GameHalt&) = delete;
    GameHalt& operator=(const GameHalt&) = delete;
};

} // namespace magpie
