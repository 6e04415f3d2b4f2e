/*
 * Models thirteen goods, from a gift box to a car, and lists them by name in a table. Most are
 * built upright from the ground at height 0, with their front towards +Z. Tilted parts are
 * modelled inside a placement that ends with its variable, so a nested block or a loop body
 * decides how far a tilt reaches. Colours carry over from one call to the next, also out of a
 * helper such as `TiedBox`.
 */
#include "content/art/items/Recipes.h"

namespace magpie::art::items {
namespace {

/// A box with a band round it each way.
void TiedBox(MeshBuilder& b, Vec3 size, std::uint32_t wrapping, std::uint32_t band, float bandWidth) {
    b.Paint(wrapping).Block({}, size, 0.008f);
    // The bands are whole blocks through the box, of which just the outer 0.004 shows at the
    // sides. Their heights differ by 0.001 so that their tops do not share a plane where they
    // cross.
    b.Paint(band)
        .Block({}, {bandWidth, size.y + 0.004f, size.z + 0.008f})
        .Block({}, {size.x + 0.008f, size.y + 0.005f, bandWidth});
}

void GiftBox(MeshBuilder& b) {
    TiedBox(b, {0.28f, 0.24f, 0.28f}, kRuby, kGold, 0.05f);
    // The bow has no colour of its own: it takes the band's, the last one that `TiedBox` set.
    b.Mirrored([&] {
        // The uneven scale turns a round ring into a ribbon loop: wider, lower and twice as deep.
        const auto loop = b.At({0.055f, 0.28f, 0}, {0, 0, 28}, {1.2f, 0.7f, 2});
        Hoop(b, {}, 0.045f, 0.012f);
    });
}

void Parcel(MeshBuilder& b) {
    TiedBox(b, {0.4f, 0.22f, 0.28f}, 0xC8965A, kLeather, 0.014f);
    // Lies at 0.142, behind the band's 0.144, but starts at x 0.03 and so stays clear of it.
    b.Paint(kPaper).Panel({0.1f, 0.12f, 0.142f}, {0.14f, 0.1f});
    b.Paint(kSlate).Row(3, {0, 0.025f, 0}, [&] { b.Panel({0.1f, 0.095f, 0.144f}, {0.1f, 0.008f}); });
    b.Paint(kRuby).Panel({-0.14f, 0.16f, 0.142f}, {0.05f, 0.06f});
}

void VintageWine(MeshBuilder& b) {
    b.Smooth().Paint(0x2C7A48).Lathe(
        {}, {{0, 0}, {0.062f, 0}, {0.065f, 0.02f}, {0.065f, 0.25f}, {0.05f, 0.29f}, {0.024f, 0.32f}, {0.022f, 0.42f}},
        12);
    // Covers the open end of the glass: the neck stops at 0.42 and this goes on to 0.445.
    b.Paint(0xB01E3C).Cylinder({0, 0.37f, 0}, 0.026f, 0.075f);
    // With 12 sides, the middle of a flat side is 0.0657 from the axis, still outside the glass at
    // 0.065. Fewer sides or a smaller radius would let the glass poke through.
    b.Paint(kPaper).Cylinder({0, 0.07f, 0}, 0.068f, 0.14f, 12);
    b.Paint(0x7A2C8A).Sphere({0, 0.14f, 0.062f}, {0.028f, 0.036f, 0.012f});
}

void FountainPen(MeshBuilder& b) {
    b.Paint(0x2C58C8).Block({-0.09f, 0, 0}, {0.13f, 0.1f, 0.13f}, 0.025f);
    b.Paint(kGold).Cylinder({-0.09f, 0.1f, 0}, 0.038f, 0.035f);
    const auto leaning = b.At({0.13f, 0, 0.06f}, {0, 0, 28});
    // The nib's point is at the origin of the tilt, so the pen stands on it. Nib, ring and clip
    // share the gold of the bottle's cap.
    b.Rod({}, {0, 0.09f, 0}, 0.002f, 6, 0.022f)
        .Cylinder({0, 0.23f, 0}, 0.028f, 0.02f)
        .Box({0, 0.32f, 0.028f}, {0.01f, 0.11f, 0.008f});
    b.Smooth().Paint(0x9A2440).Capsule({0, 0.1f, 0}, {0, 0.38f, 0}, 0.025f, 10);
}

void DeskGlobe(MeshBuilder& b) {
    b.Smooth().Paint(kWood).Lathe({}, {{0, 0}, {0.1f, 0}, {0.09f, 0.025f}, {0.02f, 0.045f}, {0.018f, 0.09f}}, 12);
    // The half ring ends at the poles. The globe is tilted by -20 degrees, which puts its axis at
    // 70 degrees and, opposite, at -110. Change one and the other must follow.
    b.Paint(kGold).Tube(Arc({0, 0.255f, 0}, Vec2{0.17f}, -110, 70), 0.011f);
    const auto globe = b.At({0, 0.255f, 0}, {0, 0, -20});
    b.Paint(0x3F9AD8).Sphere({}, 0.145f, 14);
    for (Vec2 land : {Vec2{-28, 10}, {-12, 28}, {22, -2}, {-20, -62}, {5, -75}, {25, 80}, {-25, 130}, {10, 200}}) {
        // Made anew for each land, so the turns do not add up. The patch is centred inside the
        // globe and reaches 0.152, which leaves 0.007 above the sea at 0.145.
        const auto turned = b.At({}, {land, 0});
        b.Paint(0x8FD06A).Sphere({0, 0, 0.122f}, {0.058f, 0.068f, 0.03f}, 7);
    }
}

void RareBook(MeshBuilder& b) {
    b.Paint(kPaper).Block({-0.004f, 0.01f, 0}, {0.23f, 0.32f, 0.07f});
    b.Paint(0x8A2434).Block({0.115f, 0, 0}, {0.025f, 0.34f, 0.1f}, 0.008f);
    // Front and back covers. They begin at 0.034, just inside the pages' 0.035, so no slit shows
    // between them.
    b.MirroredZ([&] { b.Block({0, 0, 0.042f}, {0.255f, 0.34f, 0.016f}, 0.004f); });
    b.Paint(kGold).Row(2, {0, 0.25f, 0}, [&] { b.Panel({0, 0.045f, 0.052f}, {0.2f, 0.014f}); });
    b.Extrude({0, 0.17f, 0.05f}, {{-0.06f, 0}, {0, 0.085f}, {0.06f, 0}, {0, -0.085f}}, 0.008f);
    b.Glow(kEmerald, 0.4f).Sphere({0, 0.17f, 0.054f}, {0.022f, 0.03f, 0.012f}, 6);
}

void SecretDossier(MeshBuilder& b) {
    const auto leaning = b.At({}, {-16, 0, 0});
    b.Paint(0xC89A4A)
        .Block({0, 0, -0.018f}, {0.38f, 0.29f, 0.008f})
        .Block({0.11f, 0.29f, -0.018f}, {0.14f, 0.03f, 0.008f});
    // Lies between the back sheet and the front one. Its top at 0.305 shows above the front
    // sheet's 0.26.
    b.Paint(0xFFFFFF).Block({-0.02f, 0.02f, -0.003f}, {0.32f, 0.285f, 0.012f});
    b.Paint(0xE8C070).Block({0, 0, 0.012f}, {0.38f, 0.26f, 0.008f});
    const auto stamp = b.At({0, 0.13f, 0.018f}, {0, 0, -8});
    b.Paint(0xC81E34).Lettering({0, 0.04f, 0}, "TOP", 0.06f).Lettering({0, -0.04f, 0}, "SECRET", 0.06f, 0.32f);
}

void Blueprints(MeshBuilder& b) {
    b.Paint(0x2C68D0).Block({}, {0.46f, 0.008f, 0.34f});
    b.Smooth().Paint(0x6FA4F0).Rod({-0.25f, 0.04f, -0.17f}, {0.25f, 0.04f, -0.17f}, 0.04f, 10);
    b.Paint(kRuby).Rod({-0.015f, 0.04f, -0.17f}, {0.015f, 0.04f, -0.17f}, 0.043f, 10);
    // Lines at z -0.08 and 0.12, which the upright strokes below join exactly: they are 0.2 long
    // about 0.02. All are at 0.01, above the paper's 0.008.
    b.Glow(0xFFFFFF, 0.4f).Row(2, {0, 0, 0.2f}, [&] { b.Tile({0, 0.01f, -0.08f}, {0.37f, 0.01f}); });
    for (float x : {-0.18f, -0.04f, 0.18f}) b.Tile({x, 0.01f, 0.02f}, {0.01f, 0.2f});
    b.Tile({0.1f, 0.01f, 0.03f}, {0.16f, 0.01f});
    b.Paint(kRuby).Disc({-0.11f, 0.011f, 0.02f}, 0.028f);
}

void Typewriter(MeshBuilder& b) {
    // The outline is given as depth and height, and the last sizes are the width and the edge.
    b.Paint(0x3F9A80).Profile({}, {{-0.16f, 0}, {-0.16f, 0.16f}, {-0.02f, 0.16f}, {0.18f, 0.04f}, {0.18f, 0}}, 0.42f,
                              0.012f);
    // Each row drops 0.03 over 0.05, the same slope as the casing's front, which falls 0.12 over
    // 0.2. The keys start slightly below that surface, so none floats.
    b.Paint(kPaper).Row(3, {0, -0.03f, 0.05f}, [&] {
        b.Row(7, {0.052f, 0, 0}, [&] { b.Cylinder({-0.156f, 0.12f, 0.04f}, 0.018f, 0.025f, 6); });
    });
    b.Paint(kInk).Rod({-0.22f, 0.185f, -0.1f}, {0.22f, 0.185f, -0.1f}, 0.032f, 8);
    b.Paint(kSteel).Rod({-0.26f, 0.185f, -0.1f}, {0.26f, 0.185f, -0.1f}, 0.02f);
    const auto sheet = b.At({0, 0.19f, -0.11f}, {-14, 0, 0});
    b.Paint(0xFFFFFF).Block({}, {0.26f, 0.2f, 0.004f});
    b.Paint(kSlate).Row(3, {0, 0.035f, 0}, [&] { b.Panel({0, 0.08f, 0.004f}, {0.19f, 0.009f}); });
}

void JewelleryBox(MeshBuilder& b) {
    b.Paint(0x7A3CB0).Block({}, {0.34f, 0.14f, 0.22f}, 0.014f);
    b.Paint(kGold).Block({0, 0.12f, 0}, {0.35f, 0.022f, 0.23f}).Box({0, 0.09f, 0.11f}, {0.045f, 0.055f, 0.016f});
    Gem(b, {0.09f, 0.175f, 0.02f}, 0.05f, kRuby);
    Gem(b, {0, 0.18f, -0.02f}, 0.048f, kEmerald);
    // From 170 to 370 degrees the string passes through 270 and hangs down the front. Ending at 10
    // instead would take it over the top.
    for (const Vec3& pearl : Arc({-0.09f, 0.15f, 0.122f}, {0.045f, 0.09f}, 170, 370, 9))
        b.Paint(0xFFFFFF).Sphere(pearl, 0.014f, 6);
    Gem(b, {-0.09f, 0.17f, 0.02f}, 0.042f, kSapphire);
    const auto lid = b.At({0, 0.14f, -0.11f}, {-16, 0, 0});
    b.Paint(0x7A3CB0).Block({}, {0.34f, 0.2f, 0.035f}, 0.012f);
    b.Paint(0xF0C0D8).Panel({0, 0.1f, 0.019f}, {0.28f, 0.15f});
}

void Violin(MeshBuilder& b) {
    const auto leaning = b.At({0.08f, 0, 0}, {-8, 0, 16});
    b.Paint(0xC8682A);
    // Two overlapping discs and a narrower box form the body. The lower disc touches height 0, and
    // the box is 0.059 deep against their 0.06 so that its faces stay hidden within them.
    Dial(b, {0, 0.12f, -0.03f}, 0.12f, 0.06f);
    Dial(b, {0, 0.31f, -0.03f}, 0.095f, 0.06f);
    b.Box({0, 0.22f, 0}, {0.125f, 0.14f, 0.059f}).Rod({-0.022f, 0.65f, 0.02f}, {0.022f, 0.65f, 0.02f}, 0.028f, 8);
    b.Paint(kInk)
        .Taper({0, 0.25f, 0.035f}, {0.05f, 0.016f}, {0.03f, 0.03f}, 0.38f)
        .Taper({0, 0.02f, 0.035f}, {0.02f, 0.01f}, {0.05f, 0.01f}, 0.1f);
    b.Mirrored([&] {
        b.Paint(kInk)
            .Panel({0.05f, 0.17f, 0.032f}, {0.012f, 0.08f})
            .Rod({0, 0.6f, 0.03f}, {0.045f, 0.6f, 0.03f}, 0.009f);
        b.Paint(kPaper).Rod({0.012f, 0.12f, 0.046f}, {0.006f, 0.6f, 0.052f}, 0.0025f, 4);
    });
}

void CarKeys(MeshBuilder& b) {
    // Fob and key hang from 0.24 at a slant and end about 0.02 above the ground, which this takes
    // away.
    const auto lowered = b.At({0, -0.02f, 0});
    Hoop(b.Paint(kSteel), {0, 0.27f, 0}, 0.05f, 0.008f);
    {
        // The braces end this tilt before the key sets its own; otherwise the key would be turned
        // by both.
        const auto fob = b.At({0, 0.24f, 0}, {0, 0, 18});
        b.Paint(kSlate).Box({0, -0.11f, 0}, {0.11f, 0.21f, 0.04f}, 0.018f);
        Dial(b.Paint(kRuby), {0, -0.08f, 0.015f}, 0.026f, 0.01f, 10);
        Dial(b.Paint(kPaper), {0, -0.15f, 0.015f}, 0.026f, 0.01f, 10);
    }
    const auto key = b.At({-0.02f, 0.24f, 0.01f}, {0, 0, -32});
    Dial(b.Paint(kGold), {0, -0.045f, -0.008f}, 0.046f, 0.016f, 10);
    b.Box({0, -0.16f, 0}, {0.026f, 0.18f, 0.012f}).Row(3, {0, 0.035f, 0}, [&] {
        b.Box({-0.02f, -0.23f, 0}, {0.024f, 0.018f, 0.012f});
    });
}

void SportsCar(MeshBuilder& b) {
    const auto turned = b.At({}, {0, 20, 0});
    b.Paint(kRuby).Profile({}, {{-0.33f, 0.04f}, {-0.33f, 0.14f}, {0.13f, 0.14f}, {0.34f, 0.095f}, {0.34f, 0.04f}},
                           0.28f, 0.014f);
    b.Block({0, 0.205f, -0.07f}, {0.21f, 0.012f, 0.17f}).Block({0, 0.17f, -0.3f}, {0.28f, 0.012f, 0.06f});
    b.Paint(0x8FC8F0).Taper({0, 0.14f, -0.06f}, {0.25f, 0.35f}, {0.2f, 0.16f}, 0.066f, {0, -0.01f});
    b.Mirrored([&] {
        b.Glow(0xFFF2C0).Box({0.09f, 0.08f, 0.338f}, {0.06f, 0.022f, 0.012f});
        b.Paint(kInk).Block({0.09f, 0.14f, -0.3f}, {0.014f, 0.03f, 0.03f});
    });
    b.Corners([&] {
        // The radius equals the height of the axle, so the wheel touches the ground. It stands out
        // 0.01 from the body, and the hub 0.003 further.
        b.Paint(kInk).Rod({0.1f, 0.06f, 0.2f}, {0.15f, 0.06f, 0.2f}, 0.06f, 12);
        b.Paint(kSteel).Rod({0.1f, 0.06f, 0.2f}, {0.153f, 0.06f, 0.2f}, 0.034f, 8);
    });
}

// A drawing function is reached through its entry here alone, so a new model needs both. The text
// must equal the catalogue's `model` exactly.
constexpr Recipe kRecipes[]{{"GiftBox", GiftBox},
                            {"Parcel", Parcel},
                            {"VintageWine", VintageWine},
                            {"FountainPen", FountainPen},
                            {"DeskGlobe", DeskGlobe},
                            {"RareBook", RareBook},
                            {"SecretDossier", SecretDossier},
                            {"Blueprints", Blueprints},
                            {"Typewriter", Typewriter},
                            {"JewelleryBox", JewelleryBox},
                            {"Violin", Violin},
                            {"CarKeys", CarKeys},
                            {"SportsCar", SportsCar}};

} // namespace

std::span<const Recipe> Goods() { return kRecipes; }

} // namespace magpie::art::items
