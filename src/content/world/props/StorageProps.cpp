// What fills garages, storerooms and warehouses.

#include "content/world/Plane.h"
#include "content/world/props/PropBuilder.h"

namespace magpie::world {
namespace {

using namespace paint;

void DrawCrate(PropBuilder& p, Vec3 base, float side, float yaw = 0) {
    // The crate is drawn as a unit cube about its centre and scaled by `side`, so the sizes below
    // are fractions of a side. The frame has to stay in a named local, as it covers the drawing
    // that follows.
    const auto placed = p.At(base + kUp * (side / 2), {0, yaw, 0}, Vec3{side});
    p.Main(1, Finish::Planks).Box({}, Vec3{0.94f});
    p.Main(0.72f);
    p.Around(4, [&] {
        p.Box({0.45f, 0, 0.45f}, {0.11f, 1, 0.11f}).Beam({-0.42f, -0.42f, 0.47f}, {0.42f, 0.42f, 0.47f}, {0.03f, 0.1f});
        for (const float y : {-0.445f, 0.445f}) p.Box({0, y, 0.45f}, {0.8f, 0.11f, 0.1f});
    });
}

void Crate(PropBuilder& p) {
    DrawCrate(p, {}, 1);
    // The planked body ends at 0.97 and the rim at 1, so things stand at 0.98, inside the rim. The
    // small crate follows suit: 0.7 times 0.97 is about 0.68, and its surface is at 0.69.
    p.Bulk(Vec3{1}).Surface({0, 0.98f, 0});
}

void SmallCrate(PropBuilder& p) {
    DrawCrate(p, {}, 0.7f);
    p.Bulk(Vec3{0.7f}).Surface({0, 0.69f, 0});
}

void CrateStack(PropBuilder& p) {
    DrawCrate(p, {-0.6f, 0, 0}, 1.15f);
    DrawCrate(p, {0.6f, 0, 0}, 1.15f);
    DrawCrate(p, {-0.3f, 1.15f, 0}, 0.95f, 14);
    // The lower pair reaches from -1.175 to 1.175 and so shares one block of 2.35. The upper crate
    // is turned by 14 degrees but its box is not, and it stops no light.
    p.Bulk({2.35f, 1.15f, 1.15f}).Solid(Vec3{0.95f}, {-0.3f, 1.15f, 0});
}

void DrawCarton(PropBuilder& p, Vec3 base, Vec3 size) {
    const auto placed = p.At(base, {0, p.rng.Range(-8.f, 8.f), 0});
    p.Paint(Color::Hex(0xCCA46C).Shaded(p.rng.Range(0.85f, 1.05f))).Block({}, size);
    // The tape stands 0.005 proud of the top, front and back, so no faces coincide. On a carton
    // 0.55 high it spans 0.425 to 0.555.
    p.Paint(0xE8D8B0).Box({0, size.y - 0.06f, 0}, {0.08f, 0.13f, size.z + 0.01f});
}

void Boxes(PropBuilder& p) {
    DrawCarton(p, {-0.3f, 0, 0}, {0.6f, 0.55f, 0.6f});
    DrawCarton(p, {0.33f, 0, 0.03f}, {0.52f, 0.42f, 0.55f});
    // It rests on the first carton, whose height is its base.
    DrawCarton(p, {-0.24f, 0.55f, 0}, {0.46f, 0.4f, 0.46f});
    p.Solid({1.2f, 0.9f, 0.64f});
}

void DrawRacking(PropBuilder& p, Vec3 size, int shelves) {
    // Shelves of 2.1 with 3 levels get a gap of about 0.63. A carton is at most 0.78 of that,
    // 0.49, so from the board's top at 0.19 it reaches 0.68, below the next board at 0.75.
    const float gap = (size.y - 0.2f) / float(shelves);
    p.Main().Corners([&] { p.Block({size.x / 2 - 0.04f, 0, size.z / 2 - 0.04f}, {0.07f, size.y, 0.07f}); });
    p.Row(shelves, {0, gap, 0}, [&] {
        p.Paint(0xD89048).Block({0, 0.12f, 0}, {size.x - 0.04f, 0.07f, size.z - 0.04f});
        for (const float x : Spread(size.x - 0.2f, gap))
            if (p.rng.Chance(0.8f)) DrawCarton(p, {x, 0.19f, 0}, Vec3{gap, gap, size.z} * p.rng.Range(0.55f, 0.78f));
    });
    p.Block({0, size.y - 0.1f, 0}, {size.x - 0.04f, 0.07f, size.z - 0.04f});
    p.Solid(size);
}

void Shelves(PropBuilder& p) { DrawRacking(p, {1.7f, 2.1f, 0.55f}, 3); }

void Rack(PropBuilder& p) { DrawRacking(p, {3.2f, 3, 1.1f}, 3); }

void Workbench(PropBuilder& p) {
    // `Table` sets no paint of its own, so the colour must be chosen first.
    p.Paint(kOak);
    p.Table({2, 0.92f, 0.7f}, 0.11f).Paint(0xA88C64).Block({0, 0.92f, -0.33f}, {2, 1, 0.04f});
    for (const float x : Spread(1.7f, 0.28f)) {
        // The centre moves down by half the length, so tools of all lengths hang from 1.7: one of
        // 0.5 spans 1.2 to 1.7.
        const float length = p.rng.Range(0.25f, 0.5f);
        p.AnyColor()
            .Panel({x, 1.7f - length / 2, -0.3f}, {0.04f, length})
            .Paint(kSteel)
            .Box({x, 1.72f, -0.29f}, {0.14f, 0.07f, 0.03f});
    }
    p.Paint(kRed).Block({-0.62f, 0.92f, 0}, {0.5f, 0.2f, 0.24f}, 0.03f);
    p.Surface({0.35f, 0.92f, 0.08f});
}

void SteelTable(PropBuilder& p) {
    p.Paint(kSteel);
    p.Table({1.8f, 0.88f, 0.9f}).Surface({-0.45f, 0.88f, 0}).Surface({0.45f, 0.88f, 0});
}

void Lockers(PropBuilder& p) {
    p.Cabinet({1.5f, 1.95f, 0.5f}, {3, 1}, kSteel).Main(0.5f);
    // The spacing repeats the cabinet's own: 1.5 less 0.08 is 1.42, and a third of it is about
    // 0.47, so the slits line up with the doors.
    for (const float x : Spread(1.42f, 0.47f))
        p.Row(3, {0, 0.07f, 0}, [&] { p.Panel({x, 1.55f, 0.25f}, {0.26f, 0.025f}); });
}

void Barrel(PropBuilder& p) {
    p.Cylinder({}, 0.33f, 0.95f);
    // Lies 0.005 above the barrel's end, so that the two discs do not coincide.
    p.Main(0.7f).Disc({0, 0.955f, 0}, 0.29f, 10);
    for (const float y : {0.28f, 0.62f}) p.Cylinder({0, y, 0}, 0.345f, 0.05f);
    p.Solid({0.62f, 0.95f, 0.62f}).Surface({0, 0.96f, 0});
}

void Cask(PropBuilder& p) {
    p.Lathe({}, {{0.3f, 0}, {0.38f, 0.3f}, {0.38f, 0.6f}, {0.3f, 0.9f}}).Paint(kIron);
    for (const float y : {0.24f, 0.6f}) p.Cylinder({0, y, 0}, 0.39f, 0.06f);
    p.Solid({0.7f, 0.9f, 0.7f}).Surface({0, 0.9f, 0});
}

void Tyres(PropBuilder& p) {
    // The rings are 0.24 apart and 0.25 thick, so they touch without a gap.
    for (const float y : {0.12f, 0.36f, 0.6f})
        p.Paint(0x383C48).Torus({p.rng.Range(-0.04f, 0.04f), y, 0}, 0.27f, 0.125f, 10, 5);
    p.Solid({0.76f, 0.72f, 0.76f});
}

void Pallets(PropBuilder& p) {
    // The step is the height of one pallet, 0.12 of bearers and 0.04 of deck; four make the 0.64
    // of the solid and the surface.
    p.Row(4, {0, 0.16f, 0}, [&] {
        const auto askew = p.At({}, {0, p.rng.Range(-5.f, 5.f), 0});
        p.Main(1, Finish::Planks).Block({0, 0.12f, 0}, {1.2f, 0.04f, 1});
        p.Main(0.7f);
        for (const float x : {-0.54f, 0.f, 0.54f}) p.Block({x, 0, 0}, {0.1f, 0.12f, 1});
    });
    p.Solid({1.25f, 0.64f, 1.05f}).Surface({0, 0.64f, 0});
}

void Sacks(PropBuilder& p) {
    // The upper sack starts at 0.26 while the lower ones end near 0.34, so they sink into each
    // other.
    for (const Vec3 at : {Vec3{-0.3f, 0.16f, 0}, {0.3f, 0.16f, 0}, {0, 0.44f, 0}}) p.Lump(at, {0.33f, 0.18f, 0.45f}, 6);
    p.Solid({1.2f, 0.6f, 0.85f});
}

void Boiler(PropBuilder& p) {
    p.Lathe({}, {{0.66f, 0}, {0.66f, 1.9f}, {0.4f, 2.2f}, {0.16f, 2.25f}, {0.16f, 3}}, 12);
    p.Paint(kIron)
        .Cylinder({}, 0.7f, 0.2f, 12)
        .Cylinder({0, 1.6f, 0}, 0.68f, 0.1f, 12)
        .Box({0, 0.6f, 0.62f}, {0.6f, 0.5f, 0.16f});
    for (const float x : Spread(0.48f, 0.12f)) p.Glow(0xFF8A30).Panel({x, 0.6f, 0.71f}, {0.07f, 0.34f});
    p.Paint(kWhite).Rod({0, 1.3f, 0.6f}, {0, 1.3f, 0.7f}, 0.12f, 8);
    // The solid leaves out the flue above 2.2. The lamp hangs in front of the fire, clear of the
    // solid, which ends at 0.68.
    p.Solid({1.3f, 2.2f, 1.36f}).Lamp({{0, 0.6f, 1}, {1, 0.45f, 0.15f}, 3.5f, 0.8f});
}

} // namespace

PropRecipes StorageProps() {
    // Entries without colours keep the single white default, which never shows: those recipes
    // paint each part themselves.
    return {{"crate", Crate, {0xD0A468}},
            {"small_crate", SmallCrate, {0xD0A468}},
            {"crate_stack", CrateStack, {0xD0A468, 0x8C9C6C}},
            {"boxes", Boxes},
            {"shelves", Shelves, {kDarkSteel}},
            {"rack", Rack, {kBlue}},
            {"workbench", Workbench},
            {"steel_table", SteelTable},
            {"lockers", Lockers, {0x5C88A8, 0x6C9480}},
            {"barrel", Barrel, {kBlue, kRed, 0x58945C}},
            {"cask", Cask, {0xA87848}},
            {"tyres", Tyres},
            {"pallets", Pallets, {0xCCA874}},
            {"sacks", Sacks, {0xD4C094}},
            {"boiler", Boiler, {0xA85844}}};
}

} // namespace magpie::world
