#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace magpie {

/// What the last `Draw` sent to the device, shadows and UI included.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the current run: every camera in order, then the overlay. It only reads the simulation, and may outlive
/// a run. An OpenGL ES 3 context must be current for as long as it exists.
class Renderer {
public:
    /// Throws `FatalError` when a shader is missing or does not compile; so may `Draw`.
    Renderer();
    ~Renderer();

    /// Fills the window's framebuffer, which must be `Screen::Size()` large and have a depth buffer.
    void Draw();
    /// Waits until the device has done all that it was given.
    void Finish();
    /// A clear of colour and depth, and one flat quad over the whole screen: the least that a frame can cost.
    void DrawFloor();
    /// What was drawn last; call it before the buffers are swapped.
    Bitmap ReadPixels();
    /// Saves `ReadPixels()`. Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::string& path);
    RenderStats Stats() const;

private:
    class Frame;
    std::unique_ptr<Frame> frame_;
};

} // namespace magpie
