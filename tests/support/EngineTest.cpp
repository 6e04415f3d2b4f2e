/*
 * Runs one engine per test in fixed steps of a sixtieth of a second and moves the simulated clock
 * along with it. The log sink is set before the first engine starts and removed after the last one
 * is destroyed, so lines from start-up and shutdown are collected too. They are printed only when
 * the test has failed.
 */
#include "support/EngineTest.h"

#include "engine/input/Input.h"

namespace magpie {
namespace {

constexpr float kFrame = 1.f / 60;

} // namespace

EngineTest::EngineTest(std::vector<SceneDefinition> scenes) {
    Log::SetSink([this](Log::Level, std::string_view line) {
        const std::lock_guard lock{logMutex_};
        log_.emplace_back(line);
    });
    settings = {dataDirectory_.Path(), 1, std::move(scenes)};
    Restart();
}

EngineTest::~EngineTest() {
    engine.reset();
    Log::SetSink({});
    EXPECT_EQ(Faults::Count() - faultsBefore_, expectedFaults) << "faults";
    if (HasFailure())
        for (const std::string& line : log_) std::fprintf(stderr, "  log: %s\n", line.c_str());
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        device.unixTime += kFrame;
        engine->Frame(kFrame);
    }
}

void EngineTest::RunFor(float seconds) { Frames(RoundToInt(seconds / kFrame)); }

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
    for (int left = RoundToInt(seconds / kFrame); left > 0; --left) {
        if (done()) return true;
        Frames();
    }
    // The last frame may have made it true, so it is asked once more.
    return done();
}

void EngineTest::TapAt(Vec2 position) {
    InputFeed::TouchDown(0, position);
    InputFeed::TouchUp(0, position);
    Frames(2);
}

void EngineTest::Restart(const Action& whileClosed) {
    // Reset first: assigning alone would build the new engine while the old one still used the
    // directory.
    engine.reset();
    if (whileClosed) whileClosed();
    engine = std::make_unique<Engine>(settings, device);
}

int EngineTest::Logged(std::string_view text) const {
    const std::lock_guard lock{logMutex_};
    return int(std::ranges::count_if(log_, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

} // namespace magpie
