/*
 * Paints a sprite in one of four ways: sliced texture, fitted picture, icon or plain shape.
 * `Image::Paint` lays the shadow first, then sets the tint and the fill cuts on the painter, and
 * draws the sprite last. Tint and cuts are painter state that acts on later calls only, so this
 * order matters.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace magpie {
namespace {

constexpr float kShadowOpacity = 0.6f;

void PaintSliced(Painter& painter, const Sprite& sprite, Vec2 box, Color color) {
    // A border takes one unit per texel until two no longer fit. Border 20 gives stops 0, 20, 80,
    // 100 in a width of 100, but 0, 15, 15, 30 in a width of 30.
    const Vec2 edge = glm::min(Vec2{sprite.border}, box / 2.f);
    const Vec2 uvEdge = sprite.border / Vec2{sprite.texture->Size()};
    const std::array stops{Vec2{0}, edge, box - edge, box};
    const std::array uvs{Vec2{0}, uvEdge, 1.f - uvEdge, Vec2{1}};
    const auto cell = [](const auto& grid, std::size_t i) {
        return Rect::Between({grid[i % 3].x, grid[i / 3].y}, {grid[i % 3 + 1].x, grid[i / 3 + 1].y});
    };
    for (std::size_t i = 0; i < 9; ++i) painter.Quad(cell(stops, i), color, sprite.texture, cell(uvs, i));
}

void PaintPicture(Painter& painter, const Image& image, Vec2 box) {
    const Vec2 ratio = box / Vec2{image.sprite.texture->Size()};
    const auto centred = [](Vec2 whole, Vec2 share) {
        return Rect::Between(whole * (1.f - share) / 2.f, whole * (1.f + share) / 2.f);
    };
    // A 200x100 texture in a 100x100 box has the ratio (0.5, 1). `KeepAspect` then fills the share
    // (1, 0.5) of the box, and `Cover` shows the share (0.5, 1) of the texture.
    const Vec2 shown = image.fit == ImageFit::KeepAspect ? std::min(ratio.x, ratio.y) / ratio : Vec2{1};
    const Vec2 cropped = image.fit == ImageFit::Cover ? ratio / std::max(ratio.x, ratio.y) : Vec2{1};
    painter.RoundedPicture(centred(box, shown), image.sprite.cornerRadius, image.color, image.sprite.texture,
                           centred(Vec2{1}, cropped));
}

void PaintSprite(Painter& painter, const Image& image, Vec2 box) {
    const Sprite& sprite = image.sprite;
    const Rect whole = Rect::Between({0, 0}, box);
    if (sprite.texture && sprite.border > 0)
        PaintSliced(painter, sprite, box, image.color);
    else if (sprite.texture)
        PaintPicture(painter, image, box);
    else if (sprite.icon)
        painter.Icon(sprite.icon, whole, image.color);
    else if (image.fit == ImageFit::Stretch)
        painter.RoundedRect(whole, sprite.cornerRadius, image.color, sprite.outline);
}

/// Keeps the wedge between two clock positions, given in turns and at most half a turn apart.
void CutWedge(Painter& painter, Vec2 center, float from, float to) {
    // The way a clock hand's tip moves at that time: (1, 0) at the top, (0, -1) a quarter turn
    // later.
    const auto clockwise = [](float turns) { return Vec2{std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns)}; };
    painter.ClearCuts();
    for (Vec2 normal : {-clockwise(from), clockwise(to)}) painter.Cut(normal, glm::dot(center, normal));
}

} // namespace

Sprite Sprite::Icon(char32_t codePoint) {
    Sprite sprite;
    sprite.icon = codePoint;
    return sprite;
}

Sprite Sprite::Rounded(float radius, float outline) {
    Sprite sprite;
    sprite.cornerRadius = radius;
    sprite.outline = outline;
    return sprite;
}

void Image::Paint(Painter& painter, Vec2 box) const {
    // The negated test also turns away a NaN amount.
    if (!(fillAmount > 0) || box.x <= 0 || box.y <= 0) return;
    if (shadow > 0)
        painter.Shadow(Rect::Between({0, 0}, box), sprite.cornerRadius, shadow, kShadowOpacity * color.a, color.a < 1);
    painter.SetBottomTint(bottomTint);
    if (fillAmount < 1) {
        switch (fillMode) {
        case FillMode::LeftToRight: painter.Cut({1, 0}, box.x * fillAmount); break;
        // At 0.25 of a width of 200 this is -x <= -150, which keeps the last 50 units.
        case FillMode::RightToLeft: painter.Cut({-1, 0}, box.x * (fillAmount - 1)); break;
        case FillMode::BottomToTop: painter.Cut({0, 1}, box.y * fillAmount); break;
        case FillMode::TopToBottom: painter.Cut({0, -1}, box.y * (fillAmount - 1)); break;
        case FillMode::Radial:
            // Cuts leave a convex part, so a larger pie needs two wedges. At 0.75 the first spans
            // 0 to 0.375, and the call after the switch paints 0.375 to 0.75.
            CutWedge(painter, box / 2.f, 0, fillAmount / 2);
            PaintSprite(painter, *this, box);
            CutWedge(painter, box / 2.f, fillAmount / 2, fillAmount);
            break;
        }
    }
    PaintSprite(painter, *this, box);
}

} // namespace magpie
