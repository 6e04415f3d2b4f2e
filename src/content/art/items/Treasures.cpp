/*
 * Models twelve treasures from simple shapes and lists them by name in one table. Each drawing
 * function adds shapes to the builder it is given. Colour and smoothing set on the builder carry
 * over to the shapes that follow until they are changed, so the order of calls matters. A
 * placement made with At is held in a local variable and applies to the end of that scope. The
 * finished pieces stand on y = 0, and two helpers supply the cushions and watch faces that several
 * of them share.
 */
#include "content/art/items/Recipes.h"

namespace magpie::art::items {
namespace {

/// Gold keeps a little light of its own, so that it reads as gold under the blue moon.
MeshBuilder& Gilt(MeshBuilder& b) { return b.Glow(kGold, 0.25f); }

void Cushion(MeshBuilder& b, float width, std::uint32_t color) {
    b.Paint(color).Block({}, {width, 0.05f, width}, 0.022f);
}

void WatchFace(MeshBuilder& b, Vec3 center, float radius) {
    // The face is drawn at unit size and scaled by `radius`, so the sizes below are fractions of
    // it. Marks at depth 0.18 and hands at 0.2 keep the hands in front; with a radius of 0.083
    // that gap is about 0.0017.
    const auto sized = b.At(center, {}, Vec3{radius});
    Dial(Gilt(b), {0, 0, -0.2f}, 1, 0.35f, 18);
    Hoop(b, {0, 0, 0.15f}, 0.92f, 0.1f);
    Dial(b.Glow(kPaper, 0.4f), {}, 0.85f, 0.17f, 18);
    // Just the top mark is written out; the others are turned copies, 30 degrees apart about the
    // forward axis.
    b.Paint(kInk).Around(
        12,
        [&] {
            b.Panel({0, 0.7f, 0.18f}, {0.06f, 0.14f});
        },
        kForward);
    b.Rod({0, 0, 0.2f}, {-0.45f, 0.4f, 0.2f}, 0.04f, 4).Rod({0, 0, 0.2f}, {0.33f, 0.22f, 0.2f}, 0.05f, 4);
}

void GoldWatch(MeshBuilder& b) {
    Cushion(b, 0.2f, 0x27408A);
    // From here the origin is the middle of the strap. Its links circle the X axis at 0.115, so
    // the lowest is centred at 0.17 - 0.115 = 0.055, just over the 0.05 high cushion, and the face
    // at 0.125 sits on the outside.
    const auto band = b.At({0, 0.17f, -0.01f});
    Gilt(b).Around(
        14,
        [&] {
            b.Box({0, 0.115f, 0}, {0.08f, 0.016f, 0.047f});
        },
        kRight);
    b.Rod({-0.07f, 0, 0.12f}, {-0.105f, 0, 0.12f}, 0.014f);
    WatchFace(b, {0, 0, 0.125f}, 0.083f);
}

void GoldRing(MeshBuilder& b) {
    Cushion(b, 0.19f, 0x8A2434);
    // The bottom of the hoop is at 0.13 - 0.08 = 0.05, the top of the cushion, and its top at 0.21
    // meets the setting.
    Hoop(Gilt(b), {0, 0.13f, 0}, 0.08f, 0.018f);
    b.Cone({0, 0.215f, 0}, 0.02f, 0.042f, 0.035f, 8);
    Gem(b, {0, 0.27f, 0}, 0.058f, kEmerald);
}

void Candlestick(MeshBuilder& b) {
    Gilt(b).Smooth().Lathe(
        {}, {{0, 0}, {0.09f, 0}, {0.07f, 0.025f}, {0.018f, 0.06f}, {0.03f, 0.12f}, {0.014f, 0.17f}, {0.014f, 0.28f}});
    // The lower half of an ellipse: it runs from x = -0.13 to 0.13 at height 0.28 and dips to 0.18
    // between. The row below puts a candle on each end and one on the stem.
    b.Tube(Arc({0, 0.28f, 0}, {0.13f, 0.1f}, 180, 360), 0.012f);
    b.Row(3, {0.13f, 0, 0}, [&] {
        Gilt(b).Cone({-0.13f, 0.27f, 0}, 0.015f, 0.036f, 0.03f);
        b.Paint(kPaper).Cylinder({-0.13f, 0.3f, 0}, 0.017f, 0.11f, 8);
        b.Glow(0xFF9A3A).Sphere({-0.13f, 0.435f, 0}, {0.013f, 0.028f, 0.013f}, 6);
    });
}

void Goblet(MeshBuilder& b) {
    // The profile climbs the outside to the rim at 0.34, then turns inwards and down to 0.3 on the
    // axis, which gives the bowl an inner surface.
    Gilt(b).Smooth().Lathe({},
                           {{0, 0},
                            {0.09f, 0},
                            {0.07f, 0.02f},
                            {0.018f, 0.05f},
                            {0.03f, 0.1f},
                            {0.018f, 0.15f},
                            {0.08f, 0.19f},
                            {0.105f, 0.26f},
                            {0.105f, 0.34f},
                            {0.095f, 0.34f},
                            {0, 0.3f}},
                           14);
    // The wine lies between the bowl's floor at 0.3 and the rim at 0.34. It is wider than the
    // inside at that height, so its edge is buried in the wall and leaves no gap.
    b.Paint(0x8A1830).Disc({0, 0.333f, 0}, 0.095f, 14);
    b.Glow(kRuby, 0.4f).Around(6, [&] { b.Sphere({0, 0.27f, 0.102f}, {0.018f, 0.024f, 0.012f}, 6); });
}

void Diamond(MeshBuilder& b) {
    Cushion(b, 0.26f, 0x4A2C8A);
    Gilt(b).Around(4, [&] { b.Rod({0, 0.04f, 0.02f}, {0, 0.13f, 0.085f}, 0.009f); });
    Gem(b, {0, 0.23f, 0}, 0.17f, 0xA8E6FF);
}

void GoldBars(MeshBuilder& b) {
    for (int layer = 0; layer < 3; ++layer)
        Gilt(b).Row(3 - layer, {0.14f, 0, 0}, [&] {
            // Row steps on from the first bar, so that bar moves half a step right per layer to
            // centre the shorter rows: three bars from -0.14, two from -0.07 and one at 0.
            b.Taper({-0.14f + 0.07f * layer, 0.075f * layer, 0}, {0.13f, 0.3f}, {0.09f, 0.26f}, 0.075f, {}, 0.006f);
        });
}

void Crown(MeshBuilder& b) {
    b.Smooth().Paint(0xB01E3C).Sphere({0, 0.125f, 0}, {0.135f, 0.12f, 0.135f}, 12);
    b.Paint(kPaper).Torus({0, 0.028f, 0}, 0.15f, 0.028f, 16);
    Gilt(b).Cone({0, 0.04f, 0}, 0.15f, 0.16f, 0.08f, 16).Smooth(false);
    // Eight points with bases 0.115 wide nearly fill the circumference of 0.93 at radius 0.148.
    // Each leans out by 0.03 over its height of 0.13, so its tip is at (0.245, 0.178) in y and z,
    // where the ball sits.
    b.Around(8, [&] {
        Gilt(b)
            .Taper({0, 0.115f, 0.148f}, {0.115f, 0.018f}, {0.01f, 0.012f}, 0.13f, {0, 0.03f})
            .Sphere({0, 0.255f, 0.18f}, 0.018f, 6);
        b.Glow(kSapphire, 0.4f).Sphere({0, 0.092f, 0.157f}, 0.02f, 6);
    });
}

void RubyNecklace(MeshBuilder& b) {
    b.Paint(0xE4DCCC).Extrude({},
                              {{-0.09f, 0},
                               {-0.19f, 0.28f},
                               {-0.06f, 0.34f},
                               {-0.05f, 0.43f},
                               {0.05f, 0.43f},
                               {0.06f, 0.34f},
                               {0.19f, 0.28f},
                               {0.09f, 0}},
                              0.08f, 0.012f);
    // The beads hang in a half ellipse just in front of the bust, whose front is at half its 0.08
    // thickness. The lowest is at 0.32 - 0.14 = 0.18, where the pendant's disc begins.
    for (const Vec3& bead : Arc({0, 0.32f, 0.045f}, {0.1f, 0.14f}, 180, 360, 12)) Gilt(b).Sphere(bead, 0.017f, 6);
    Dial(Gilt(b), {0, 0.125f, 0.04f}, 0.058f, 0.012f, 8);
    const auto pendant = b.At({0, 0.125f, 0.055f}, kFacingFront);
    Gem(b, {}, 0.047f, kRuby);
}

void GoldenMagpie(MeshBuilder& b) {
    b.Paint(kSlate).Cylinder({}, 0.12f, 0.05f, 12);
    // Turns the bird alone; the plinth is already drawn.
    const auto sideways = b.At({}, {0, 50, 0});
    Gilt(b).Smooth().Capsule({0, 0.2f, -0.04f}, {0, 0.27f, 0.05f}, 0.07f, 10).Sphere({0, 0.365f, 0.09f}, 0.052f, 10);
    b.Paint(kDarkGold).Rod({0, 0.365f, 0.13f}, {0, 0.355f, 0.21f}, 0.02f, 6, 0.002f);
    b.Smooth(false).Beam({0, 0.19f, -0.07f}, {0, 0.26f, -0.32f}, {0.06f, 0.025f});
    b.Mirrored([&] {
        b.Paint(kDarkGold).Rod({0.03f, 0.05f, 0.01f}, {0.025f, 0.17f, -0.01f}, 0.008f);
        b.Glow(kSapphire, 0.3f).Capsule({0.05f, 0.26f, 0.02f}, {0.045f, 0.19f, -0.11f}, 0.04f, 6, 0.012f);
        b.Glow(kRuby).Sphere({0.043f, 0.378f, 0.11f}, 0.011f, 6);
    });
}

void JewelledEgg(MeshBuilder& b) {
    Gilt(b).Smooth().Lathe({}, {{0, 0}, {0.09f, 0}, {0.025f, 0.04f}, {0.07f, 0.1f}, {0, 0.1f}}, 12);
    // The hoops must follow the egg's profile, which starts at 0.08. Height 0.2 is 0.12 up the
    // profile, where the radius is 0.116; moving or reshaping the egg means moving these too.
    b.Torus({0, 0.2f, 0}, 0.116f, 0.012f, 16).Torus({0, 0.31f, 0}, 0.08f, 0.009f, 16);
    b.Glow(0x1FA8A0, 0.2f)
        .Lathe({0, 0.08f, 0},
               {{0, 0},
                {0.07f, 0.02f},
                {0.108f, 0.07f},
                {0.116f, 0.12f},
                {0.104f, 0.18f},
                {0.075f, 0.24f},
                {0.04f, 0.28f},
                {0, 0.295f}},
               14);
    b.Glow(kPaper, 0.4f).Around(8, [&] { b.Sphere({0, 0.255f, 0.104f}, 0.014f, 6); });
    Gem(b, {0, 0.395f, 0}, 0.028f, kRuby);
}

void Trophy(MeshBuilder& b) {
    b.Paint(kLeather).Block({}, {0.2f, 0.09f, 0.2f}, 0.012f);
    Gilt(b).Panel({0, 0.045f, 0.102f}, {0.12f, 0.04f});
    b.Smooth().Lathe({0, 0.09f, 0},
                     {{0, 0},
                      {0.07f, 0},
                      {0.02f, 0.04f},
                      {0.02f, 0.1f},
                      {0.09f, 0.17f},
                      {0.115f, 0.26f},
                      {0.125f, 0.36f},
                      {0.11f, 0.36f},
                      {0, 0.25f}},
                     14);
    // Both ends of the handle lie inside the wall of the cup, so they need no caps.
    b.Mirrored([&] { b.Tube(Arc({0.11f, 0.35f, 0}, {0.08f, 0.07f}, -110, 90, 7), 0.013f); });
}

void PocketWatch(MeshBuilder& b) {
    b.Paint(kWood).Block({}, {0.22f, 0.035f, 0.13f}, 0.01f);
    WatchFace(b, {0, 0.16f, 0}, 0.13f);
    Gilt(b).Cylinder({0, 0.28f, 0}, 0.02f, 0.04f);
    Hoop(b, {0, 0.345f, 0}, 0.032f, 0.008f);
    // The chain starts near the top of the loop at (-0.035, 0.369), swings out to the side and
    // ends at height 0.021, inside the wooden base.
    for (const Vec3& link : Arc({-0.02f, 0.19f, 0}, {0.17f, 0.18f}, 95, 250, 16)) b.Sphere(link, 0.012f, 5);
}

constexpr Recipe kRecipes[]{{"GoldWatch", GoldWatch},
                            {"GoldRing", GoldRing},
                            {"Candlestick", Candlestick},
                            {"Goblet", Goblet},
                            {"Diamond", Diamond},
                            {"GoldBars", GoldBars},
                            {"Crown", Crown},
                            {"RubyNecklace", RubyNecklace},
                            {"GoldenMagpie", GoldenMagpie},
                            {"JewelledEgg", JewelledEgg},
                            {"Trophy", Trophy},
                            {"PocketWatch", PocketWatch}};

} // namespace

// The span owns nothing; it views a static table, so it stays valid for the whole run.
std::span<const Recipe> Treasures() { return kRecipes; }

} // namespace magpie::art::items
