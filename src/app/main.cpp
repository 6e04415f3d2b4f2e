/*
 * Reads the command line, opens the window and runs the game until it is asked to quit or the
 * display is lost. main passes the options to Play, which builds the engine, loads the starting
 * scene and hands engine and window to RunFrames. Failures travel up as exceptions, which main
 * prints and turns into an exit code. The order in which Play creates its objects also sets the
 * order in which they close.
 */
#include "content/SceneCatalog.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Fault.h"
#include "engine/platform/Departure.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <CLI/CLI.hpp>
#include <random>
#include <thread>

namespace magpie {
namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string scene;
    std::string dataDirectory;
    std::string size = "1280x720";
    bool fullscreen = false;
};

// Checks the name before loading, so that a typing error on the command line ends with the list of
// valid names.
void RequireScene(const std::string& name) {
    if (Scenes::Exists(name)) return;
    std::string known;
    for (const SceneDefinition& scene : SceneCatalog()) known += (known.empty() ? "" : ", ") + scene.name;
    throw FatalError(fmt::format("there is no scene \"{}\"; the scenes are {}", name, known));
}

void RunFrames(Engine& engine, Window& window) {
    Renderer renderer;
    AudioOutput audio;
    Clock::time_point lastFrame = Clock::now();
    while (!Application::QuitRequested()) {
        const Clock::time_point now = Clock::now();
        window.PumpEvents(engine);
        // The GL driver draws into a window that the server keeps, and crashes on one that is gone.
        if (Departure::DisplayLost()) return;
        // In the background the game stands still, as it would on a phone.
        if (Application::Focused()) engine.Frame(std::chrono::duration<float>(now - lastFrame).count());
        // Moves on in the background too. After a minute away the engine is handed a step of about
        // a tenth of a second, not the whole minute.
        lastFrame = now;
        audio.Update();
        // Asked again because the display can vanish while the engine and the audio are at work,
        // and drawing comes next.
        if (Departure::DisplayLost()) return;
        renderer.Draw();
        window.Present();

        constexpr int kBackgroundFrameRate = 10;
        const int frameRate = Application::Focused() ? Application::TargetFrameRate() : kBackgroundFrameRate;
        // The deadline counts from the start of the frame, so time spent working is part of it: at
        // 60 frames a second it lies 16,666 microseconds after now, and a frame that took longer
        // goes on without sleeping. The rate must not be zero.
        std::this_thread::sleep_until(now + std::chrono::microseconds{1'000'000 / frameRate});
    }
}

void Play(const Options& options) {
    const std::optional<IVec2> size = ParseWindowSize(options.size);
    if (!size) throw FatalError(fmt::format("--size {}: expected a size such as 1280x720", options.size));

    DesktopDevice device;
    // Declared first so that it closes last, once the game is saved; opened only when the options have passed.
    std::optional<Window> window;
    {
        Engine engine{{.dataDirectory = options.dataDirectory.empty() ? DesktopDevice::DefaultDataDirectory()
                                                                      : options.dataDirectory,
                       .seed = std::random_device{}(),
                       .scenes = SceneCatalog()},
                      device};
        if (options.scene.empty()) {
            // Index 0 is the first entry of SceneCatalog, the splash.
            Scenes::Load(0);
        } else {
            RequireScene(options.scene);
            Scenes::Load(options.scene);
        }
        RunFrames(engine, window.emplace(WindowSettings{.size = *size, .fullscreen = options.fullscreen}));
    }
    // Saved by now. The libraries' own farewells at exit would still reach for the server that is gone.
    if (Departure::DisplayLost()) {
        std::fputs("magpie: the display is gone; the game was saved\n", stderr);
        // _Exit neither runs destructors nor is bound to flush streams, so pending output is
        // written out here first.
        std::fflush(nullptr);
        std::_Exit(1);
    }
}

} // namespace
} // namespace magpie

int main(int argc, char** argv) {
    magpie::Options options;
    CLI::App commandLine{"Magpie, a game of night-time heists."};
    commandLine.add_option("--scene", options.scene, "Start on this scene instead of the splash")->type_name("NAME");
    commandLine.add_option("--data-dir", options.dataDirectory, "Keep the saved game here")->type_name("DIR");
    commandLine.add_option("--size", options.size, "The window's size")->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    try {
        commandLine.parse(argc, argv);
        magpie::Play(options);
        return 0;
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "magpie: %s\n", error.what());
        return 1;
    }
}
