#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <optional>
#include <string_view>

namespace magpie {

class Engine;

struct WindowSettings {
    IVec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false; ///< A GL context with no display behind it.
};

/// Reads "1280x720"; nothing for any other text or an unreasonable size.
std::optional<IVec2> ParseWindowSize(std::string_view text);

/// The game's window and its OpenGL ES 3 context, which is current while this lives.
class Window {
public:
    /// Throws `FatalError` when there is no display or no such context.
    explicit Window(const WindowSettings& settings);
    ~Window();

    /// Hands the player's input, the window's size and its focus to the engine. Closing the window asks to quit.
    void PumpEvents(Engine& engine);
    void Present();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace magpie
