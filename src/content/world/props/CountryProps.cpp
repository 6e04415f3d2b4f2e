// What stands on farms and campsites.

#include "content/world/Plane.h"
#include "content/world/props/PropBuilder.h"
#include "content/world/props/Wheels.h"

namespace magpie::world {
namespace {

using namespace paint;

// Builds farm and campsite props, one function each, by chained calls on a PropBuilder, and
// returns them in a table of name, function and optional colours. Paint, Main and Glow set the
// look of the shapes that follow, so the order of calls matters. The Solid, Bulk, Surface and Lamp
// calls carry their own hand-typed numbers: when a shape changes size, they have to be changed to
// match. A Block is placed by the bottom of the piece, a Box or Panel by its centre.
constexpr std::uint32_t kHay = 0xE4C468;

// Paints the hay first, so it can be called many times in a row, and leaves the darker strap
// colour set for the caller.
void DrawBale(PropBuilder& p, Vec3 base) {
    p.Paint(kHay, Finish::Dirt).Block(base, {1.2f, 0.6f, 0.7f}, 0.07f).Paint(0x9C7838);
    // At 0.61 high and 0.72 deep against 0.6 and 0.7 for the hay, the straps stand out by 0.01
    // instead of sharing its faces.
    for (const float x : {-0.3f, 0.3f}) p.Block(base + kRight * x, {0.04f, 0.61f, 0.72f});
}

void HayBale(PropBuilder& p) {
    DrawBale(p, {});
    p.Bulk({1.2f, 0.6f, 0.7f}).Surface({0, 0.61f, 0});
}

void HayStack(PropBuilder& p) {
    // Four bales on the ground, two at 0.6 and one at 1.2, one bale height per layer. A centre at
    // 0.62 plus half a width of 0.6 reaches 1.22, hence the 2.44 given to Bulk.
    for (const Vec3 at : {Vec3{-0.62f, 0, 0.36f},
                          {0.62f, 0, 0.36f},
                          {-0.62f, 0, -0.36f},
                          {0.62f, 0, -0.36f},
                          {-0.62f, 0.6f, -0.3f},
                          {0.6f, 0.6f, -0.34f},
                          {0, 1.2f, -0.3f}})
        DrawBale(p, at);
    p.Bulk({2.44f, 0.6f, 1.42f}).Solid({2.44f, 1.7f, 0.75f}, {0, 0, -0.33f}).Surface({0.62f, 0.61f, 0.4f});
}

void HayRoll(PropBuilder& p) {
    p.Paint(kHay, Finish::Dirt).Rod({-0.65f, 0.8f, 0}, {0.65f, 0.8f, 0}, 0.83f, 12);
    // Smaller rings must reach further out to show on the ends: their half lengths are 0.67, 0.679
    // and 0.69 against 0.65 for the roll.
    for (const float radius : {0.6f, 0.42f, 0.2f})
        p.Paint(radius == 0.42f ? kHay : 0xBC9848)
            .Rod({radius / 20 - 0.7f, 0.8f, 0}, {0.7f - radius / 20, 0.8f, 0}, radius, 10);
    p.Solid({1.3f, 1.6f, 1.5f});
}

void Silo(PropBuilder& p) {
    p.Main(1, Finish::Metal)
        .Cylinder({}, 2.2f, 8, 14)
        .Paint(0xB84C40)
        .Lathe({0, 8, 0}, {{2.35f, 0}, {1.8f, 1}, {0.8f, 1.6f}, {0, 1.75f}}, 14);
    p.Paint(kDarkSteel).Row(4, {0, 2, 0}, [&] { p.Cylinder({0, 0.6f, 0}, 2.24f, 0.12f, 14); });
    p.Mirrored([&] {
         p.Block({0.25f, 0, 2.28f}, {0.05f, 8, 0.05f});
     }).Row(16, {0, 0.48f, 0}, [&] {
        // Sixteen rungs 0.48 apart span 7.2, which fits within the rails of height 8.
        p.Box({0, 0.4f, 2.28f}, {0.5f, 0.04f, 0.04f});
    });
    // Two crossed boxes and a square follow the round wall more closely than one box. The square's
    // corners lie 1.55 * 1.41 = 2.19 from the middle, just inside the radius of 2.2.
    p.Solid({4.3f, 8, 2.6f}).Solid({2.6f, 8, 4.3f}).Bulk({3.1f, 8, 3.1f});
}

void Tractor(PropBuilder& p) {
    p.Block({0, 0.8f, 0.85f}, {0.85f, 0.7f, 1.7f}, 0.1f).Block({0, 0.7f, -0.65f}, {1.2f, 0.75f, 1.4f}, 0.06f);
    p.Paint(kDarkGlass)
        .Taper({0, 1.45f, -0.6f}, {1.14f, 1.2f}, {1, 1}, 0.95f)
        .Paint(kWhite)
        .Block({0, 2.4f, -0.6f}, {1.25f, 0.12f, 1.3f}, 0.04f);
    p.Paint(kIron)
        .Block({0, 0.4f, 0.3f}, {0.6f, 0.4f, 2.4f})
        .Cylinder({0.28f, 1.5f, 0.9f}, 0.05f, 0.95f, 6)
        .Panel({0, 1.12f, 1.71f}, {0.55f, 0.42f});
    p.Mirrored([&] {
        DrawWheel(p, {0.85f, 0.78f, -0.7f}, 0.8f, 0.45f, kYellow);
        DrawWheel(p, {0.66f, 0.44f, 1.15f}, 0.45f, 0.3f, kYellow);
        // Main has to be chosen again here, since the last paint set before the wheels was iron.
        p.Main().Block({0.82f, 1.62f, -0.7f}, {0.5f, 0.07f, 1.1f}).Paint(kCream).Sphere({0.45f, 1.3f, 1.62f}, 0.1f, 5);
    });
    p.Solid({2.1f, 2.2f, 3.2f}, {0, 0, 0.1f});
}

void Cart(PropBuilder& p) {
    p.Main(1, Finish::Planks).Block({0, 0.6f, 0}, {1.4f, 0.35f, 2.2f});
    p.Mirrored([&] {
        DrawWheel(p, {0.8f, 0.55f, -0.2f}, 0.56f, 0.1f, kOak);
        p.Main(0.7f).Beam({0.45f, 0.65f, 1}, {0.4f, 0.05f, 2.2f}, {0.08f, 0.08f});
    });
    p.Paint(kHay);
    p.Lump({0, 1.05f, -0.4f}, {0.62f, 0.4f, 0.65f}).Solid({1.7f, 0.95f, 2.2f}).Surface({0, 0.95f, 0.7f});
}

/// A row of four metres.
void Crops(PropBuilder& p) {
    p.Paint(0x6A4C38).Taper({}, {4, 0.7f}, {3.9f, 0.3f}, 0.12f);
    for (const float x : Spread(4, 0.66f))
        p.Main(p.rng.Range(0.85f, 1.1f)).Lump({x, 0.24f, 0}, {0.26f, 0.2f, 0.26f}, 5);
}

/// A row of four metres, tall enough to hide behind.
void Corn(PropBuilder& p) {
    for (const float x : Spread(4, 0.4f)) {
        // The placement lasts as long as the object returned by At, so it needs a name although
        // nothing reads it. It ends with each pass of the loop, before the next stalk is placed.
        const auto stalk =
            p.At({x, 0, p.rng.Range(-0.15f, 0.15f)}, {0, p.rng.Range(0.f, 120.f), 0}, Vec3{p.rng.Range(0.9f, 1.1f)});
        p.Paint(kYellow).Cone({0.05f, 1.2f, 0}, 0.06f, 0, 0.4f, 3);
        p.Main().Cone({}, 0.05f, 0, 2.1f, 3);
        float y = 0.1f;
        p.Around(5, [&] {
            // Raised once per step and outside the mirrored part, so both leaves of a pair share a
            // height: 0.35, 0.6, 0.85, 1.1, 1.35.
            y += 0.25f;
            p.MirroredZ([&] { p.Face({{0, y, 0}, {0.5f, y + 0.3f, 0}, {0.18f, y + 0.36f, 0}}); });
        });
    }
    p.Solid({4, 1.9f, 0.5f});
}

void Trough(PropBuilder& p) {
    // The trough is a closed shape; its water is a glowing tile 0.01 above the top, inset by 0.08
    // on each side to leave a rim.
    p.Paint(kWalnut, Finish::Planks)
        .Taper({}, {1.8f, 0.45f}, {2, 0.7f}, 0.55f)
        .Glow(0x4C84B8, 0.3f)
        .Tile({0, 0.56f, 0}, {1.84f, 0.54f});
    p.Solid({2, 0.55f, 0.7f});
}

void Scarecrow(PropBuilder& p) {
    p.Paint(kWalnut).Block({}, {0.08f, 1.7f, 0.08f}).Paint(kHay).Rod({-0.8f, 1.5f, 0}, {0.8f, 1.5f, 0}, 0.05f, 4);
    p.Paint(kRed).Taper({0, 0.85f, 0}, {0.55f, 0.26f}, {0.4f, 0.2f}, 0.75f).Box({0, 1.5f, 0}, {1.25f, 0.2f, 0.18f});
    p.Paint(0xEC9040)
        .Sphere({0, 1.8f, 0}, 0.2f)
        .Paint(kDarkWood)
        .Lathe({0, 1.93f, 0}, {{0.36f, 0}, {0.15f, 0.05f}, {0.05f, 0.3f}}, 7);
    // At this spot the head, of radius 0.2, reaches z 0.185, so eyes at 0.19 lie just in front of
    // it.
    p.Glow(kBulb).Mirrored([&] { p.Panel({0.07f, 1.83f, 0.19f}, Vec2{0.05f}); });
    p.Solid({0.3f, 2, 0.3f});
}

void Windmill(PropBuilder& p) {
    p.Paint(kSteel).Around(4, [&] {
        p.Beam({1, 0, 1}, {0.15f, 7, 0.15f}, {0.09f, 0.09f});
        // Brace ends must lie on the leaning legs. At height 2.4 a leg has moved in to 1 - 0.85 *
        // 2.4 / 7 = 0.71, and at 4.8 to 0.42, which are the values used here.
        p.Beam({1, 0, 1}, {-0.7f, 2.4f, 0.7f}, {0.05f, 0.05f})
            .Beam({-0.7f, 2.4f, 0.7f}, {0.42f, 4.8f, 0.42f}, {0.05f, 0.05f});
    });
    p.Solid({2, 4, 2}).Paint(kRed).Profile(
        {0, 7.2f, 0}, {{0.4f, 0}, {-1, 0.1f}, {-1.9f, 0.55f}, {-1.9f, -0.55f}, {-1, -0.1f}}, 0.05f);
    // Declared after the tower and tail because it moves whatever is drawn until the function
    // ends.
    const auto rotor = p.At({0, 7.2f, 0.45f});
    p.Paint(kWhite).Around(
        10,
        [&] {
            p.Extrude({}, {{0, 0}, {0.26f, 1.5f}, {-0.26f, 1.5f}}, 0.03f);
        },
        kForward);
}

void Well(PropBuilder& p) {
    // The black disc lies 0.01 above the closed cylinder and makes it look like an open shaft.
    p.Paint(kStone, Finish::Stone).Cylinder({}, 0.8f, 0.85f).Paint(kBlack).Disc({0, 0.86f, 0}, 0.6f, 10);
    p.Paint(kWalnut)
        .Mirrored([&] {
            p.Block({0.7f, 0.85f, 0}, {0.1f, 1.3f, 0.1f});
        })
        .Rod({-0.7f, 1.6f, 0}, {0.9f, 1.6f, 0}, 0.06f);
    p.Paint(0xC0624A).Profile({0, 2.1f, 0}, {{-0.85f, 0}, {0.85f, 0}, {0, 0.6f}}, 1.8f);
    p.Solid({1.5f, 1.5f, 1.5f});
}

void Tent(PropBuilder& p) {
    p.Glow(p.color, 0.3f).Extrude({}, {{-1.35f, 0}, {1.35f, 0}, {0.95f, 0.85f}, {0, 1.8f}, {-0.95f, 0.85f}}, 2.8f);
    // The body is 2.8 deep, so its front is at z 1.4 and the lit doorway has to be at 1.41 to
    // show.
    p.Glow(0xFFD488, 0.85f).Face({{-0.5f, 0, 1.41f}, {0.5f, 0, 1.41f}, {0, 1.45f, 1.41f}});
    p.Main(0.7f).Rod({0, 1.8f, -1.5f}, {0, 1.8f, 1.5f}, 0.04f, 4).Mirrored([&] {
        p.Rod({0.55f, 0, 1.42f}, {0, 1.5f, 1.42f}, 0.08f, 4, 0.02f);
    });
    p.Paint(kCream).Corners([&] { p.Rod({0.95f, 0.85f, 1.3f}, {1.7f, 0, 1.6f}, 0.012f, 3); });
    p.Solid({2.5f, 1.6f, 2.8f}).Lamp({.position{0, 0.7f, 1.9f}, .range = 3.5f, .intensity = 0.6f});
}

void Campfire(PropBuilder& p) {
    p.Around(8, [&] {
        p.Paint(0x98948C);
        p.Lump({0.6f, 0.08f, 0}, {0.18f, 0.14f, 0.2f}, 4);
    });
    p.Paint(kDarkWood).Around(4, [&] { p.Rod({0.42f, 0.04f, 0}, {0, 0.4f, 0}, 0.06f, 5); });
    p.Glow(0xFF7828)
        .Around(3,
                [&] {
                    p.Rod({0.12f, 0.1f, 0.08f}, {0.2f, 0.7f, 0.08f}, 0.17f, 4, 0);
                })
        .Glow(0xFFD050)
        .Cone({0, 0.15f, 0}, 0.22f, 0, 0.9f, 5);
    p.Solid({1.2f, 0.6f, 1.2f}).Lamp({{0, 0.9f, 0}, {1, 0.56f, 0.22f}, 9, 1.4f, 1.1f});
}

void Caravan(PropBuilder& p) {
    p.Paint(kCream).Profile(
        {}, {{-2.3f, 0.45f}, {2.1f, 0.45f}, {2.4f, 1.2f}, {2.1f, 2.3f}, {1.5f, 2.6f}, {-1.8f, 2.6f}, {-2.3f, 2.2f}},
        2.2f, 0.12f);
    p.Main().Box({0, 1.05f, -0.05f}, {2.23f, 0.32f, 4.3f}).Block({1.1f, 0.55f, 0.1f}, {0.06f, 1.75f, 0.72f});
    // Each box runs through the whole body, so one call makes the windows on both sides. The pane
    // is wider than its frame, 2.25 against 2.22, and therefore shows in front of it.
    for (const float z : {-1.35f, 1.25f})
        p.Paint(kDarkSteel)
            .Box({0, 1.75f, z}, {2.22f, 0.72f, 1.12f})
            .Glow(0xFFD27A)
            .Box({0, 1.75f, z}, {2.25f, 0.6f, 1});
    p.Mirrored([&] {
        DrawWheel(p, {1.02f, 0.36f, -0.7f}, 0.37f, 0.24f);
        p.Paint(kIron)
            .Beam({0.6f, 0.45f, 2}, {0, 0.45f, 3.1f}, {0.08f, 0.08f})
            .Block({0, 0, 2.9f}, {0.07f, 0.45f, 0.07f});
    });
    p.Solid({2.25f, 2.6f, 4.7f}).Lamp({.position{1.7f, 1.9f, 0}, .range = 5, .intensity = 0.7f});
}

void PicnicTable(PropBuilder& p) {
    p.Main(1, Finish::Planks).Block({0, 0.72f, 0}, {1.9f, 0.06f, 0.8f}).MirroredZ([&] {
        p.Block({0, 0.42f, 0.66f}, {1.9f, 0.05f, 0.28f});
    });
    p.Main(0.75f).Corners([&] {
        // The bar runs from z 0 to 0.76, so the mirrored halves meet in the middle. Its top, 0.38
        // + 0.04 = 0.42, is the underside of the benches.
        p.Beam({0.7f, 0, 0.62f}, {0.7f, 0.72f, 0.24f}, {0.06f, 0.1f}).Box({0.7f, 0.38f, 0.38f}, {0.05f, 0.08f, 0.76f});
    });
    p.Solid({1.9f, 0.78f, 1.6f}).Surface({-0.55f, 0.78f, 0}).Surface({0.55f, 0.78f, 0});
}

void Lantern(PropBuilder& p) {
    p.Paint(kWalnut).Block({}, {0.12f, 2.5f, 0.12f}).Box({0, 2.4f, 0.25f}, {0.08f, 0.08f, 0.6f});
    p.Paint(kIron)
        .Cone({0, 2.2f, 0.45f}, 0.16f, 0.01f, 0.18f, 6)
        .Glow(kBulb)
        .Cone({0, 1.95f, 0.45f}, 0.09f, 0.12f, 0.25f, 6);
    // Solid covers the post alone; the light sits out at z 0.45, inside the glowing cone.
    p.Solid({0.16f, 2.5f, 0.16f}).Lamp({.position{0, 2.05f, 0.45f}, .range = 8, .intensity = 1.1f, .halo = 0.7f});
}

} // namespace

PropRecipes CountryProps() {
    // Functions that use Main or p.color have a colour list here; the others paint with fixed
    // colours and need none.
    return {{"hay_bale", HayBale},
            {"hay_stack", HayStack},
            {"hay_roll", HayRoll},
            {"silo", Silo, {0xC4CCD4}},
            {"tractor", Tractor, {0x489C50, kRed}},
            {"cart", Cart, {0xB88858}},
            {"crops", Crops, {0x7CC064, 0xE8903C}},
            {"corn", Corn, {0x94B450}},
            {"trough", Trough},
            {"scarecrow", Scarecrow},
            {"windmill", Windmill},
            {"well", Well},
            {"tent", Tent, {0xE88438, 0x48A078, 0x4C84CC, 0xD8B440}},
            {"campfire", Campfire},
            {"caravan", Caravan, {0x48A8A0, 0xDC7048}},
            {"picnic_table", PicnicTable, {0xC49460}},
            {"lantern", Lantern}};
}

} // namespace magpie::world
