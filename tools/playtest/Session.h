#pragma once

#include "engine/core/Engine.h"
#include "engine/device/SimulatedDevice.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "services/local/StandIns.h"

#include <chrono>

namespace magpie::playtest {

/// A command could not do what it was asked. The text becomes the answer's `error`.
class CommandError : public std::runtime_error {
public:
    template <class... Args>
    explicit CommandError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Measures wall-clock time.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

struct SessionOptions {
    std::string dataDirectory; ///< Empty for a temporary one.
    std::uint64_t seed = 1;
    bool render = false;
    IVec2 size{1280, 720};
};

/// The real game on virtual time, and the hands that play it.
class Session {
public:
    static constexpr int kFramesPerSecond = 60;
    /// The touch that `Tap` and `Drag` use. Bots hold their other fingers under other ids.
    static constexpr int kTapFinger = 9;

    explicit Session(SessionOptions options);

    SimulatedDevice device;
    /// Called after each frame with the wall-clock milliseconds that it took.
    std::function<void(double)> afterFrame;

    std::uint64_t Seed() const { return options_.seed; }
    bool Started() const { return started_; }
    /// Loads the first scene: the splash when `scene` is empty.
    void Start(const std::string& scene = {});
    /// Quits as a player would, and opens the game again on the same data, not yet started.
    void Reopen();
    /// Opens the game again with no scene, and calls `build` in place of one.
    void Stage(const Action& build);
    void SetFocus(bool focused) { engine_->SetFocus(focused); }
    /// Outlasts `Reopen`.
    void SetAdSupply(AdSupply supply) { StandIns::Current().ads = adSupply_ = supply; }
    void Resize(IVec2 size);

    void Frame();
    void RunFor(float seconds);
    /// Runs frames until `done` holds; false when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    /// Runs `play`, which runs frames, and breaks it off after `frames` of them. False when it was broken off.
    bool Within(std::int64_t frames, const Action& play);
    /// Virtual seconds since the session began.
    double Seconds() const { return double(frames_) / kFramesPerSecond; }

    void TapAt(Vec2 position);
    /// Taps the button of that name if a touch would reach it.
    bool TryTap(std::string_view button);
    /// As `TryTap`, but throws when it would not.
    void Tap(std::string_view button);
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// For at least one frame.
    void HoldKey(Key key, float seconds = 0);

    /// Throws unless the session renders.
    Renderer& Graphics();
    /// From opening the game until its first frame was run and, when the session renders, drawn.
    double FirstFrameMilliseconds() const { return firstFrameMilliseconds_; }

private:
    struct OutOfFrames {};

    SessionOptions options_;
    std::optional<Files::TemporaryDirectory> temporary_;
    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
    std::optional<Engine> engine_;
    std::int64_t frames_ = 0;
    std::int64_t lastFrameAllowed_ = std::numeric_limits<std::int64_t>::max();
    double openingMilliseconds_ = 0;
    double firstFrameMilliseconds_ = 0;
    AdSupply adSupply_ = AdSupply::Fill;
    bool started_ = false;
};

} // namespace magpie::playtest
