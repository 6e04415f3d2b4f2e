/*
 * Turns each visible graphic into textured polygons for the overlay. `PaintAll` makes a fresh
 * `Painter` per graphic, so cuts and tints do not leak into the next. The drawing methods end in
 * `Quad` or `Polygon`, which apply the cuts, and then in `Emit`, which shades the corners and
 * places them on the screen. Rounded shapes, shadows, glyphs and icons take their images from one
 * shared atlas.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace magpie {
namespace {

// In pixels. Larger glyphs are drawn from an image of this size, stretched.
constexpr int kLargestGlyph = 256;
// In texels. `FromCorner` lowers its resolution to keep radius, outline and blur within it.
constexpr float kLargestCorner = 120;
/// Above this many square units, a flat middle is worth a draw call without a texture.
constexpr float kLargeArea = 60000;

Atlas& SharedAtlas() {
    static Atlas atlas{false};
    return atlas;
}

/// The bottom-left corner of a rounded rectangle, in texels. Mirrored and stretched, it makes the whole shape.
struct CornerShape {
    int radius, outline, blur;

    // Room outside the shape for the blur to fade out, and one texel more.
    int Margin() const { return blur + 1; }
    // Reaches past the curve, rim and blur to where the image no longer changes, so its last
    // texels can be stretched.
    int Side() const { return Margin() + std::max({radius, outline, blur}) + 2; }
    // Each measure has 16 bits or more to itself. `FromCorner` keeps them to about 120, so
    // different shapes cannot share a key.
    std::uint64_t Key() const { return std::uint64_t(radius) << 32 | std::uint64_t(outline) << 16 | unsigned(blur); }

    GlyphImage Draw() const {
        GlyphImage image{Side(), Side(), 0, 0, {}};
        for (int y = 0; y < Side(); ++y)
            for (int x = 0; x < Side(); ++x) {
                // How far the texel's centre lies before the centre of the corner's circle, on
                // each axis.
                const Vec2 past = float(Margin() + radius) - (Vec2{x, y} + 0.5f);
                // Signed distance to the shape's edge, negative inside. With radius 10 and no
                // blur, the straight left edge falls between texel 0 (0.5, coverage 0) and texel 1
                // (-0.5, coverage 1).
                const float outside =
                    Length(glm::max(past, 0.f)) + std::min(std::max(past.x, past.y), 0.f) - float(radius);
                float coverage = Clamp01(0.5f - outside);
                // Fades over `blur` texels on both sides of the edge; on the edge itself coverage
                // is 0.5 to the power 1.5, about 0.35.
                if (blur > 0) coverage = std::pow(1 - glm::smoothstep(-float(blur), float(blur), outside), 1.5f);
                // Removes what lies deeper than the rim: with outline 3, a distance of -2.5 keeps
                // full coverage and -3.5 gets none.
                if (outline > 0) coverage *= Clamp01(0.5f + outside + float(outline));
                image.coverage.push_back(std::uint8_t(RoundToInt(coverage * 255)));
            }
        return image;
    }
};

Rect Grown(const Rect& rect, float by) { return Rect::Between(rect.Min() - by, rect.Max() + by); }

// Brings oversized radii such as `Sprite::kRound` down to half the shorter side: 20 for a 200x40
// pill.
float FittedRadius(const Rect& rect, float radius) { return std::min({radius, rect.width / 2, rect.height / 2}); }

} // namespace

void Painter::PaintAll(OverlayList& overlay) {
    const UiSnapshot ui{UiSnapshot::Purpose::Drawing};
    for (const auto& [node, graphic] : ui.Graphics()) {
        overlay.SetClip(node->clip);
        Painter painter{overlay, *node};
        graphic->Paint(painter, node->box.size);
    }
}

Painter::Painter(OverlayList& overlay, const UiNode& node)
    : overlay_(overlay), node_(node), box_(node.box), scale_(Canvas::Scale()) {
    // `Glyph` and `Icon` round positions within the box, which meets whole pixels only if the box
    // itself starts on one.
    box_.origin = glm::round(box_.origin);
}

// `height` is measured from the bottom of the box, in its units. The inherited alpha comes last
// and multiplies the colour's own.
Color Painter::Shade(Color color, float height) const {
    if (bottomTint_ != colors::kWhite) color = color * Lerp(bottomTint_, colors::kWhite, height / box_.size.y);
    if (node_.greyed) {
        const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        color = Lerp(color, Color{grey * 0.86f, grey * 0.96f, grey * 1.25f, color.a}, 0.95f).Shaded(0.7f);
    }
    if (node_.pressed) color = color.Shaded(0.78f);
    return color.WithAlpha(color.a * node_.alpha);
}

// Shading comes after cutting, so a corner made by a cut gets the tint of its own height. Cuts may
// leave nothing, hence the check for fewer than three corners.
void Painter::Emit(std::span<const OverlayVertex> corners, const TexturePtr& texture) {
    if (corners.size() < 3) return;
    placed_.clear();
    for (const OverlayVertex& corner : corners)
        placed_.push_back({box_.ToScreen(corner.position), corner.uv, Shade(corner.color, corner.position.y)});
    overlay_.AddPolygon(placed_, texture);
}

void Painter::Polygon(std::span<const OverlayVertex> corners, const TexturePtr& texture) {
    if (cuts_.empty()) return Emit(corners, texture);
    std::vector<OverlayVertex> kept(corners.begin(), corners.end());
    // Each cut works on what the one before it left, so only the part inside all of them remains.
    for (const HalfPlane& cut : cuts_) kept = CutPolygon(kept, cut.normal, cut.limit);
    Emit(kept, texture);
}

void Painter::Quad(const Rect& rect, Color color, const TexturePtr& texture, const Rect& uv) {
    if (rect.Empty()) return;
    const auto corner = [&](Vec2 at) {
        return OverlayVertex{rect.Min() + rect.Size() * at, uv.Min() + uv.Size() * at, color};
    };
    Polygon(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, texture);
}

// Draws nine pieces from a single corner image: four mirrored corners, four stretched edges and a
// middle.
void Painter::FromCorner(const Rect& rect, float radius, float outline, float blur, Color color, bool middle) {
    if (rect.Empty()) return;
    radius = FittedRadius(rect, radius);
    // Texels per unit. A radius of 200 at scale 2 would need 400 texels, so this drops to 0.6 and
    // the image is stretched.
    const float texels = std::min(scale_, kLargestCorner / std::max({radius, outline, blur, 1.f}));
    // The outline rounds up so that a thin rim still gets a whole texel instead of turning into a
    // filled shape.
    const CornerShape shape{FloorToInt(radius * texels), CeilToInt(outline * texels), RoundToInt(blur * texels)};
    const Atlas::Stamp& stamp = SharedAtlas().Shape(shape.Key(), [&] { return shape.Draw(); });

    const Rect outer = Grown(rect, float(shape.Margin()) / texels);
    // Opposite corners meet halfway in a small shape. At one texel per unit, a disc of radius 10
    // has an outer width of 22, so each side reaches 11 and the middle pieces are empty.
    const Vec2 reach = glm::min(Vec2{(float(shape.Side()) - 1) / texels}, outer.Size() / 2.f);
    const Vec2 texel = stamp.uv.Size() / stamp.pixels.Size();
    const Vec2 uvEdge = stamp.uv.Min() + texel, uvInner = uvEdge + reach * texels * texel;
    const std::array stops{outer.Min(), outer.Min() + reach, outer.Max() - reach, outer.Max()};
    // The stops run inwards, stay, and run back out. This mirrors the image for the far sides and
    // repeats one line of texels along the edges.
    const std::array uvs{uvEdge, uvInner, uvInner, uvEdge};
    for (std::size_t y = 0; y < 3; ++y)
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect piece = Rect::Between({stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y});
            const bool centre = x == 1 && y == 1;
            if (centre && (outline > 0 || !middle)) continue;
            // The middle is at full coverage, so a plain quad matches the pieces around it.
            if (centre && (blur > 0 || piece.width * piece.height > kLargeArea))
                Quad(piece, color);
            else
                Quad(piece, color, stamp.page, Rect::Between({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}));
        }
}

void Painter::RoundedRect(const Rect& rect, float radius, Color color, float outline) {
    if (radius <= 0 && outline <= 0)
        Quad(rect, color);
    else
        FromCorner(rect, radius, outline, 0, color);
}

void Painter::Shadow(const Rect& rect, float radius, float spread, float opacity, bool underSeeThrough) {
    // The shadow falls lower by about a third of its spread: 7 units for a spread of 20.
    const Rect dropped{rect.x, rect.y - spread * 0.35f, rect.width, rect.height};
    FromCorner(dropped, radius, 0, spread, colors::kBlack.WithAlpha(opacity), underSeeThrough);
}

// The picture occupies the texture, so its corners are cut as geometry instead of coming from the
// atlas.
void Painter::RoundedPicture(const Rect& rect, float radius, Color color, const TexturePtr& texture, const Rect& uv) {
    radius = FittedRadius(rect, radius);
    if (radius <= 0) return Quad(rect, color, texture, uv);
    // Radius 24 gives 8 steps, so 9 points per corner and 36 in all.
    const int steps = std::clamp(RoundToInt(radius / 3), 3, 12);
    const Rect inner = Grown(rect, -radius);
    // In the order of the quarters: top right, top left, bottom left, bottom right. Another order
    // would make the outline cross itself.
    const std::array centers{inner.Max(), Vec2{inner.x, inner.Max().y}, inner.Min(), Vec2{inner.Max().x, inner.y}};
    std::vector<OverlayVertex> corners;
    for (int quarter = 0; quarter < 4; ++quarter)
        for (int step = 0; step <= steps; ++step) {
            const float angle = (float(quarter) + float(step) / float(steps)) * kPi / 2;
            const Vec2 point = centers[std::size_t(quarter)] + radius * Vec2{std::cos(angle), std::sin(angle)};
            corners.push_back({point, uv.Min() + uv.Size() * (point - rect.Min()) / rect.Size(), color});
        }
    Polygon(corners, texture);
}

void Painter::Glyph(GlyphId glyph, float size, Vec2 pen, Color color) {
    // Size 24 at scale 1.5 is rasterised at 36 pixels. Size 300 at scale 1 stops at 256, and its
    // unit becomes 300 / 256.
    const int pixels = std::clamp(RoundToInt(size * scale_), 1, kLargestGlyph);
    const Atlas::Stamp& stamp = SharedAtlas().Glyph(glyph, pixels);
    // At about its own size a glyph is kept texel for pixel, on a whole-pixel baseline, which keeps it sharp.
    const float unit = pixels < kLargestGlyph ? 1 / scale_ : size / float(pixels);
    pen.y = std::round(pen.y * scale_) / scale_;
    Quad(Rect::Between(pen + stamp.pixels.Min() * unit, pen + stamp.pixels.Max() * unit), color, stamp.page, stamp.uv);
}

void Painter::Icon(char32_t icon, const Rect& rect, Color color) {
    static std::unordered_map<char32_t, GlyphId> glyphs;
    if (!glyphs.contains(icon)) glyphs[icon] = Fonts::GlyphFor(Face::Icon, icon);
    const float size = std::min(rect.width, rect.height);
    const int pixels = std::clamp(RoundToInt(size * scale_), 1, kLargestGlyph);
    const Atlas::Stamp& stamp = SharedAtlas().Glyph(glyphs[icon], pixels);
    // A glyph without ink has nothing to centre, and its width would spoil the division below.
    if (stamp.pixels.Empty()) return;
    // Shrinks an icon whose ink is wider than the rectangle; the 2 leaves out one texel on each
    // side. A 52-texel stamp in a width of 40 gets at most 40 / 50 = 0.8.
    const float unit = std::min(size / float(pixels), rect.width / (stamp.pixels.width - 2));
    const Vec2 extent = stamp.pixels.Size() * unit;
    const Vec2 corner = glm::round((rect.Center() - extent / 2.f) * scale_) / scale_;
    Quad(Rect::Between(corner, corner + extent), color, stamp.page, stamp.uv);
}

} // namespace magpie
