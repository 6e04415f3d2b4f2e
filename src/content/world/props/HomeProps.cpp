// The furniture of living rooms, bedrooms and studies.

#include "content/world/Plane.h"
#include "content/world/props/PropBuilder.h"

namespace magpie::world {
namespace {

using namespace paint;

// Draws household furniture and lists it by name with its colours. Larger pieces are put together
// from shared helpers for seats, chairs, lamps and books, and from the builder's Table and
// Cabinet. The helpers change the current paint, so callers choose theirs again afterwards. Of
// these helpers, Seating alone calls Solid; a prop that places chairs has to allow for them
// itself. The palettes are vectors built at program start, so HomeProps must not run from another
// file's static initialiser, which could come first.
const std::vector<std::uint32_t> kFabrics{0xB8524C, 0x4C7C9C, 0xD0A04C, 0x5E8E6C};
const std::vector<std::uint32_t> kWoods{kOak, kWalnut};

// Everything follows from the seat count. Three seats give an inner width of 1.98 and one gives
// 0.66; the arms add 0.2 on each side, which is the 0.4 added in Solid.
void Seating(PropBuilder& p, int seats) {
    const float inner = 0.66f * float(seats);
    p.Main(0.85f)
        .Block({0, 0.1f, 0}, {inner, 0.22f, 0.8f})
        .Block({0, 0.1f, -0.33f}, {inner + 0.1f, 0.82f, 0.22f}, 0.07f);
    p.Mirrored([&] { p.Block({inner / 2 + 0.09f, 0.1f, 0}, {0.22f, 0.56f, 0.86f}, 0.07f); });
    // Uses the same 0.66 as the inner width, so there is one cushion per seat; at 0.64 wide they
    // leave a narrow gap. Cushions start at 0.32, the top of the base, and the backs at 0.48, the
    // top of the cushions.
    for (const float x : Spread(inner, 0.66f)) {
        p.Main().Block({x, 0.32f, 0.08f}, {0.64f, 0.16f, 0.7f}, 0.05f);
        p.Taper({x, 0.48f, -0.16f}, {0.62f, 0.2f}, {0.58f, 0.14f}, 0.42f, {0, -0.05f}, 0.05f);
    }
    p.Paint(kDarkWood).Corners([&] { p.Block({inner / 2 + 0.08f, 0, 0.34f}, {0.07f, 0.1f, 0.07f}); });
    p.Solid({inner + 0.4f, 0.85f, 0.86f});
}

void Sofa(PropBuilder& p) {
    Seating(p, 3);
    const auto leaning = p.At({0.74f, 0.64f, 0.02f}, {-20, -20, 8});
    p.Paint(kCream).Box({}, {0.36f, 0.34f, 0.12f}, 0.05f);
}

void Armchair(PropBuilder& p) { Seating(p, 1); }

// At yaw 0 the back is at negative z and the chair faces positive z. It calls no Solid, so that
// tables can cover chairs with one of their own.
void DrawChair(PropBuilder& p, Vec3 at, float yaw) {
    const auto placed = p.At(at, {0, yaw, 0});
    p.Main(0.85f).Mirrored([&] {
        p.Block({0.19f, 0, 0.19f}, {0.05f, 0.44f, 0.05f}).Block({0.19f, 0, -0.19f}, {0.05f, 0.98f, 0.05f});
    });
    p.Box({0, 0.84f, -0.19f}, {0.38f, 0.24f, 0.03f}).Paint(0xB8524C).Block({0, 0.42f, 0}, {0.46f, 0.07f, 0.46f});
}

void Chair(PropBuilder& p) {
    DrawChair(p, {}, 0);
    p.Solid({0.46f, 0.9f, 0.46f});
}

void DrawTableLamp(PropBuilder& p, Vec3 base) {
    p.Paint(kBrass).Lathe(base, {{0.08f, 0}, {0.02f, 0.05f}, {0.05f, 0.14f}, {0.015f, 0.28f}}, 6);
    // Starts 0.02 below the top of the stem, so no gap shows between them.
    p.Glow(kBulb, 0.9f).Cone(base + kUp * 0.26f, 0.16f, 0.1f, 0.2f, 8);
}

void DrawBooks(PropBuilder& p, Vec3 base, float width) {
    // Stops once less than 0.12, the widest book, is left, so no book overhangs. With a width of
    // 0.5, x runs from -0.25 and the last book starts before 0.13. A width of 0.12 or less draws
    // nothing.
    for (float x = -width / 2; x < width / 2 - 0.12f;) {
        const Vec3 size{p.rng.Range(0.06f, 0.12f), p.rng.Range(0.22f, 0.32f), 0.22f};
        // About one book in seven is left out, but x still moves on, which leaves a gap of that
        // book's width.
        if (p.rng.Chance(0.86f)) p.AnyColor().Block(base + kRight * (x + size.x / 2), size);
        x += size.x + 0.004f;
    }
}

void Table(PropBuilder& p) { p.Table({1.6f, 0.78f, 0.9f}).Surface({-0.4f, 0.78f, 0}).Surface({0.4f, 0.78f, 0}); }

void SideTable(PropBuilder& p) { p.Table({0.6f, 0.72f, 0.55f}, 0.05f).Surface({0, 0.72f, 0}); }

void CoffeeTable(PropBuilder& p) {
    p.Table({1.3f, 0.46f, 0.7f}).Surface({-0.2f, 0.46f, 0});
    p.Paint(kWhite)
        .Cylinder({0.45f, 0.46f, 0.12f}, 0.05f, 0.09f, 6)
        .Paint(kBlue)
        .Block({0.42f, 0.46f, -0.14f}, {0.26f, 0.03f, 0.2f});
}

void Console(PropBuilder& p) {
    p.Table({1.3f, 0.86f, 0.44f}, 0.05f).Surface({0.2f, 0.86f, 0});
    DrawTableLamp(p, {-0.45f, 0.86f, 0});
}

void DiningTable(PropBuilder& p) {
    // The second Solid is deeper than the table and takes in most of the chairs on both sides.
    p.Table({2.2f, 0.78f, 1}, 0.1f).Solid({1.7f, 0.7f, 1.5f}).Surface({-0.7f, 0.79f, 0}).Surface({0.7f, 0.79f, 0});
    p.Paint(kCream).Tile({0, 0.79f, 0}, {2.1f, 0.4f});
    p.Corners([&] {
        DrawChair(p, {0.55f, 0, -0.55f}, 0);
        // The plate begins at z 0.23 and the runner ends at 0.2, so they can share the height 0.79
        // without overlapping.
        p.Paint(kWhite).Disc({0.5f, 0.79f, 0.35f}, 0.12f, 8);
    });
    p.Paint(kBrass).Cone({0, 0.78f, 0}, 0.07f, 0.02f, 0.16f, 6).Glow(kBulb).Cylinder({0, 0.94f, 0}, 0.02f, 0.2f, 4);
}

void KitchenTable(PropBuilder& p) {
    p.Table({1.3f, 0.78f, 0.85f}).Solid({0.5f, 0.7f, 1.4f}).Surface({0.35f, 0.78f, 0});
    p.MirroredZ([&] { DrawChair(p, {0, 0, -0.48f}, 0); });
    p.Paint(kWhite).Cone({-0.35f, 0.78f, 0}, 0.08f, 0.17f, 0.08f, 8);
    p.Paint(kRed).Sphere({-0.39f, 0.88f, 0}, 0.06f, 5).Paint(kYellow).Sphere({-0.3f, 0.88f, 0.03f}, 0.06f, 5);
}

void Desk(PropBuilder& p) {
    p.Mirrored([&] {
        // Lives inside the mirrored part, so each pedestal gets its own placement and the desktop
        // below is not moved.
        const auto side = p.At({0.62f, 0, 0});
        p.Main(0.8f).Block({}, {0.46f, 0.74f, 0.7f});
        for (const float y : {0.15f, 0.37f, 0.59f})
            p.Main().Panel({0, y, 0.36f}, {0.4f, 0.19f}).Paint(kBrass).Panel({0, y, 0.37f}, {0.12f, 0.03f});
    });
    p.Main().Block({0, 0.74f, 0}, {1.8f, 0.06f, 0.8f}, 0.02f).Paint(0x3E7458).Tile({0, 0.81f, 0.05f}, {0.8f, 0.5f});
    DrawTableLamp(p, {-0.68f, 0.8f, -0.2f});
    DrawBooks(p, {-0.1f, 0.8f, -0.27f}, 0.5f);
    // Turned by 180 to face the desk, with its seat in the 0.78 gap between the pedestals.
    DrawChair(p, {0, 0, 0.32f}, 180);
    p.Solid({1.8f, 0.8f, 0.8f}).Surface({0.6f, 0.8f, 0.12f});
}

void Bookcase(PropBuilder& p) {
    p.Main(0.6f).Block({0, 0, -0.17f}, {1.3f, 2.1f, 0.03f});
    p.Main().Block({0, 2.1f, 0}, {1.44f, 0.08f, 0.42f});
    p.Mirrored([&] { p.Block({0.66f, 0, 0}, {0.05f, 2.1f, 0.38f}); });
    for (const float y : {0.1f, 0.6f, 1.1f, 1.6f}) {
        // The board's top is exactly y, where the books stand. Main is needed on each pass because
        // DrawBooks leaves another colour set. Shelves leave 0.44 clear, enough for the tallest
        // book at 0.32.
        p.Main().Block({0, y - 0.06f, 0}, {1.3f, 0.06f, 0.36f});
        DrawBooks(p, {0, y, 0.03f}, 1.26f);
    }
    p.Solid({1.4f, 2.18f, 0.4f});
}

void Sideboard(PropBuilder& p) {
    p.Cabinet({1.7f, 0.88f, 0.5f}, {4, 1}).Surface({0.25f, 0.88f, 0});
    p.Paint(0x6CA8C0).Lathe({-0.6f, 0.88f, 0}, {{0.06f, 0}, {0.11f, 0.14f}, {0.04f, 0.28f}, {0.06f, 0.34f}}, 7);
}

void Drawers(PropBuilder& p) { p.Cabinet({1.1f, 0.95f, 0.52f}, {2, 3}).Surface({0, 0.95f, 0}); }

void Wardrobe(PropBuilder& p) {
    p.Cabinet({1.4f, 2.15f, 0.62f}, {2, 1}).Main().Block({0, 2.15f, 0}, {1.5f, 0.08f, 0.68f});
}

void Dresser(PropBuilder& p) {
    p.Cabinet({1.4f, 0.88f, 0.5f}, {3, 1}).Main(0.7f).Block({0, 0.88f, -0.22f}, {1.36f, 1.2f, 0.04f});
    p.Main().Mirrored([&] { p.Block({0.68f, 0.88f, -0.12f}, {0.04f, 1.2f, 0.26f}); });
    for (const float y : {1.25f, 1.66f, 2.06f}) p.Block({0, y, -0.11f}, {1.42f, 0.04f, 0.28f});
    for (const float y : {1.42f, 1.83f}) {
        for (const float x : Spread(1.3f, 0.32f)) {
            // A tilt of 80 rather than 90 degrees leans the plate back. With a radius of 0.13 its
            // lower edge is at 1.42 - 0.13 = 1.29, the top of the shelf that starts at 1.25.
            const auto plate = p.At({x, y, -0.15f}, {80, 0, 0});
            p.Paint(kWhite).Disc({}, 0.13f, 8).Paint(kBlue).Disc({0, 0.005f, 0}, 0.07f, 8);
        }
    }
}

void TvStand(PropBuilder& p) {
    p.Cabinet({1.8f, 0.5f, 0.46f}, {3, 1});
    p.Paint(kBlack).Block({0, 0.5f, 0}, {0.4f, 0.12f, 0.16f}).Block({0, 0.6f, 0}, {1.3f, 0.76f, 0.06f}, 0.015f);
    // Colours pair with corners in order, so the one white corner, at 0.6 and 1.31, puts a sheen
    // across the screen.
    p.Glow(0x5A86D0, 0.8f)
        .Face({{-0.6f, 0.65f, 0.04f}, {0.6f, 0.65f, 0.04f}, {0.6f, 1.31f, 0.04f}, {-0.6f, 1.31f, 0.04f}},
              {colors::kGrey, colors::kGrey, colors::kWhite, colors::kGrey});
}

void Fireplace(PropBuilder& p) {
    p.Paint(0xC07C62, Finish::Brick).Block({0, 1, -0.08f}, {1.5f, 1.95f, 0.34f});
    p.Mirrored([&] { p.Block({0.62f, 0, 0}, {0.36f, 1, 0.5f}); });
    p.Paint(kBlack).Block({0, 0, -0.2f}, {0.9f, 1, 0.1f}).Paint(kStone).Block({0, 0, 0.08f}, {1.8f, 0.06f, 0.66f});
    p.Paint(kCream).Block({0, 1, 0.02f}, {1.8f, 0.12f, 0.54f}, 0.02f);
    p.Paint(kDarkWood).Rod({-0.3f, 0.13f, 0.1f}, {0.3f, 0.13f, 0}, 0.07f);
    for (const float x : {-0.17f, 0.f, 0.16f}) {
        // Height falls with distance from the middle: 0.38, 0.55 and 0.39.
        p.Glow(0xFF8A30).Cone({x, 0.15f, 0}, 0.13f, 0, 0.55f - std::abs(x), 4);
        p.Glow(0xFFDC70).Cone({x, 0.15f, 0.08f}, 0.08f, 0, 0.26f, 4);
    }
    p.Solid({1.7f, 1.12f, 0.56f}).Lamp({{0, 0.5f, 0.5f}, {1, 0.5f, 0.2f}, 3.5f, 0.8f, 0.4f});
}

void Bed(PropBuilder& p) {
    p.Paint(kWalnut).Block({0, 0.1f, 0}, {1.6f, 0.2f, 2.1f}).Block({0, 0, -1.06f}, {1.7f, 1.15f, 0.1f}, 0.04f);
    p.Block({0, 0, 1.06f}, {1.7f, 0.62f, 0.08f}, 0.03f);
    p.Paint(kWhite).Block({0, 0.3f, 0}, {1.52f, 0.2f, 2}, 0.06f).Block({0, 0.3f, -0.38f}, {1.64f, 0.28f, 0.26f}, 0.05f);
    p.Main().Block({0, 0.24f, 0.35f}, {1.66f, 0.32f, 1.3f}, 0.07f);
    p.Mirrored([&] {
        p.Paint(kCream).Block({0.38f, 0.5f, -0.78f}, {0.6f, 0.15f, 0.38f}, 0.06f);
        p.Paint(kWalnut)
            .Block({1.15f, 0, -0.86f}, {0.5f, 0.56f, 0.46f}, 0.02f)
            .Paint(kBrass)
            .Panel({1.15f, 0.42f, -0.62f}, {0.12f, 0.03f});
    });
    // Drawn outside the mirrored part so that only one bedside table has a lamp; the other carries
    // the Surface point.
    DrawTableLamp(p, {-1.15f, 0.56f, -0.88f});
    // The wide Solid covers both bedside tables: 2 * (1.15 + 0.25) = 2.8.
    p.Bulk({1.7f, 0.58f, 2.2f}).Solid({2.8f, 0.56f, 0.46f}, {0, 0, -0.86f}).Surface({1.15f, 0.56f, -0.84f});
}

void Piano(PropBuilder& p) {
    const MeshBuilder::Outline shape{{-0.75f, -0.7f}, {0.75f, -0.7f}, {0.75f, 0.7f}, {0.45f, 1},
                                     {0, 0.9f},       {-0.2f, 0.3f},  {-0.75f, 0}};
    // Draws the same outline twice: first as the thick body, then as a thin lid opened by 25
    // degrees.
    for (const float tilt : {0.f, -25.f}) {
        // The order of these two placements matters. The inner one lays the outline flat and
        // brings its right edge to the origin, so the outer one tilts the lid about that edge,
        // like a hinge.
        const auto hinged = p.At({0.75f, tilt == 0 ? 0.8f : 0.98f, 0}, {0, 0, tilt});
        const auto level = p.At({-0.75f, 0, 0}, {-90, 0, 0});
        p.Paint(0x303446).Extrude({}, shape, tilt == 0 ? 0.32f : 0.03f);
    }
    p.Paint(0x303446).Block({0, 0.64f, 0.8f}, {1.5f, 0.1f, 0.24f});
    for (const Vec2 leg : {Vec2{-0.65f, 0.6f}, {0.65f, 0.6f}, {0.4f, -0.75f}})
        p.Cone(Raised(leg), 0.04f, 0.07f, 0.66f, 6);
    // Drawn before the white paint is set, to keep the body's dark colour. Their tops at 0.78
    // stand above the white keys' 0.765.
    for (const float x : Spread(1.3f, 0.1f)) p.Block({x, 0.76f, 0.77f}, {0.04f, 0.02f, 0.12f});
    p.Paint(kWhite).Block({0, 0.74f, 0.8f}, {1.36f, 0.025f, 0.2f});
    p.Solid({1.5f, 1, 1.9f});
}

void TallClock(PropBuilder& p) {
    // No paint is chosen yet, so the case takes the prop's starting colour.
    p.Block({}, {0.56f, 0.5f, 0.38f}, 0.02f).Block({0, 0.5f, 0}, {0.42f, 1.1f, 0.3f});
    p.Extrude({0, 1.6f, 0}, {{-0.28f, 0}, {0.28f, 0}, {0.28f, 0.5f}, {0, 0.66f}, {-0.28f, 0.5f}}, 0.38f);
    p.Paint(kBlack).Panel({0, 1.05f, 0.16f}, {0.26f, 0.9f}).Paint(kBrass).Panel({0, 1.15f, 0.17f}, {0.02f, 0.66f});
    // Spheres flattened along z serve as the pendulum's bob and the dial.
    p.Sphere({0, 0.8f, 0.16f}, {0.09f, 0.09f, 0.02f}).Paint(kCream).Sphere({0, 1.86f, 0.19f}, {0.2f, 0.2f, 0.01f}, 10);
    p.Paint(kBlack).Panel({0, 1.93f, 0.21f}, {0.02f, 0.15f}).Panel({0.05f, 1.86f, 0.21f}, {0.11f, 0.02f});
    p.Solid({0.56f, 2.2f, 0.38f});
}

void CoatStand(PropBuilder& p) {
    p.Paint(kDarkWood).Lathe({}, {{0.22f, 0}, {0.03f, 0.1f}, {0.025f, 1.85f}}, 6);
    p.Around(4, [&] { p.Rod({0, 1.6f, 0}, {0.2f, 1.78f, 0}, 0.015f, 4); });
    p.Main().Taper({0, 0.7f, 0.13f}, {0.42f, 0.18f}, {0.2f, 0.12f}, 0.95f, {}, 0.04f);
    // The hat starts at 1.8 and so hides the top of the pole at 1.85.
    p.Paint(kBlack).Lathe({0, 1.8f, 0}, {{0.18f, 0}, {0.11f, 0.02f}, {0.09f, 0.14f}}, 8);
    p.Solid({0.36f, 1.8f, 0.36f});
}

} // namespace

PropRecipes HomeProps() {
    // Fireplace and Piano have no list because they use fixed paints throughout.
    return {{"sofa", Sofa, kFabrics},
            {"armchair", Armchair, kFabrics},
            {"chair", Chair, kWoods},
            {"table", Table, kWoods},
            {"side_table", SideTable, kWoods},
            {"coffee_table", CoffeeTable, kWoods},
            {"console", Console, kWoods},
            {"dining_table", DiningTable, kWoods},
            {"kitchen_table", KitchenTable, {kOak, kCream}},
            {"desk", Desk, kWoods},
            {"bookcase", Bookcase, kWoods},
            {"sideboard", Sideboard, kWoods},
            {"drawers", Drawers, kWoods},
            {"wardrobe", Wardrobe, kWoods},
            {"dresser", Dresser, kWoods},
            {"tv_stand", TvStand, kWoods},
            {"fireplace", Fireplace},
            {"bed", Bed, kFabrics},
            {"piano", Piano},
            {"tall_clock", TallClock, {kWalnut}},
            {"coat_stand", CoatStand, kFabrics}};
}

} // namespace magpie::world
