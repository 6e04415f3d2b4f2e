/*
 * Models four framed paintings, a vase and a bust, and lists them in a table that pairs a name
 * with a drawing function. A painting first makes an `Easel`, which builds the frame and moves the
 * builder's origin to the middle of the canvas, then adds its shapes from back to front. The order
 * of those calls decides what covers what, since a later shape gets a greater depth. The vase and
 * the bust work on the builder directly.
 */
#include "content/art/items/Recipes.h"

namespace magpie::art::items {
namespace {

/// A framed canvas. While it lives, shapes are painted on it, each over the last, about its middle.
class Easel {
public:
    Easel(MeshBuilder& b, Vec2 size, std::uint32_t frame, std::uint32_t ground)
        : b_(b), size_(size), middle_(b.At({0, size.y / 2 + kFrameWidth, 0})) {
        // Half the outer size. A canvas of 0.6 by 0.42 gives 0.36 by 0.27, and the middle is
        // raised by that same 0.27, so the frame's lower edge rests at height 0.
        const Vec2 outer = size / 2.f + kFrameWidth;
        b.Paint(frame);
        for (float side : {-1.f, 1.f}) {
            // The level bars and the upright ones overlap in the corners. Ending at 0.035 and
            // 0.033 keeps their front faces out of one plane there.
            b.Span({-outer.x, side * size.y / 2, -0.03f}, {outer.x, side * outer.y, 0.035f}, 0.012f);
            b.Span({side * size.x / 2, -outer.y, -0.03f}, {side * outer.x, outer.y, 0.033f}, 0.012f);
        }
        b.Glow(ground, kGlow).Box({0, 0, -0.01f}, {size, 0.02f});
    }

    void Shape(std::uint32_t color, const MeshBuilder::Outline& outline) {
        b_.Glow(color, kGlow).Extrude({}, outline, 2 * NextLayer());
    }
    void Oval(std::uint32_t color, Vec2 center, Vec2 radii) {
        MeshBuilder::Outline outline;
        // Stops at 330 degrees: 11 steps of 30 give 12 points, and one at 360 would repeat the
        // first.
        for (const Vec3& point : Arc({center, 0}, radii, 0, 330, 11)) outline.emplace_back(point);
        Shape(color, outline);
    }
    /// Fills from the bottom edge up to a line through evenly spaced heights.
    void Land(std::uint32_t color, const std::vector<float>& heights) {
        MeshBuilder::Outline outline{{size_.x / 2, -size_.y / 2}, -size_ / 2.f};
        // Needs at least two heights, as their count less one is the divisor. Five on a canvas
        // 0.62 wide fall at x -0.31, -0.155, 0, 0.155 and 0.31.
        for (std::size_t i = 0; i < heights.size(); ++i)
            outline.emplace_back(size_.x * (float(i) / float(heights.size() - 1) - 0.5f), heights[i]);
        Shape(color, outline);
    }

private:
    static constexpr float kFrameWidth = 0.06f;
    static constexpr float kGlow = 0.35f;

    // Adds before it returns, so the first shape already gets 0.002 and does not lie level with
    // the ground.
    float NextLayer() { return depth_ += 0.002f; }

