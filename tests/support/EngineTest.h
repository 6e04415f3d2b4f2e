#pragma once

#include "engine/Core.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedDevice.h"
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <mutex>

namespace magpie {

/// A fresh engine on a temporary data directory and a simulated device, at 60 frames a second. The test fails on
/// any fault that it did not announce in `expectedFaults`.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(std::vector<SceneDefinition> scenes = {});
    ~EngineTest() override;

    void Frames(int count = 1);
    /// Runs frames for that much real time.
    void RunFor(float seconds);
    /// Runs frames until `done` holds; false when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& done, float seconds = 30);
    /// A finger down and up at a screen position, a frame each.
    void TapAt(Vec2 position);
    /// Quits, calls `whileClosed`, and starts again on the same data directory, with no scene loaded.
    void Restart(const Action& whileClosed = {});
    /// How many log lines so far contain `text`.
    int Logged(std::string_view text) const;

    SimulatedDevice device;
    EngineSettings settings; ///< Changes count from the next `Restart`.
    std::unique_ptr<Engine> engine;
    int expectedFaults = 0;

private:
    Files::TemporaryDirectory dataDirectory_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    int faultsBefore_ = Faults::Count();
};

} // namespace magpie
