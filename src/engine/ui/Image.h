#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace magpie {

class Texture;

/// What an `Image` shows: a texture, a glyph of the icon font, or else a plain shape. Cheap to copy.
struct Sprite {
    /// A corner radius that makes a disc of a square and a pill of anything longer.
    static constexpr float kRound = 1e4f;

    Sprite() = default;
    Sprite(std::shared_ptr<Texture> picture) : texture(std::move(picture)) {}
    static Sprite Icon(char32_t codePoint);
    static Sprite Rounded(float radius, float outline = 0);

    std::shared_ptr<Texture> texture;
    char32_t icon = 0;      ///< As large as fits the rectangle.
    float cornerRadius = 0; ///< Canvas units. Also rounds a texture.
    float outline = 0;      ///< Above 0, only a rim of that width is drawn.
    float border = 0;       ///< Above 0, the texture is sliced: that many texels at each edge do not stretch.

    bool operator==(const Sprite&) const = default;
};

/// The direction in which `Image::fillAmount` grows. `Radial` runs clockwise from the top.
enum class FillMode { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Radial };

/// How a texture meets a rectangle of another shape. Only `Stretch` draws plain shapes: with the others, an image that
/// has no picture yet stays blank.
enum class ImageFit { Stretch, KeepAspect, Cover };

/// A picture, icon or panel.
class Image final : public Graphic {
public:
    Image() = default;
    explicit Image(Color tint, Sprite shown = {}) : sprite(std::move(shown)) { color = tint; }

    Sprite sprite;
    ImageFit fit = ImageFit::Stretch;
    float fillAmount = 1;
    FillMode fillMode = FillMode::LeftToRight;
    Color bottomTint; ///< Multiplies the colour towards the bottom edge, for a gradient.
    float shadow = 0; ///< How far a soft shadow spreads around the shape, in canvas units.

    void Paint(Painter& painter, Vec2 box) const override;
};

} // namespace magpie
