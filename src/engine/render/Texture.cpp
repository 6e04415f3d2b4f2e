/*
 * Makes textures that hold only a recipe until their pixels are asked for. `Pixels` allocates the
 * bitmap and runs the painter once; `Average` and `Edit` go through it, so they never see an
 * unpainted bitmap. Pictures and render targets have no painter and stay transparent here.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace magpie {
namespace {

constexpr Sampling kSpriteSampling{.repeat = false};

// Adding a half rounds to the nearest byte: 0.5 becomes 128.
std::uint8_t ToByte(float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); }

} // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

TexturePtr Texture::Create(IVec2 size, Painter paint, Sampling sampling) {
    auto texture = std::make_shared<Texture>(glm::max(size, 1), sampling);
    texture->paint_ = std::move(paint);
    return texture;
}

TexturePtr Texture::FromFunction(IVec2 size, std::function<Color(Vec2)> colorAt, Sampling sampling) {
    auto paint = [colorAt = std::move(colorAt)](Bitmap& bitmap) {
        for (int y = 0; y < bitmap.size.y; ++y)
            for (int x = 0; x < bitmap.size.x; ++x)
                bitmap.At(x, y) = Pixel::From(colorAt((Vec2{x, y} + 0.5f) / Vec2{bitmap.size}));
    };
    return Create(size, std::move(paint), sampling);
}

TexturePtr Texture::Picture(IVec2 size, Director direct, bool patient) {
    TexturePtr texture = Create(size, {}, kSpriteSampling);
    texture->direct_ = std::move(direct);
    texture->patient_ = patient;
    return texture;
}

TexturePtr Texture::RenderTarget(IVec2 size) { return Create(size, {}, kFlatSampling); }

TexturePtr Texture::SoftDot() {
    const auto colorAt = [](Vec2 uv) {
        const float inside = Clamp01(1 - Length(uv * 2.f - 1.f));
        // A smooth step with no visible rim: halfway out, the alpha is 0.5.
        return colors::kWhite.WithAlpha(inside * inside * (3 - 2 * inside));
    };
    static const TexturePtr dot = FromFunction({64, 64}, colorAt, kSpriteSampling);
    return dot;
}

TexturePtr Texture::Sparkle() {
    const auto colorAt = [](Vec2 uv) {
        const Vec2 offset = glm::abs(uv * 2.f - 1.f);
        // The square roots pull the shape in to the axes: 0.25 out along one gives 1.65, but 0.25
        // along both only 0.15. Values above 1 are clamped when they become bytes.
        const float star = Clamp01(1.05f - std::sqrt(offset.x) - std::sqrt(offset.y)) * 3;
        const float core = Clamp01(1 - Length(offset) * 1.6f);
        return colors::kWhite.WithAlpha(star + core * core * 0.6f);
    };
    static const TexturePtr sparkle = FromFunction({64, 64}, colorAt, kSpriteSampling);
    return sparkle;
}

const Bitmap& Texture::Pixels() {
    if (bitmap_.pixels.empty()) {
        bitmap_ = Bitmap(size_);
        // The painter is taken out as it runs, which also frees whatever it had captured.
        if (paint_) std::exchange(paint_, nullptr)(bitmap_);
    }
    return bitmap_;
}

Color Texture::Average() {
    if (!average_) {
        Color sum = colors::kClear;
        for (const Pixel pixel : Pixels().pixels) sum = sum + pixel.ToColor();
        average_ = sum * (1 / float(bitmap_.pixels.size()));
    }
    return *average_;
}

Bitmap& Texture::Edit(int firstRow, int rowCount) {
    Pixels();
    const int from = std::clamp(firstRow, 0, size_.y);
    // Edits are merged into one span of rows, empty while from is not below to: rows 2 to 4 and
    // then 10 to 12 make 2 to 12.
    editedFrom_ = editedFrom_ < editedTo_ ? std::min(editedFrom_, from) : from;
    editedTo_ = std::max(editedTo_, std::min(firstRow + rowCount, size_.y));
    return bitmap_;
}

} // namespace magpie