    MeshBuilder& b_;
    Vec2 size_;
    // Kept as a member so that the raised origin lasts until the painting is done.
    MeshBuilder::Scope middle_;
    float depth_ = 0;
};

void Seascape(MeshBuilder& b) {
    Easel canvas{b, {0.6f, 0.42f}, kWood, 0xFFD9A0};
    canvas.Oval(0xFF8A4A, {-0.16f, 0.02f}, Vec2{0.08f});
    canvas.Land(0x3F9AD8, {-0.02f, -0.02f});
    canvas.Shape(kLeather, {{-0.02f, -0.03f}, {0.22f, -0.03f}, {0.17f, -0.09f}, {0.03f, -0.09f}});
    canvas.Shape(0xFFFFFF, {{0.01f, -0.02f}, {0.12f, 0.17f}, {0.19f, -0.02f}});
    // Comes last to sink the hull: the crest at x 0.1 reaches -0.08, above the keel at -0.09.
    canvas.Land(0x2568B0, {-0.1f, -0.14f, -0.09f, -0.14f, -0.08f, -0.13f, -0.09f});
}

void StillLife(MeshBuilder& b) {
    Easel canvas{b, {0.46f, 0.42f}, kPaper, 0x35605A};
    canvas.Land(kWood, {-0.11f, -0.11f});
    canvas.Oval(0xB8D84A, {0, 0.04f}, {0.055f, 0.085f});
    canvas.Oval(kRuby, {-0.08f, -0.01f}, Vec2{0.06f});
    canvas.Oval(0xFF9A2A, {0.08f, -0.01f}, Vec2{0.06f});
    // Painted after the fruit, whose lower edges at -0.045 and -0.07 vanish behind the rim at
    // -0.03.
    canvas.Shape(0xCFE0FF, {{-0.17f, -0.03f}, {0.17f, -0.03f}, {0.1f, -0.14f}, {-0.1f, -0.14f}});
}

void DuchessPortrait(MeshBuilder& b) {
    Easel canvas{b, {0.44f, 0.58f}, kGold, 0x2C4A58};
    canvas.Oval(0x8A4A24, {0, 0.1f}, {0.12f, 0.125f});
    canvas.Oval(0x8A4A24, {0, 0.22f}, {0.06f, 0.05f});
    canvas.Land(0xB01E3C, {-0.28f, -0.13f, -0.07f, -0.07f, -0.13f, -0.28f});
    canvas.Oval(0xE8AE88, {0, -0.075f}, {0.06f, 0.08f});
    canvas.Oval(0xF6C8A4, {0, 0.065f}, {0.082f, 0.1f});
    for (float side : {-1.f, 1.f}) canvas.Oval(kInk, {0.032f * side, 0.08f}, Vec2{0.011f});
    canvas.Oval(kRuby, {0, 0.015f}, {0.024f, 0.01f});
    canvas.Oval(kEmerald, {0, -0.1f}, Vec2{0.02f});
}

void MoonlitHills(MeshBuilder& b) {
    Easel canvas{b, {0.62f, 0.44f}, kGold, 0x22347A};
    canvas.Oval(0xFFF2C0, {-0.14f, 0.1f}, Vec2{0.07f});
    for (Vec2 star : {Vec2{0.05f, 0.16f}, {0.2f, 0.12f}, {0.26f, 0.18f}}) canvas.Oval(kPaper, star, Vec2{0.009f});
    canvas.Land(0x5A6CC0, {-0.04f, -0.01f, -0.07f, 0.04f, -0.02f});
    canvas.Land(0x2C7A70, {-0.14f, -0.08f, -0.11f, -0.15f, -0.09f});
    canvas.Shape(0x143A3A, {{0.13f, -0.18f}, {0.18f, 0.06f}, {0.23f, -0.18f}});
}

void PorcelainVase(MeshBuilder& b) {
    const MeshBuilder::Outline profile{{0.075f, 0},     {0.085f, 0.04f}, {0.13f, 0.14f}, {0.15f, 0.22f},
                                       {0.152f, 0.27f}, {0.125f, 0.34f}, {0.055f, 0.4f}, {0.05f, 0.47f},
                                       {0.085f, 0.52f}, {0, 0.49f}};
    b.Smooth();
    // Ten points make nine bands, each lathed alone because it has its own colour. Bands 0, 3 and
    // 6 are blue. Neighbours share a point, so no gap opens, and the last point dips to the axis
    // to close the mouth below the lip.
    for (std::size_t band = 0; band + 1 < profile.size(); ++band)
        b.Paint(band % 3 == 0 ? 0x2C58C8 : 0xF4F6FC).Lathe({}, {profile[band], profile[band + 1]}, 16);
    b.Paint(0x2C58C8).Around(8, [&] { b.Sphere({0, 0.15f, 0.127f}, {0.022f, 0.04f, 0.014f}, 6); });
}

void MarbleBust(MeshBuilder& b) {
    b.Paint(kSlate).Block({}, {0.2f, 0.06f, 0.18f}, 0.01f);
    b.Paint(0xE8E6E0)
        .Cone({0, 0.06f, 0}, 0.07f, 0.045f, 0.06f)
        .Taper({0, 0.11f, 0}, {0.14f, 0.1f}, {0.36f, 0.15f}, 0.15f, {}, 0.03f);
    // Parts run into each other to hide the joints: the shoulders end at 0.26 and the neck starts
    // at 0.25.
    b.Cylinder({0, 0.25f, 0}, 0.045f, 0.08f).Sphere({0, 0.4f, 0.005f}, {0.082f, 0.105f, 0.09f}, 10);
    b.Taper({0, 0.37f, 0.095f}, {0.035f, 0.04f}, {0.014f, 0.01f}, 0.055f, {0, -0.008f});
    b.Paint(0xA8A6A4).Mirrored([&] { b.Sphere({0.035f, 0.42f, 0.08f}, {0.016f, 0.008f, 0.008f}, 6); });
    b.Paint(0x8FB060).Around(10, [&] { b.Sphere({0, 0.465f, 0.072f}, {0.026f, 0.016f, 0.014f}, 5); });
}

constexpr Recipe kRecipes[]{
    {"Seascape", Seascape},         {"StillLife", StillLife},         {"DuchessPortrait", DuchessPortrait},
    {"MoonlitHills", MoonlitHills}, {"PorcelainVase", PorcelainVase}, {"MarbleBust", MarbleBust}};

} // namespace

std::span<const Recipe> Artworks() { return kRecipes; }

} // namespace magpie::art::items
