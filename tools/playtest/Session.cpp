/*
 * Runs the game frame by frame on a virtual clock and plays it through queued touches and keys.
 * Whatever takes game time goes through `Frame`, which refuses to run before the game has started,
 * after it has quit or beyond the current frame limit. `Reopen` leaves a fresh engine that is not
 * started, so `Start` or `Stage` has to come before the next frame. `Within` lowers the frame
 * limit for a while, and limits may be nested.
 */
#include "Session.h"

#include "content/SceneCatalog.h"
#include "content/economy/EconomyScreens.h"
#include "content/locks/LockBench.h"
#include "content/menus/MainMenuScene.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiInspector.h"
#include "topdown/TopDownBot.h"

namespace magpie::playtest {

Session::Session(SessionOptions options) : options_(std::move(options)) {
    const Stopwatch opening;
    // The directory belongs to the session and not to the engine, so saved data is still there
    // after `Reopen`.
    if (options_.dataDirectory.empty()) options_.dataDirectory = temporary_.emplace().Path();
    Reopen();
    Resize(options_.size);
    openingMilliseconds_ = opening.Milliseconds();
}

namespace {

/// The game's scenes, and those that exist only for looking at parts of it.
std::vector<SceneDefinition> PlaytestScenes() {
    // The game's own scenes stay in front, because `Start` loads scene 0 when it is given no name.
    std::vector<SceneDefinition> scenes = SceneCatalog();
    scenes.push_back({"EconomyScreens", screens::BuildScreensScene});
    scenes.push_back({"FixedTexts", content::BuildFixedTextsScene});
    scenes.push_back({"TopDownSelection", BuildTopDownSelectionStage});
    for (const lockables::BenchScene& bench : lockables::BenchScenes())
        scenes.push_back({bench.name, [bench] { lockables::BuildLockBench(bench.plan, bench.tools); }});
    return scenes;
}

} // namespace

void Session::Reopen() {
    // Destroyed first, so that the old engine is gone before the new one's settings and scenes are
    // made.
    engine_.reset();
    engine_.emplace(EngineSettings{options_.dataDirectory, options_.seed, PlaytestScenes()}, device);
    Screen::SetSize(options_.size);
    SetAdSupply(adSupply_);
    started_ = false;
}

void Session::Stage(const Action& build) {
    Reopen();
    // Set before `build`, which may then run frames itself.
    started_ = true;
    build();
}

void Session::Resize(IVec2 size) {
    Screen::SetSize(options_.size = size);
    if (!options_.render) return;
    // An offscreen surface cannot change its size.
    renderer_.reset();
    // The renderer goes before the window and comes back after it.
    window_.reset();
    window_.emplace(WindowSettings{.size = size, .offscreen = true});
    renderer_.emplace();
}

void Session::Start(const std::string& scene) {
    if (started_) throw CommandError("the game has already started");
    const Stopwatch starting;
    scene.empty() ? Scenes::Load(0) : Scenes::Load(scene);
    started_ = true;
    Frame();
    if (renderer_) {
        renderer_->Draw();
        renderer_->Finish();
    }
    // Time that the caller spends between the constructor and `Start` is not counted.
    firstFrameMilliseconds_ = openingMilliseconds_ + starting.Milliseconds();
}

void Session::Frame() {
    if (!started_) throw CommandError("the game has not started");
    if (Application::QuitRequested()) throw CommandError("the game has quit");
    // Thrown before anything is counted, so a refused frame moves neither the frame count nor the
    // clock.
    if (frames_ >= lastFrameAllowed_) throw OutOfFrames{};
    ++frames_;
    device.unixTime += 1.0 / kFramesPerSecond;
    const Stopwatch frame;
    // The window does the same: in the background the game stands still.
    if (Application::Focused()) engine_->Frame(1.f / kFramesPerSecond);
    if (afterFrame) afterFrame(frame.Milliseconds());
}

void Session::RunFor(float seconds) {
    for (int left = RoundToInt(seconds * kFramesPerSecond); left > 0; --left) Frame();
}

bool Session::RunUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before each frame and once more after the last, so a condition that already
    // holds costs no frame.
    for (int left = RoundToInt(seconds * kFramesPerSecond); !done(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

bool Session::Within(std::int64_t frames, const Action& play) {
    // An inner limit can only tighten the outer one: at frame 40 with an outer limit of 100, 30
    // frames give 70, but 80 still give 100.
    const std::int64_t outerLimit = std::exchange(lastFrameAllowed_, std::min(lastFrameAllowed_, frames_ + frames));
    try {
        play();
    } catch (const OutOfFrames&) {
        lastFrameAllowed_ = outerLimit;
        // The outer limit is used up as well, so the `Within` that set it has to be broken off
        // too.
        if (frames_ >= outerLimit) throw;
        // `play` may have been cut short with a finger still down, which would otherwise carry
        // over into what follows.
        InputFeed::ReleaseAll();
        return false;
    } catch (...) {
        lastFrameAllowed_ = outerLimit;
        throw;
    }
    lastFrameAllowed_ = outerLimit;
    return true;
}

void Session::TapAt(Vec2 position) {
    InputFeed::TouchDown(kTapFinger, position);
    InputFeed::TouchUp(kTapFinger, position);
    Frame();
    Frame();
}

bool Session::TryTap(std::string_view button) {
    const auto found = UiInspector::FindButton(button);
    if (found) TapAt(found->rect.Center());
    return found.has_value();
}

void Session::Tap(std::string_view button) {
    if (TryTap(button)) return;
    std::string others;
    for (const auto& other : UiInspector::Buttons()) others += " " + other.name;
    throw CommandError("no touch reaches a button {}; within reach:{}", button, others.empty() ? " none" : others);
}

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
    InputFeed::TouchDown(kTapFinger, from);
    Frame();
    // At least one step, which also keeps the division below from being by zero. Half a second
    // makes 30 moves, and 32 frames with the press and the release.
    const int steps = std::max(RoundToInt(seconds * kFramesPerSecond), 1);
    for (int step = 1; step <= steps; ++step) {
        InputFeed::TouchMove(kTapFinger, Lerp(from, to, float(step) / float(steps)));
        Frame();
    }
    InputFeed::TouchUp(kTapFinger, to);
    Frame();
}

void Session::HoldKey(Key key, float seconds) {
    InputFeed::KeyDown(key);
    RunFor(std::max(seconds, 1.f / kFramesPerSecond));
    InputFeed::KeyUp(key);
    Frame();
}

// The reference holds until the next `Resize`, which replaces the renderer.
Renderer& Session::Graphics() {
    if (!renderer_) throw CommandError("this needs --render");
    return *renderer_;
}

} // namespace magpie::playtest
