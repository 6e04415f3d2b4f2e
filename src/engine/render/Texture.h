#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace magpie {

class Stage;

/// A colour in bytes, with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Row 0 is the bottom row, and lies at v = 0.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(IVec2 bitmapSize, Pixel fill = {}) : size(bitmapSize), pixels(std::size_t(size.x * size.y), fill) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y * size.x + x)]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y * size.x + x)]; }

    IVec2 size;
    std::vector<Pixel> pixels;
};

/// How a texture is read. The defaults suit tiling surfaces.
struct Sampling {
    bool repeat = true;
    bool mipmaps = true;
};
/// For atlases and other images shown at about their own size.
inline constexpr Sampling kFlatSampling{.repeat = false, .mipmaps = false};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// An image for materials and the UI. No pixel exists until one is needed, so making a texture costs nothing.
/// It may be cached for the life of the process.
class Texture {
public:
    using Painter = std::function<void(Bitmap&)>;
    using Director = std::function<void(Stage&)>;

    /// `paint`, when given, fills a transparent bitmap of that size on first use.
    static TexturePtr Create(IVec2 size, Painter paint = {}, Sampling sampling = {});
    /// From the colour at each pixel's centre, with u and v from 0 to 1.
    static TexturePtr FromFunction(IVec2 size, std::function<Color(Vec2 uv)> colorAt, Sampling sampling = {});
    /// A picture of a model or a small scene. When it is first drawn, `direct` sets the stage, which is then
    /// rendered once, with smooth edges. A `patient` one is one of many that each cost a good part of a frame, such
    /// as a whole place: at most one of them is rendered a frame, so that a screen of them fills in over a few frames
    /// instead of standing still for all of them.
    static TexturePtr Picture(IVec2 size, Director direct, bool patient = false);
    /// Something for `Camera::target`.
    static TexturePtr RenderTarget(IVec2 size);
    /// A white dot that fades out towards its edge: glows, sparks, smoke.
    static TexturePtr SoftDot();
    /// A white four-pointed star: glints.
    static TexturePtr Sparkle();

    Texture(IVec2 size, Sampling sampling) : size_(size), sampling_(sampling) {}

    IVec2 Size() const { return size_; }
    /// Whether it is the pattern of a surface, as opposed to an image of something.
    bool Tiles() const { return sampling_.repeat && sampling_.mipmaps; }
    bool Patient() const { return patient_; }
    /// Pictures and render targets have their pixels on the graphics device only, and read as transparent.
    const Bitmap& Pixels();
    /// The mean of the pixels as they were when it was first asked for.
    Color Average();
    /// The bitmap, for changing `rowCount` rows from `firstRow` up. Only those are sent to the device again.
    Bitmap& Edit(int firstRow, int rowCount);

private:
    friend class GpuCache;

    IVec2 size_;
    Sampling sampling_;
    Painter paint_;
    Director direct_;
    bool patient_ = false;
    Bitmap bitmap_;
    std::optional<Color> average_;
    int editedFrom_ = 0, editedTo_ = 0;
};

} // namespace magpie
