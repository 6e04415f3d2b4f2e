#pragma once

#include "engine/core/RunScope.h"
#include "engine/core/Scenes.h"

#include <cstdint>
#include <string>

namespace magpie {

class Device;

struct EngineSettings {
    std::string dataDirectory; ///< Created when missing.
    std::uint64_t seed = 1;
    std::vector<SceneDefinition> scenes = {};
};

/// One run of the simulation. It needs no window, GL or sound device; drawing only reads what it leaves.
/// There is one at a time, and everything but `Application::Post` and the log belongs to its thread.
class Engine {
public:
    /// Loads the preferences. Throws `FatalError` when the data directory is unusable. `device` must outlive it.
    Engine(EngineSettings settings, Device& device);
    /// Quits: `OnAppQuit`, the destruction of all objects, and a last save of the preferences.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame, `realSeconds` after the last. Throws the first `FatalError` that the frame met.
    void Frame(float realSeconds);
    void SetFocus(bool focused);
    void WarnLowMemory();

private:
    RunScope run_;
};

/// What game code may ask of the running application.
namespace Application {
/// Ends the run after this frame.
void Quit();
bool QuitRequested();
/// Takes back a quit that has not been acted on yet.
void CancelQuit();
bool Focused();
/// The path of a file in the player's data directory; of the directory itself when `name` is empty.
std::string DataPath(std::string_view name = {});
/// Runs `action` on the main thread at the start of the next frame. Safe from any thread.
void Post(Action action);
/// Frames a second that the window aims for, at most 60.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
std::string_view Version();
} // namespace Application

} // namespace magpie
