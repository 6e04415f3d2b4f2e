/*
 * Models ten devices out of blocks, rods, dials and thin panels, and lists them by name in a
 * table. Colour and smoothing stay set on the builder until they are changed, so the order of
 * calls matters. A placement from `At` lasts as long as the variable that holds it, which is why a
 * stand or base is modelled before the part that leans on it. Flat details sit slightly in front
 * of the surface behind them, since faces in one plane would flicker.
 */
#include "content/art/items/Recipes.h"

namespace magpie::art::items {
namespace {

constexpr std::uint32_t kScreenBlue = 0x3F8FF0;

/// A lit screen with a sunset on it.
void Screen(MeshBuilder& b, Vec3 center, Vec2 size) {
    // Lets the picture be drawn on a unit square. Only x and y are stretched, so the depths below
    // remain true sizes.
    const auto placed = b.At(center, {}, {size, 1});
    b.Glow(kScreenBlue, 0.8f).Panel({}, {1, 1});
    // The width is corrected for the stretch, or the sun would be an oval. At 0.43 by 0.26 it is
    // 0.0786 of the width and 0.13 of the height, both 0.034.
    b.Glow(0xFFD98A).Sphere({-0.22f, 0.18f, 0}, {0.13f * size.y / size.x, 0.13f, 0.002f});
    b.Glow(0x27489A, 0.8f);
    b.Extrude(
        {}, {{-0.5f, -0.5f}, {-0.5f, -0.2f}, {-0.2f, -0.05f}, {0, -0.25f}, {0.25f, 0.1f}, {0.5f, -0.2f}, {0.5f, -0.5f}},
        0.006f);
}

void Smartphone(MeshBuilder& b) {
    b.Paint(kSteel).Block({}, {0.14f, 0.02f, 0.12f}, 0.006f);
    // A negative turn about X tips the top backwards, away from +Z. The foot above is already
    // drawn and stays level.
    const auto leaning = b.At({0, 0.02f, 0.03f}, {-14, 0, 0});
    b.Paint(kSlate).Block({}, {0.16f, 0.31f, 0.022f}, 0.009f);
    b.Glow(kScreenBlue, 0.8f).Panel({0, 0.16f, 0.012f}, {0.135f, 0.26f});
    const std::array colors{kGold, kRuby, kEmerald, kPaper};
    // Three columns, filled row by row from the top. Icon 7 is in column 1 of row 2, at x 0 and y
    // 0.151. Four colours over three columns keep a column from having a single colour.
    for (int app = 0; app < 12; ++app)
        b.Glow(colors[app % 4]).Panel({0.042f * (app % 3 - 1), 0.255f - 0.052f * (app / 3), 0.014f}, Vec2{0.028f});
}

void Laptop(MeshBuilder& b) {
    b.Paint(kSteel).Block({}, {0.48f, 0.025f, 0.32f}, 0.008f);
    // `Row` repeats its body, moved on by one more step each time, starting where the body itself
    // places things. Ten keys from -0.189 in steps of 0.042 end at 0.189, which centres them.
    b.Paint(kInk).Row(4, {0, 0, 0.04f}, [&] {
        b.Row(10, {0.042f, 0, 0}, [&] { b.Tile({-0.189f, 0.027f, -0.1f}, Vec2{0.033f}); });
    });
    b.Paint(0x98A2B6).Tile({0, 0.027f, 0.1f}, {0.14f, 0.08f});
    // The origin moves to the hinge at the back edge, so the lid and its screen tilt about it
    // together.
    const auto lid = b.At({0, 0.02f, -0.15f}, {-14, 0, 0});
    b.Paint(kSteel).Block({}, {0.48f, 0.32f, 0.016f}, 0.006f);
    Screen(b, {0, 0.165f, 0.01f}, {0.43f, 0.26f});
}

void Camera(MeshBuilder& b) {
    b.Paint(0x3C4256).Block({}, {0.32f, 0.15f, 0.11f}, 0.015f);
    b.Paint(kSteel).Block({0, 0.14f, 0}, {0.32f, 0.055f, 0.11f}, 0.012f);
    b.Taper({0, 0.19f, 0}, {0.13f, 0.1f}, {0.07f, 0.06f}, 0.05f);
    b.Paint(kRuby).Cylinder({0.115f, 0.19f, 0}, 0.02f, 0.025f);
    b.Glow(kPaper).Panel({-0.11f, 0.168f, 0.057f}, {0.05f, 0.025f});
    Dial(b.Paint(kSteel), {0, 0.095f, 0.05f}, 0.082f, 0.03f);
    // Starts at 0.08, just where the steel ring ends, and runs to 0.15, where the glass bulges out
    // of it.
    Dial(b.Paint(kInk), {0, 0.095f, 0.08f}, 0.072f, 0.07f);
    b.Glow(0x6FC0FF, 0.5f).Smooth().Sphere({0, 0.095f, 0.15f}, {0.052f, 0.052f, 0.018f}, 12);
}

void Headphones(MeshBuilder& b) {
    b.Paint(kSteel).Cylinder({}, 0.08f, 0.015f, 14).Cylinder({}, 0.012f, 0.33f);
    // Half an ellipse from ear to ear. Its ends at height 0.18 are buried in the cups, which reach
    // up to 0.228.
    b.Smooth().Paint(kRuby).Tube(Arc({0, 0.18f, 0}, {0.135f, 0.16f}, 0, 180), 0.02f);
    b.Mirrored([&] {
        b.Paint(kRuby).Sphere({0.135f, 0.15f, 0}, {0.04f, 0.078f, 0.07f}, 12);
        b.Paint(kInk).Sphere({0.1f, 0.15f, 0}, {0.034f, 0.074f, 0.066f}, 12);
    });
}

void Radio(MeshBuilder& b) {
    b.Paint(0x3FB5A8).Block({}, {0.42f, 0.25f, 0.15f}, 0.03f);
    Dial(b.Paint(kPaper), {0.095f, 0.125f, 0.07f}, 0.085f, 0.012f);
    // Bars at 0.077 to 0.173 are centred on the dial's 0.125. The outer ones are short enough to
    // stay within its round edge.
    b.Paint(kSlate).Row(4, {0, 0.032f, 0}, [&] { b.Panel({0.095f, 0.077f, 0.084f}, {0.12f, 0.012f}); });
    b.Glow(0xFFD98A, 0.7f).Panel({-0.095f, 0.17f, 0.077f}, {0.16f, 0.055f});
    b.Paint(kRuby).Panel({-0.075f, 0.17f, 0.079f}, {0.008f, 0.055f});
    b.Paint(kPaper).Row(2, {0.085f, 0, 0}, [&] { Dial(b, {-0.14f, 0.08f, 0.07f}, 0.027f, 0.025f, 10); });
    b.Paint(kSteel).Rod({0.15f, 0.24f, -0.03f}, {-0.08f, 0.4f, -0.03f}, 0.007f).Sphere({-0.08f, 0.4f, -0.03f}, 0.014f);
}

void GameConsole(MeshBuilder& b) {
    const auto leaning = b.At({}, {-15, 0, 0});
    b.Paint(0x8A5CE0).Block({}, {0.46f, 0.22f, 0.05f}, 0.022f);
    b.Paint(kInk).Panel({0, 0.11f, 0.026f}, {0.25f, 0.18f});
    Screen(b, {0, 0.11f, 0.028f}, {0.22f, 0.15f});
    b.Paint(kPaper)
        .Box({0.172f, 0.12f, 0.025f}, {0.07f, 0.022f, 0.02f})
        .Box({0.172f, 0.12f, 0.025f}, {0.022f, 0.07f, 0.02f});
    Dial(b.Paint(kGold), {-0.155f, 0.095f, 0.02f}, 0.018f, 0.018f, 8);
    Dial(b.Paint(kEmerald), {-0.188f, 0.14f, 0.02f}, 0.018f, 0.018f, 8);
}

void Television(MeshBuilder& b) {
    b.Paint(kSteel).Block({}, {0.32f, 0.02f, 0.18f}, 0.008f).Block({}, {0.07f, 0.12f, 0.03f});
    b.Paint(kSlate).Block({0, 0.08f, 0}, {0.74f, 0.45f, 0.045f}, 0.012f);
    Screen(b, {0, 0.31f, 0.024f}, {0.69f, 0.39f});
}

void PrototypeDrone(MeshBuilder& b) {
    b.Paint(kPaper).Box({0, 0.12f, 0}, {0.15f, 0.08f, 0.22f}, 0.03f);
    b.Paint(0xFF8A2A).Box({0, 0.16f, 0}, {0.05f, 0.012f, 0.16f});
    b.Glow(0x5FE0FF).Sphere({0, 0.11f, 0.115f}, 0.03f);
    // Describes the corner at +X and +Z, which is repeated at the other three. The legs end at
    // height 0, so they carry the model.
    b.Corners([&] {
        b.Paint(kPaper).Beam({0.04f, 0.12f, 0.05f}, {0.18f, 0.14f, 0.18f}, Vec2{0.025f});
        b.Paint(kSlate)
            .Cylinder({0.18f, 0.12f, 0.18f}, 0.024f, 0.05f)
            .Rod({0.05f, 0.1f, 0.06f}, {0.09f, 0, 0.09f}, 0.009f);
        // The blade reaches 0.076 either side of the motor and so clears the ring, whose inner
        // edge is at 0.086.
        b.Paint(kSteel).Beam({0.11f, 0.172f, 0.21f}, {0.25f, 0.172f, 0.15f}, {0.028f, 0.006f});
        b.Paint(0xFF8A2A).Torus({0.18f, 0.165f, 0.18f}, 0.095f, 0.009f, 12, 4);
    });
}

void HardDrive(MeshBuilder& b) {
    b.Paint(0x8C96AC).Block({}, {0.25f, 0.35f, 0.055f}, 0.012f);
    b.Paint(kInk).Panel({0, 0.175f, 0.029f}, {0.22f, 0.32f});
    Dial(b.Glow(0xE4ECF8, 0.3f), {0, 0.225f, 0.028f}, 0.1f, 0.008f, 20);
    Dial(b.Paint(kSlate), {0, 0.225f, 0.03f}, 0.028f, 0.012f);
    // Narrows from 0.02 to 0.005. It lies at 0.042, above the disc's face at 0.036, with its tip
    // between the hub and the rim.
    b.Paint(kGold).Rod({-0.07f, 0.07f, 0.042f}, {-0.045f, 0.2f, 0.042f}, 0.02f, 4, 0.005f);
    b.Paint(kEmerald).Panel({0.04f, 0.06f, 0.031f}, {0.1f, 0.06f});
}

void Keycard(MeshBuilder& b) {
    b.Paint(kSlate).Block({}, {0.2f, 0.025f, 0.09f}, 0.008f);
    const auto leaning = b.At({0, 0.015f, 0.01f}, {-12, 0, 0});
    b.Paint(0xF4F6FC).Block({}, {0.34f, 0.22f, 0.012f}, 0.005f);
    b.Paint(kRuby).Panel({0, 0.18f, 0.007f}, {0.33f, 0.06f});
    // Third layer: the card's face is at 0.006, the stripe at 0.007 and the letters at 0.009.
    b.Paint(kPaper).Lettering({0, 0.18f, 0.009f}, "ACCESS", 0.036f);
    b.Paint(kSapphire).Panel({0.1f, 0.08f, 0.007f}, {0.09f, 0.1f});
    b.Paint(0xF0B890).Sphere({0.1f, 0.09f, 0.007f}, {0.026f, 0.03f, 0.004f});
    b.Paint(kGold).Panel({-0.11f, 0.1f, 0.007f}, {0.06f, 0.05f});
    b.Paint(kSlate).Panel({-0.05f, 0.045f, 0.007f}, {0.18f, 0.014f});
}

constexpr Recipe kRecipes[]{{"Smartphone", Smartphone}, {"Laptop", Laptop},
                            {"Camera", Camera},         {"Headphones", Headphones},
                            {"Radio", Radio},           {"GameConsole", GameConsole},
                            {"Television", Television}, {"PrototypeDrone", PrototypeDrone},
                            {"HardDrive", HardDrive},   {"Keycard", Keycard}};

} // namespace

std::span<const Recipe> Electronics() { return kRecipes; }

} // namespace magpie::art::items
