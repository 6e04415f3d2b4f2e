// Ornaments, and what hangs on walls and from ceilings. Ceiling lamps hang down from their origin.

#include "content/world/Plane.h"
#include "content/world/props/PropBuilder.h"

namespace magpie::world {
namespace {

using namespace paint;

// Draws floor ornaments, wall pieces and ceiling lamps, and lists them by name with their colours.
// Wall pieces have the wall at z 0 and grow towards positive z, with their hanging height built
// into y; ceiling pieces use negative y, with the ceiling at 0. Flat layers are kept a few
// thousandths apart so that they don't flicker through each other, which makes those small offsets
// an order of stacking. DrawDial and Plinth are shared pieces that other props build on.
const std::vector<std::uint32_t> kWeaves{0xA8444A, 0x3E5C94, 0x3F7E72, 0xB8783C};
const std::vector<std::uint32_t> kSkies{0x8CC4E8, 0xF4B070, 0x3C5490, 0xE8A0A8, 0xA8DCC8, 0xF0DC98};

// The pot is drawn before any paint is chosen, so it takes the colour the prop starts with.
void Plant(PropBuilder& p) {
    p.Lathe({}, {{0.15f, 0}, {0.22f, 0.36f}, {0.24f, 0.42f}, {0.19f, 0.42f}}, 8);
    for (const Vec2 leaf : {Vec2{0.36f, 0.55f}, {0.2f, 0.95f}}) {
        // The tiers turn by 49.5 and 85.5 degrees. The difference of 36 is half the 72 between
        // five leaves, so the upper leaves fall between the lower ones.
        const auto tier = p.At({0, 0.4f, 0}, {0, leaf.y * 90, 0});
        p.Paint(Color::Hex(kLeaf).Shaded(0.6f + leaf.y / 2)).Around(5, [&] {
            const Vec3 middle{leaf.x * 0.5f, leaf.y * 0.7f, 0};
            p.MirroredZ([&] { p.Face({{}, middle + kForward * 0.11f, {leaf, 0}, middle - kForward * 0.11f}); });
        });
    }
    p.Solid({0.44f, 1, 0.44f});
}

void FloorLamp(PropBuilder& p) {
    p.Paint(kBrass).Lathe({}, {{0.18f, 0}, {0.02f, 0.06f}, {0.02f, 1.5f}}, 8);
    p.Glow(kBulb, 0.9f).Cone({0, 1.42f, 0}, 0.27f, 0.16f, 0.34f);
    p.Solid({0.3f, 1.7f, 0.3f}).Lamp({.position{0, 1.5f, 0.1f}, .range = 3.5f, .intensity = 0.5f, .halo = 0.5f});
}

// Layers rise by 0.004 from 0.012 to 0.024. Each is smaller than the one below, which leaves the
// lower ones showing as borders.
void Rug(PropBuilder& p) {
    p.Main(0.75f).Tile({0, 0.012f, 0}, {3.2f, 2.2f}).Paint(kCream).Tile({0, 0.016f, 0}, {2.95f, 1.95f});
    p.Main(1, Finish::Carpet).Tile({0, 0.02f, 0}, {2.8f, 1.8f});
    // Stretches the lozenge along x only, from 0.55 to 0.935; a y scale other than 1 would shift
    // it out of its layer.
    const auto lozenge = p.At({}, {}, {1.7f, 1, 1});
    p.Paint(0xE0C488).Face({{0, 0.024f, 0.55f}, {0.55f, 0.024f, 0}, {0, 0.024f, -0.55f}, {-0.55f, 0.024f, 0}});
}

void RoundRug(PropBuilder& p) {
    p.Main().Disc({0, 0.012f, 0}, 1.1f, 18).Paint(kCream).Disc({0, 0.016f, 0}, 0.92f, 18);
    p.Main(1.15f).Disc({0, 0.02f, 0}, 0.82f, 18);
    p.Main(0.8f).Disc({0, 0.024f, 0}, 0.4f, 18);
}

// Turns a flat disc to face the room. It sets no paint, so the caller must choose one first, and
// the turn is undone on return.
void DrawDial(PropBuilder& p, Vec3 center, float radius) {
    const auto upright = p.At(center, {90, 0, 0});
    p.Disc({}, radius);
}

void Picture(PropBuilder& p) {
    // Half sizes, so the picture is 0.72 to 1.2 wide. Even the smallest holds the sun: 0.2 + 0.09
    // is below 0.36, and 0.15 + 0.09 below 0.3.
    const Vec2 half{p.rng.Range(0.36f, 0.6f), p.rng.Range(0.3f, 0.42f)};
    const auto hung = p.At({0, 1.95f, 0.02f});
    p.Paint(p.rng.Chance(0.5f) ? kBrass : kDarkWood).Box({}, {half * 2.f + 0.14f, 0.04f});
    p.Main().Panel({0, 0, 0.025f}, half * 2.f).Paint(0xFFF2C8);
    DrawDial(p, {p.rng.Range(-0.2f, 0.2f), half.y * 0.5f, 0.029f}, 0.09f);
    for (const float layer : {1.f, 2.f}) {
        const float z = 0.029f + 0.004f * layer;
        // One closed outline: along the bottom from left to right, then back over the hilltops
        // from right to left. The x values must keep falling or the outline crosses itself.
        MeshBuilder::Ring hills{{-half, z}, {half.x, -half.y, z}};
        for (const float x : {1.f, 0.5f, 0.f, -0.5f, -1.f})
            hills.push_back({half.x * x, half.y * (p.rng.Range(0.3f, 0.9f) - 0.55f * layer), z});
        // Hilltops lie between -0.25 and 0.35 of the half height for the first layer and between
        // -0.8 and -0.2 for the second, so the nearer hills sit lower and stay above the bottom
        // edge.
        p.Paint(layer == 1 ? 0x5A7898 : 0x4C8454).Face(hills);
    }
}

void Poster(PropBuilder& p) {
    static constexpr std::string_view kWords[] = {"NEW", "WIN!", "JAZZ", "FLY", "COLA", "GO!"};
    p.Main().Box({0, 1.95f, 0.01f}, {0.66f, 0.92f, 0.01f});
    p.AnyColor();
    DrawDial(p, {0, 2.08f, 0.02f}, 0.22f);
    p.Paint(kBlack).Lettering({0, 1.68f, 0.02f}, p.rng.Pick(kWords), 0.13f, 0.54f);
}

void Mirror(PropBuilder& p) {
    p.Paint(kBrass)
        .Box({0, 1.8f, 0.02f}, {0.7f, 1.1f, 0.04f})
        .Glow(0xA8C4E0, 0.35f)
        .Panel({0, 1.8f, 0.045f}, {0.58f, 0.98f});
    // A slanted streak of reflection, as wide as the pane and 0.005 in front of it.
    p.Glow(0xDCEAF8, 0.4f)
        .Face({{-0.29f, 1.55f, 0.05f}, {0.29f, 2, 0.05f}, {0.29f, 2.15f, 0.05f}, {-0.29f, 1.7f, 0.05f}});
}

void WallClock(PropBuilder& p) {
    p.Paint(kIron).Rod({0, 2.4f, 0}, {0, 2.4f, 0.05f}, 0.27f, 12).Paint(kWhite);
    DrawDial(p, {0, 2.4f, 0.055f}, 0.23f);
    // Each hand is centred off the middle so that its inner end covers it: the upright one runs
    // from y 2.39 to 2.57.
    p.Paint(kBlack).Panel({0, 2.48f, 0.06f}, {0.025f, 0.18f}).Panel({-0.06f, 2.4f, 0.06f}, {0.13f, 0.03f});
}

void WallShelf(PropBuilder& p) {
    p.Paint(kOak).Box({0, 1.7f, 0.11f}, {1.1f, 0.04f, 0.22f});
    for (const float x : Spread(1, 0.2f))
        p.AnyColor().Cylinder({x, 1.72f, 0.11f}, 0.065f, p.rng.Range(0.12f, 0.26f), 6);
}

void NoticeBoard(PropBuilder& p) {
    p.Paint(kWalnut)
        .Box({0, 1.85f, 0.02f}, {1.4f, 0.9f, 0.04f})
        .Paint(0xCCA870)
        .Panel({0, 1.85f, 0.045f}, {1.3f, 0.8f});
    // Note centres between 1.65 and 2.05, with half a height of 0.15, keep the paper between 1.5
    // and 2.2, inside the board's 1.45 to 2.25.
    for (const float x : Spread(1.2f, 0.3f))
        p.Paint(p.rng.Chance(0.6f) ? kWhite : kYellow).Panel({x, p.rng.Range(1.65f, 2.05f), 0.05f}, {0.22f, 0.3f});
}

void Extinguisher(PropBuilder& p) {
    p.Paint(kRed)
        .Lathe({0, 1.1f, 0.11f}, {{0.09f, 0}, {0.09f, 0.42f}, {0.03f, 0.5f}}, 8)
        .Panel({0, 1.95f, 0.01f}, {0.24f, 0.24f});
    p.Paint(kBlack)
        .Box({0.03f, 1.63f, 0.11f}, {0.16f, 0.06f, 0.04f})
        .Paint(kWhite)
        .Lettering({0, 1.95f, 0.02f}, "!", 0.15f);
}

void FirstAid(PropBuilder& p) {
    p.Paint(kWhite)
        .Box({0, 1.8f, 0.07f}, {0.5f, 0.5f, 0.14f}, 0.02f)
        .Paint(0x3CA868)
        .Lettering({0, 1.8f, 0.15f}, "+", 0.42f);
}

void PipesWall(PropBuilder& p) {
    // The offset y moves the second pipe both out and up, so the two stay 0.22 apart around the
    // bend. Both start and end at z 0, in the wall.
    for (const float y : {0.f, 0.22f}) {
        p.Paint(y == 0 ? 0xB0603C : kDarkSteel);
        p.Tube({{-1.1f - y, 1.3f, 0},
                {-1.1f - y, 1.3f, 0.1f},
                {-1.1f - y, 2.5f + y, 0.1f},
                {1.2f, 2.5f + y, 0.1f},
                {1.2f, 2.5f + y, 0}},
               0.06f);
    }
    const auto valve = p.At({-1.1f, 1.7f, 0.2f}, {90, 0, 0});
    p.Paint(kRed).Torus({}, 0.11f, 0.02f, 8, 3).Box({}, {0.2f, 0.02f, 0.03f});
}

void WallLamp(PropBuilder& p) {
    p.Paint(kIron).Box({0, 2.6f, 0.1f}, {0.36f, 0.14f, 0.2f}).Glow(p.color).Box({0, 2.5f, 0.1f}, {0.3f, 0.08f, 0.15f});
    p.Lamp({{0, 2.45f, 0.45f}, p.color, 7, 0.9f, 0.5f});
}

void Globe(PropBuilder& p) {
    p.Paint(kWalnut).Lathe({}, {{0.24f, 0}, {0.04f, 0.1f}, {0.07f, 0.4f}, {0.03f, 0.72f}}, 8);
    p.Paint(0x5C9CC8).Sphere({0, 0.98f, 0}, 0.26f, 10).Paint(0xC8C078);
    // Lumps centred 0.16 out with a radius of 0.12 reach 0.28, just past the ball's 0.26, so only
    // their caps show, as land.
    for (int i = 0; i < 6; ++i) p.Lump(Vec3{0, 0.98f, 0} + p.rng.OnUnitSphere() * 0.16f, Vec3{0.12f}, 5);
    p.Paint(kBrass).Torus({0, 0.98f, 0}, 0.3f, 0.018f, 12, 3);
    p.Solid({0.5f, 1.2f, 0.5f});
}

void Plinth(PropBuilder& p) {
    p.Paint(kWhite).Lathe({}, {{0.4f, 0}, {0.4f, 0.12f}, {0.28f, 0.18f}, {0.28f, 0.9f}, {0.4f, 0.98f}, {0.4f, 1.05f}},
                          4);
    p.Solid({0.56f, 1.05f, 0.56f});
}

void Pedestal(PropBuilder& p) {
    Plinth(p);
    p.Surface({0, 1.06f, 0}).Paint(0xA83C4C).Tile({0, 1.06f, 0}, {0.46f, 0.46f});
}

void Bust(PropBuilder& p) {
    Plinth(p);
    p.Paint(0xDAD6CE)
        .Taper({0, 1.05f, 0}, {0.2f, 0.16f}, {0.5f, 0.22f}, 0.28f, {}, 0.04f)
        .Cylinder({0, 1.3f, 0}, 0.06f, 0.12f, 6);
    p.Sphere({0, 1.52f, 0}, {0.12f, 0.15f, 0.13f}).Taper({0, 1.47f, 0.13f}, {0.05f, 0.06f}, {0.02f, 0.01f}, 0.08f);
}

void Pendant(PropBuilder& p) {
    // The cord starts at -0.4 and is 0.4 long, so it ends at the ceiling. Its lower end is hidden
    // in the shade, which reaches up to -0.37.
    p.Paint(kDarkWood).Cylinder({0, -0.4f, 0}, 0.012f, 0.4f, 4).Cylinder({0, -0.04f, 0}, 0.09f, 0.04f, 8);
    p.Glow(kBulb).Cone({0, -0.62f, 0}, 0.3f, 0.13f, 0.25f);
}

void Chandelier(PropBuilder& p) {
    p.Paint(kBrass).Lathe({0, -0.75f, 0}, {{0, 0}, {0.1f, 0.1f}, {0.02f, 0.22f}, {0.02f, 0.7f}, {0.12f, 0.75f}}, 6);
    p.Around(6, [&] {
        // The arm's last point is also the base of its light; move them together.
        p.Tube({{0, -0.6f, 0}, {0.3f, -0.7f, 0}, {0.48f, -0.55f, 0}}, 0.018f, 3);
        p.Glow(kBulb).Cone({0.48f, -0.55f, 0}, 0.08f, 0.05f, 0.16f, 5);
    });
}

void DomeLight(PropBuilder& p) { p.Glow(kBulb).Lathe({0, -0.16f, 0}, {{0.08f, 0}, {0.2f, 0.06f}, {0.24f, 0.16f}}); }

void StripLight(PropBuilder& p) {
    p.Paint(kSteel)
        .Block({0, -0.08f, 0}, {1.5f, 0.08f, 0.36f})
        .Glow(0xF4FAF0)
        .Block({0, -0.12f, 0}, {1.4f, 0.04f, 0.28f});
}

void WorkLight(PropBuilder& p) {
    p.Paint(0x4E7468).Lathe({0, -0.75f, 0}, {{0.4f, 0}, {0.1f, 0.22f}, {0.015f, 0.3f}, {0.015f, 0.75f}}, 8);
    // The bulb's top, -0.85 + 0.1, meets the rim of the shade at -0.75.
    p.Glow(kBulb).Cone({0, -0.85f, 0}, 0.12f, 0.26f, 0.1f, 8);
}

} // namespace

PropRecipes DecorProps() {
    // The rugs share one palette, and the pictures and posters another. WallLamp's single colour
    // tints both its glowing box and its light.
    return {{"plant", Plant, {0xC4764C, kWhite}},
            {"floor_lamp", FloorLamp},
            {"rug", Rug, kWeaves},
            {"round_rug", RoundRug, kWeaves},
            {"picture", Picture, kSkies},
            {"poster", Poster, kSkies},
            {"mirror", Mirror},
            {"wall_clock", WallClock},
            {"wall_shelf", WallShelf},
            {"notice_board", NoticeBoard},
            {"extinguisher", Extinguisher},
            {"first_aid", FirstAid},
            {"pipes_wall", PipesWall},
            {"wall_lamp", WallLamp, {0xFFDC9C}},
            {"globe", Globe},
            {"pedestal", Pedestal},
            {"bust", Bust},
            {"pendant", Pendant},
            {"chandelier", Chandelier},
            {"dome_light", DomeLight},
            {"strip_light", StripLight},
            {"work_light", WorkLight}};
}

} // namespace magpie::world
