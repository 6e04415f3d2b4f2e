/*
 * Advances the game and real clocks by one frame, hands out fixed physics steps from the game time
 * gained, and answers the `Time` queries.
 */
#include "engine/core/Time.h"

#include "engine/core/FrameClock.h"
#include "engine/core/RunState.h"

namespace magpie {
namespace {

/// After a hitch the game slows down rather than leaping ahead.
constexpr float kLongestFrame = 0.1f;

// A count rather than a flag, so that halts may overlap: time resumes when the last `GameHalt` is
// gone.
int halts = 0;

FrameClock& Clock() { return PerRun<FrameClock>(); }

} // namespace

void FrameClock::Advance(float realSeconds) {
    ++frame;
    realDelta = realSeconds;
    // The cap comes before the scale: a frame of 0.5 s at scale 2 gives 0.1 * 2 = 0.2 s of game
    // time.
    delta = Time::Halted() ? 0 : std::min(realSeconds, kLongestFrame) * scale;
    real += realDelta;
    game += delta;
    unstepped += delta;
}

// Takes one step per call, so a caller repeats it until false: 0.05 s gives two steps and leaves
// 0.01 s, a `StepFraction` of 0.5.
bool FrameClock::TakeStep() {
    if (unstepped < Time::kPhysicsStep) return false;
    unstepped -= Time::kPhysicsStep;
    return true;
}

float Time::Delta() { return Clock().inPhysicsStep ? kPhysicsStep : Clock().delta; }
float Time::RealDelta() { return Clock().realDelta; }
float Time::Now() { return float(Clock().game); }
float Time::RealNow() { return float(Clock().real); }
float Time::SinceSceneLoad() { return float(Clock().game - Clock().sceneLoadedAt); }
std::int64_t Time::FrameCount() { return Clock().frame; }
float Time::StepFraction() { return std::min(float(Clock().unstepped / kPhysicsStep), 1.f); }
float Time::Scale() { return Clock().scale; }
// Negative values and NaN fail the comparison and become 0.
void Time::SetScale(float scale) { Clock().scale = scale > 0 ? std::min(scale, 100.f) : 0; }
bool Time::Halted() { return halts > 0; }

GameHalt::GameHalt() { ++halts; }
GameHalt::~GameHalt() { --halts; }

} // namespace magpie
