// What stands on docks and building sites.

#include "content/world/Plane.h"
#include "content/world/props/PropBuilder.h"
#include "content/world/props/Wheels.h"

namespace magpie::world {
namespace {

using namespace paint;

// Builds dock and building-site props by sending chains of simple shapes to a builder. A paint
// stays in force until the next one is set, so the order of calls decides which part wears which
// colour. A frame returned by At moves and turns the shapes drawn while the variable holding it is
// in scope, which is why those variables are kept though nothing reads them. The Draw helpers make
// shapes without colliders, so that one helper can serve several props, and the prop functions add
// Solid boxes and lamps. The table at the end ties a name to a function and its colours.
const std::vector<std::uint32_t> kFreights{0xC8543C, 0x3C7CB8, 0xE0A438, 0x449470};
constexpr std::uint32_t kOrange = 0xF47C30;

// Draws one container standing on `base`. The collider is left to the callers, since a stack needs
// a single box around both. The darker paint set at the end of the first chain colours the corner
// posts and the rails that follow.
void DrawContainer(PropBuilder& p, Vec3 base, Color color) {
    const auto placed = p.At(base);
    p.Paint(color, Finish::Metal).Block({}, {2.36f, 2.56f, 5.96f}).Paint(color.Shaded(0.7f));
    p.Corners([&] { p.Block({1.14f, 0, 2.94f}, {0.16f, 2.6f, 0.16f}); });
    for (const float y : {0.f, 2.45f}) p.Block({0, y, 0}, {2.42f, 0.13f, 6.02f});
    for (const float x : {-0.6f, -0.15f, 0.15f, 0.6f}) p.Paint(kSteel).Block({x, 0.1f, 3}, {0.04f, 2.4f, 0.05f});
    // Two half turns put the lettering on both long sides. The frame is made inside the callback,
    // so it ends with each pass and does not pile up on the next.
    p.Around(2, [&] {
        const auto side = p.At({1.2f, 1.6f, 0}, {0, 90, 0});
        p.Paint(kWhite).Lettering({}, "CARGO", 0.5f);
    });
    p.Occlude({0, 1.25f, 0}, {2.3f, 2.5f, 5.9f});
}

void Container(PropBuilder& p) {
    DrawContainer(p, {}, p.color);
    p.Solid({2.44f, 2.6f, 6.04f});
}

void ContainerStack(PropBuilder& p) {
    DrawContainer(p, {}, p.color);
    // The upper container starts at 2.6, the height of the corner posts, and is pushed 0.15 along
    // z so the two don't line up perfectly. Swapping red and blue gives it a second colour without
    // a second palette: 0xC8543C becomes 0x3C54C8.
    DrawContainer(p, {0, 2.6f, 0.15f}, Color{p.color.b, p.color.g, p.color.r});
    p.Solid({2.44f, 5.2f, 6.04f});
}

/// A square lattice girder.
void DrawTruss(PropBuilder& p, Vec3 from, Vec3 to, float width) {
    const float length = Distance(from, to), half = width / 2;
    // In this frame z runs from `from` to `to`, so the rest can be drawn as if the girder lay
    // along one axis. kRight is the up hint because a mast points straight up, and an upward hint
    // would then be parallel to it. A girder running along x would need another hint.
    const auto placed = p.At(Compose(from, LookRotation(to - from, kRight)));
    // Picks a whole number of bays about 1.3 widths long. The crane's mast is 12.4 long and 1.5
    // wide, which gives 6.36 and so 6 bays. Below 0.65 widths the count rounds to zero, the loop
    // is skipped and no step is divided by it.
    const int bays = RoundToInt(length / width / 1.3f);
    p.Around(
        4,
        [&] {
            p.Beam({half, half, 0}, {half, half, length}, {0.14f, 0.14f});
            for (int i = 0; i < bays; ++i) {
                // The side flips with each bay, so a rod starts where the last one ended and the
                // lattice is one zigzag: from -half to half, then back from half to -half.
                const float side = i % 2 ? half : -half, step = length / float(bays);
                p.Rod({side, half, step * float(i)}, {-side, half, step * float(i + 1)}, 0.06f, 3);
            }
        },
        kForward);
}

void Crane(PropBuilder& p) {
    DrawTruss(p, {0, 0.6f, 0}, {0, 13, 0}, 1.5f);
    DrawTruss(p, {0, 13.5f, -4}, {0, 13.5f, 13}, 1);
    p.Cone({0, 14, 0}, 0.6f, 0.1f, 2.5f, 4)
        .Block({1.3f, 11.4f, 0.4f}, {1.2f, 1.6f, 1.6f})
        .Glow(0xFFD27A)
        .Box({1.3f, 12.4f, 0.5f}, {1.24f, 0.7f, 1.46f});
    p.Paint(kStone, Finish::Concrete).Block({}, {2.8f, 0.7f, 2.8f}).Block({0, 11.8f, -3.2f}, {1.3f, 1.6f, 1.6f});
    p.Paint(kIron).Tube({{0, 14, -3.8f}, {0, 16.4f, 0}, {0, 14, 10}}, 0.04f, 3).Rod({0, 13, 10}, {0, 7, 10}, 0.035f, 3);
    p.Paint(kRed).Box({0, 6.8f, 10}, {0.3f, 0.6f, 0.4f}).Glow(0xFF4C40).Sphere({0, 16.6f, 0}, 0.2f, 5);
    // The collider covers the foot of the mast up to 4, so the jib, the cab and the hanging hook
    // block nothing.
    p.Solid({2.8f, 4, 2.8f});
}

void DrawHull(PropBuilder& p, Vec3 size) {
    std::vector<MeshBuilder::Ring> rings;
    // Five cross-sections from stern to bow, as shares of half the width, the height and half the
    // length. With the boat's size of 3, 1.1, 8 the first rail point is 1.2, 1.1, -4 and the last
    // 0.045, 1.43, 4, so the bow rises and closes to a narrow edge.
    for (const Vec3 s :
         {Vec3{0.8f, 1, -1}, {1, 1, -0.4f}, {0.95f, 1.03f, 0.3f}, {0.55f, 1.15f, 0.75f}, {0.03f, 1.3f, 1}}) {
        const Vec3 rail = s * size * Vec3{0.5f, 1, 0.5f};
        // Point order matters: the loft joins points of equal index, and the gunwale below reads
        // index 0 as the rail on the +x side. The bottom lies at -0.1 whatever the size, so a
        // dinghy and a boat sit equally deep.
        rings.push_back({rail,
                         {rail.x * 0.65f, -0.1f, rail.z * 0.88f},
                         {-rail.x * 0.65f, -0.1f, rail.z * 0.88f},
                         {-rail.x, rail.y, rail.z}});
    }
    p.Main().Loft(rings);
    // Starts at the middle of the stern, so that the mirrored tube meets its twin there and the
    // rail also crosses the back.
    std::vector<Vec3> gunwale{{0, size.y, -size.z / 2}};
    for (const auto& ring : rings) gunwale.push_back(ring[0]);
    p.Paint(kWhite).Mirrored([&] { p.Tube(gunwale, size.x * 0.035f, 4); });
    p.Paint(kOak).Tile({0, size.y * 1.04f, -size.z * 0.16f}, {size.x * 0.76f, size.z * 0.62f});
}

/// Floats at the level of the water.
void Boat(PropBuilder& p) {
    const auto afloat = p.At(kUp * kWaterLevel);
    DrawHull(p, {3, 1.1f, 8});
    p.Paint(kWhite).Block({0, 1.1f, 0.3f}, {1.8f, 1.8f, 2.2f}, 0.06f);
    p.Main().Block({0, 2.9f, 0.3f}, {2.1f, 0.12f, 2.6f});
    // Two lit boxes pass right through the cabin. One is 0.04 wider than it and the other 0.04
    // longer, so 0.02 of glow stands out of the walls on all four sides.
    p.Glow(0xFFD27A).Box({0, 2.35f, 0.4f}, {1.84f, 0.55f, 1.4f}).Box({0, 2.35f, 0.3f}, {1.3f, 0.55f, 2.24f});
    p.Paint(kIron)
        .Cylinder({0, 3, -0.4f}, 0.2f, 0.7f, 6)
        .Cylinder({0, 3, 0.8f}, 0.04f, 1.8f, 4)
        .Glow(0x70F0A0)
        .Sphere({0, 4.8f, 0.8f}, 0.1f, 5);
    p.Lamp({.position{0, 2, -1.6f}, .range = 6, .intensity = 0.7f});
}

void Dinghy(PropBuilder& p) {
    const auto afloat = p.At(kUp * kWaterLevel);
    DrawHull(p, {1.4f, 0.42f, 3.2f});
    for (const float z : {-0.9f, 0.1f}) p.Paint(kWalnut).Block({0, 0.45f, z}, {1.25f, 0.05f, 0.3f});
}

void Buoy(PropBuilder& p) {
    p.Paint(kRed).Lathe(kUp * kWaterLevel, {{0.5f, 0}, {0.5f, 0.25f}, {0.2f, 0.35f}, {0.08f, 1.3f}}, 8);
    p.Glow(0xFF8060).Sphere(kUp * (kWaterLevel + 1.4f), 0.13f, 5);
}

void Mooring(PropBuilder& p) {
    p.Paint(kIron)
        .Lathe({}, {{0.26f, 0}, {0.16f, 0.1f}, {0.15f, 0.42f}, {0.27f, 0.5f}, {0.18f, 0.62f}}, 8)
        .Paint(0xCCB484)
        .Torus({0, 0.2f, 0}, 0.19f, 0.05f, 8, 4);
    p.Solid({0.45f, 0.62f, 0.45f});
}

void Lighthouse(PropBuilder& p) {
    // Five bands of 2.2 make the tower 11 high, where the gallery starts. The top radius of a band
    // equals the bottom radius of the next, 2 to 1.84 and then 1.84 to 1.68, so change the radii
    // together or steps will show.
    for (int i = 0; i < 5; ++i)
        p.Paint(i % 2 ? kRed : kWhite)
            .Cone({0, 2.2f * float(i), 0}, 2 - 0.16f * float(i), 1.84f - 0.16f * float(i), 2.2f, 12);
    p.Paint(kIron)
        .Cylinder({0, 11, 0}, 1.7f, 0.3f, 12)
        .Cone({0, 12.7f, 0}, 1.3f, 0, 1.1f)
        .Block({0, 0, 1.85f}, {0.9f, 2, 0.3f});
    p.Glow(0xFFF2C0).Cylinder({0, 11.3f, 0}, 0.9f, 1.4f);
    p.Solid({3.6f, 11, 3.6f}).Lamp({.position{0, 12, 0}, .range = 20, .halo = 4});
}

void Forklift(PropBuilder& p) {
    p.Block({0, 0.25f, -0.2f}, {1.1f, 0.8f, 1.8f}, 0.1f)
        .Block({0, 2.1f, -0.1f}, {1.1f, 0.07f, 1.3f})
        .Paint(kBlack)
        .Block({0, 1.05f, -0.45f}, {0.55f, 0.5f, 0.16f});
    p.Mirrored([&] {
        for (const float z : {-0.7f, 0.45f}) {
            DrawWheel(p, {0.52f, 0.3f, z}, 0.3f, 0.24f);
            p.Paint(kIron).Block({0.5f, 1, z}, {0.06f, 1.1f, 0.06f});
        }
        p.Block({0.3f, 0.1f, 0.8f}, {0.1f, 2.4f, 0.12f})
            .Paint(kSteel)
            .Block({0.3f, 0.08f, 1.35f}, {0.12f, 0.05f, 1.1f});
    });
    p.Solid({1.3f, 2.1f, 2}, {0, 0, -0.1f});
}

void Scaffold(PropBuilder& p) {
    for (const float x : {-2.f, 0.f, 2.f}) {
        for (const float z : {-0.6f, 0.6f}) {
            p.Paint(kSteel).Cylinder({x, 0, z}, 0.04f, 6, 5);
            // Each post has its own thin collider instead of one box around the scaffold, which
            // leaves the space between the posts open.
            p.Solid({0.12f, 6, 0.12f}, {x, 0, z});
        }
    }
    for (const float y : {2.5f, 4.8f}) {
        p.Paint(kOak, Finish::Planks)
            .Block({0, y, 0}, {4.2f, 0.07f, 1.2f})
            .Paint(kOrange)
            .Block({0, y, 0.62f}, {4.2f, 0.24f, 0.03f});
        p.Paint(kSteel).MirroredZ([&] { p.Rod({-2.1f, y + 1, 0.6f}, {2.1f, y + 1, 0.6f}, 0.035f, 4); });
    }
    p.Mirrored([&] { p.Rod({2, 2.5f, 0.6f}, {0, 4.8f, 0.6f}, 0.03f, 4); });
}

void Digger(PropBuilder& p) {
    p.Paint(0x383C48).Mirrored([&] {
        p.Profile({0.95f, 0, 0}, {{-1.4f, 0}, {1.4f, 0}, {1.7f, 0.35f}, {1.4f, 0.75f}, {-1.4f, 0.75f}, {-1.7f, 0.35f}},
                  0.55f);
    });
    p.Cylinder({0, 0.4f, 0}, 0.7f, 0.5f);
    p.Main().Block({0, 0.9f, -0.35f}, {2.3f, 0.85f, 2.6f}, 0.12f).Block({-0.55f, 2.7f, 0.3f}, {1.15f, 0.1f, 1.3f});
    p.Beam({0.45f, 1.4f, 0.6f}, {0.45f, 3.7f, 2.4f}, {0.34f, 0.5f}, 0.05f)
        .Beam({0.45f, 3.8f, 2.2f}, {0.45f, 1.3f, 3.9f}, {0.26f, 0.36f}, 0.05f);
    p.Paint(kDarkGlass)
        .Block({-0.55f, 1.75f, 0.3f}, {1.05f, 0.95f, 1.2f})
        .Paint(kSteel)
        .Rod({0.45f, 1.3f, 1.1f}, {0.45f, 3, 2.2f}, 0.07f);
    p.Paint(kIron).Profile({0.45f, 0, 3.8f},
                           {{-0.8f, 0.1f}, {0.1f, 0}, {0.55f, 0.5f}, {0.3f, 1.3f}, {-0.1f, 1.2f}, {-0.05f, 0.45f}},
                           0.9f);
    // One box for the body and one for the bucket. The body's ends at z 1.7 and the bucket's
    // starts at 3.1, so the space under the arm stays open.
    p.Solid({2.45f, 2.7f, 3.4f}).Solid({0.9f, 1.3f, 1.2f}, {0.45f, 0, 3.7f});
}

void Pipes(PropBuilder& p) {
    for (const Vec2 at : {Vec2{-0.5f, 0.48f}, {0.5f, 0.48f}, {0, 1.33f}}) {
        p.Paint(kStone).Rod({at, -1.5f}, {at, 1.5f}, 0.5f, 10);
        // The dark core is thinner than the pipe but 0.01 longer at both ends, so it shows as a
        // round opening without the pipe being hollow.
        p.Paint(0x343844).Rod({at, -1.51f}, {at, 1.51f}, 0.39f, 10);
    }
    p.Solid({2, 1.7f, 3});
}

void Cabin(PropBuilder& p) {
    p.Main(1, Finish::Metal)
        .Block({0, 0.15f, 0}, {5.4f, 2.5f, 2.6f})
        .Paint(kWhite)
        .Block({0, 2.65f, 0}, {5.6f, 0.14f, 2.8f});
    p.Block({-1.7f, 0.2f, 1.3f}, {0.95f, 2.05f, 0.08f})
        .Paint(kIron)
        .Block({}, {5.2f, 0.15f, 2.4f})
        .Box({-1.4f, 1.2f, 1.36f}, {0.14f, 0.05f, 0.06f});
    for (const float x : {0.f, 1.6f})
        p.Paint(kWhite).Box({x, 1.7f, 0}, {1.24f, 0.94f, 2.66f}).Glow(0xFFD27A).Box({x, 1.7f, 0}, {1.1f, 0.8f, 2.69f});
    p.Bulk({5.4f, 2.7f, 2.6f}).Lamp({.position{0.5f, 2, 2}, .range = 6, .intensity = 0.8f});
}

void SiteToilet(PropBuilder& p) {
    p.Block({}, {1.1f, 2.2f, 1.1f}, 0.05f);
    p.Main(0.75f).Panel({0, 1.05f, 0.56f}, {0.8f, 1.9f});
    p.Paint(kWhite).Taper({0, 2.2f, 0}, {1.2f, 1.2f}, {0.8f, 0.8f}, 0.2f).Lettering({0, 1.65f, 0.57f}, "WC", 0.2f);
    p.Bulk({1.1f, 2.3f, 1.1f});
}

void Cone(PropBuilder& p) {
    p.Paint(kOrange)
        .Block({}, {0.42f, 0.04f, 0.42f})
        .Cone({}, 0.17f, 0.03f, 0.7f, 8)
        .Glow(kWhite, 0.4f)
        .Cone({0, 0.32f, 0}, 0.113f, 0.083f, 0.15f, 8);
}

void RoadBarrier(PropBuilder& p) {
    p.Paint(kSteel).Corners([&] { p.Beam({0.85f, 0, 0.28f}, {0.85f, 1, 0}, {0.06f, 0.05f}); });
    int stripe = 0;
    for (const float x : Spread(2.1f, 0.3f))
        p.Glow(stripe++ % 2 ? kWhite : kRed, 0.25f).Box({x, 0.88f, 0}, {0.3f, 0.28f, 0.12f});
    p.Glow(0xFFB030).Sphere({0.85f, 1.12f, 0}, 0.1f, 6);
    p.Solid({2.1f, 1.05f, 0.5f});
}

void Mixer(PropBuilder& p) {
    p.Paint(kIron).Block({0, 0.2f, 0}, {0.5f, 0.5f, 0.7f}).Block({0, 0, 0.3f}, {0.4f, 0.2f, 0.06f}).Mirrored([&] {
        DrawWheel(p, {0.32f, 0.2f, -0.25f}, 0.2f, 0.1f);
    });
    // Set before the tilted frame below, so that the collider stays upright while the drum leans
    // by 45 degrees.
    p.Solid({0.85f, 1.3f, 1});
    const auto tipped = p.At({0, 0.75f, -0.25f}, {45, 0, 0});
    p.Paint(kOrange)
        .Lathe({}, {{0.25f, 0}, {0.42f, 0.2f}, {0.42f, 0.5f}, {0.24f, 0.9f}})
        .Paint(kBlack)
        .Disc({0, 0.91f, 0}, 0.2f, 10);
}

void Bricks(PropBuilder& p) {
    p.Paint(kOak).Block({}, {1.3f, 0.12f, 1.1f}).Paint(0xCC7458, Finish::Brick).Block({0, 0.12f, 0}, {1.2f, 0.8f, 1});
    p.Bulk({1.3f, 0.92f, 1.1f}).Surface({0, 0.92f, 0});
}

void SandPile(PropBuilder& p) {
    p.Main(1, Finish::Dirt).Lump({0, -0.25f, 0}, {1.9f, 1.55f, 1.7f}, 8).Solid({2.6f, 1.2f, 2.3f});
}

void Girders(PropBuilder& p) {
    // Walks once round an I-shaped section, 0.32 wide and 0.32 high, starting at the bottom left.
    // The second row of girders is therefore lifted by 0.32, and shifted by 0.19, half the spacing
    // of 0.38.
    const MeshBuilder::Outline section{{-0.16f, 0},     {0.16f, 0},      {0.16f, 0.05f},  {0.03f, 0.05f},
                                       {0.03f, 0.27f},  {0.16f, 0.27f},  {0.16f, 0.32f},  {-0.16f, 0.32f},
                                       {-0.16f, 0.27f}, {-0.03f, 0.27f}, {-0.03f, 0.05f}, {-0.16f, 0.05f}};
    for (const Vec2 at : {Vec2{-0.38f, 0}, {0, 0}, {0.38f, 0}, {-0.19f, 0.32f}, {0.19f, 0.32f}})
        p.Extrude({at, p.rng.Range(-0.2f, 0.2f)}, section, 4);
    p.Solid({1.1f, 0.64f, 4.2f});
}

} // namespace

PropRecipes IndustryProps() {
    // Functions listed without colours set a fixed paint before their first shape. The others use
    // the prop's own colour, through Main, `color` or shapes drawn before a paint is set, so they
    // need a palette here.
    return {{"container", Container, kFreights},
            {"container_stack", ContainerStack, kFreights},
            {"crane", Crane, {kYellow}},
            {"boat", Boat, {0x3C6CA8, 0xB8483C}},
            {"dinghy", Dinghy, {0x48A090, 0xD87840}},
            {"buoy", Buoy},
            {"mooring", Mooring},
            {"lighthouse", Lighthouse},
            {"forklift", Forklift, {kYellow}},
            {"scaffold", Scaffold},
            {"digger", Digger, {0xF4B428}},
            {"pipes", Pipes},
            {"cabin", Cabin, {0x4C94B8, 0xE0B040}},
            {"site_toilet", SiteToilet, {0x3C84D0}},
            {"cone", Cone},
            {"road_barrier", RoadBarrier},
            {"mixer", Mixer},
            {"bricks", Bricks},
            {"sand_pile", SandPile, {0xE4C890}},
            {"girders", Girders, {0xB8583C}}};
}

} // namespace magpie::world
