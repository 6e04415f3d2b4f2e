// The fittings of shops, offices and banks.

#include "content/world/Plane.h"
#include "content/world/props/PropBuilder.h"

namespace magpie::world {
namespace {

using namespace paint;

/// A row of tins and packets.
void DrawGoods(PropBuilder& p, Vec3 base, float width) {
    // A width of 1.8 gives 7 goods about 0.257 apart; the widest is 0.23, so neighbours never
    // touch.
    for (const float x : Spread(width, 0.27f))
        p.AnyColor().Block(base + kRight * x, {p.rng.Range(0.15f, 0.23f), p.rng.Range(0.16f, 0.3f), 0.2f});
}

void DrawShelving(PropBuilder& p, int shelves, float z) {
    // The back grows by 0.44 a shelf, the same step as the row below, so the two must change
    // together: 4 shelves make it 1.96 high, 3 make it 1.52.
    p.Paint(kWhite).Block({0, 0, z - 0.19f}, {1.9f, 0.44f * float(shelves) + 0.2f, 0.04f});
    p.Row(shelves, {0, 0.44f, 0}, [&] {
        p.Paint(kWhite)
            .Block({0, 0.1f, z}, {1.9f, 0.05f, 0.4f})
            .Paint(kRed)
            .Panel({0, 0.125f, z + 0.205f}, {1.9f, 0.05f});
        // 0.15 is the top of the board, which starts at 0.1 and is 0.05 thick.
        DrawGoods(p, {0, 0.15f, z + 0.03f}, 1.8f);
    });
}

void GoodsShelf(PropBuilder& p) {
    DrawShelving(p, 4, 0);
    p.Solid({1.9f, 1.95f, 0.42f});
}

void AisleShelf(PropBuilder& p) {
    // An offset of 0.21 puts the rear of the back panel exactly at 0, so the two halves stand back
    // to back. The solid is 0.84 deep, twice that of a single shelf.
    p.MirroredZ([&] { DrawShelving(p, 3, 0.21f); });
    p.Solid({1.9f, 1.5f, 0.84f});
}

void DrawScreen(PropBuilder& p, Vec3 center, Vec2 size, std::uint32_t glow = kScreen) {
    // `size` is the lit area, and the case is 0.05 larger each way. The case's front is at 0.025,
    // the glow at 0.03 and the lines of text at 0.035, so that no two lie in one plane and
    // flicker.
    p.Paint(kBlack).Box(center, {size + 0.05f, 0.05f}).Glow(glow, 0.85f).Panel(center + kForward * 0.03f, size);
    p.Glow(Color::Hex(glow).Shaded(0.55f));
    for (const float y : {-0.25f, 0.f, 0.25f})
        p.Panel(center + Vec3{0, y * size.y, 0.035f}, size * Vec2{p.rng.Range(0.4f, 0.8f), 0.1f});
}

void Till(PropBuilder& p) {
    // The surface is on the right because the register fills the left.
    p.Cabinet({2.2f, 1, 0.7f}, {4, 1}).Surface({0.45f, 1, 0.05f});
    // Moving the top back by 0.11 makes up for its smaller depth: both rear edges are at -0.21, so
    // only the front slopes.
    p.Paint(kIron).Taper({-0.6f, 1, 0}, {0.44f, 0.42f}, {0.44f, 0.2f}, 0.2f, {0, -0.11f});
    DrawScreen(p, {-0.6f, 1.32f, -0.1f}, {0.3f, 0.16f}, 0x80F0A8);
}

void DrawChiller(PropBuilder& p, std::string_view label) {
    // The body's front is at 0.35, and each layer on it sits a little further out: window 0.355,
    // label 0.36, packets 0.365.
    p.Main().Block({}, {1.1f, 2, 0.7f}, 0.03f).Glow(0xC8ECF8, 0.8f).Panel({0.08f, 1.05f, 0.355f}, {0.76f, 1.2f});
    for (const float y : {0.62f, 1.02f, 1.42f})
        for (const float x : Spread(0.7f, 0.14f)) p.AnyColor().Panel({x + 0.08f, y, 0.365f}, {0.09f, 0.24f});
    p.Paint(kBlack).Panel({0.08f, 0.25f, 0.355f}, {0.6f, 0.16f}).Panel({-0.42f, 1.15f, 0.355f}, {0.12f, 0.4f});
    p.Glow(kWhite).Lettering({0, 1.82f, 0.36f}, label, 0.16f, 0.9f);
    // The lamp hangs in front of the body, not inside it, so that it lights the floor and whoever
    // stands there.
    p.Bulk({1.1f, 2, 0.7f}).Lamp({{0, 1.1f, 0.8f}, {0.7f, 0.9f, 1}, 2.6f, 0.5f});
}

// Differs from the vending machine only in its label and in the colour its recipe gives to `Main`.
void Cooler(PropBuilder& p) { DrawChiller(p, "COLD"); }

void VendingMachine(PropBuilder& p) { DrawChiller(p, "SNACKS"); }

void DrawJewels(PropBuilder& p, Vec3 base, float width) {
    // Widths of 1.3 and 1.2 both come to 4 jewels, spread to fill the width evenly.
    for (const float x : Spread(width, 0.3f)) {
        p.Glow(kBrass, 0.5f).Cone(base + kRight * x, 0.06f, 0.04f, 0.03f, 6);
        p.Glow(p.rng.Chance(0.5f) ? 0x8CE4F8 : 0xF884A4, 0.7f).Sphere(base + Vec3{x, 0.06f, 0}, 0.035f, 4);
    }
}

void Showcase(PropBuilder& p) {
    p.Cabinet({1.6f, 0.76f, 0.7f}, {3, 1}).Glow(0x7C2C48, 0.5f).Tile({0, 0.77f, 0}, {1.5f, 0.6f});
    DrawJewels(p, {0, 0.77f, 0}, 1.3f);
    p.Paint(kBrass).Corners([&] { p.Block({0.78f, 0.76f, 0.33f}, {0.035f, 0.27f, 0.035f}); });
    p.Paint(Color::Hex(0xC4E4F8, 0.22f), Finish::Glass).Block({0, 0.76f, 0}, {1.56f, 0.26f, 0.66f});
    // The solid includes the glass, and the surface is on top of it at 1.02, so loot stands on the
    // case and not among the jewels.
    p.Solid({1.6f, 1.02f, 0.7f}).Surface({0, 1.02f, 0});
}

void JewelCabinet(PropBuilder& p) {
    p.Cabinet({1.4f, 0.8f, 0.46f}, {2, 1}).Main().Block({0, 2.05f, 0}, {1.46f, 0.12f, 0.5f});
    // The sides use the `Main` paint set just above, and run from the cabinet's top at 0.8 to the
    // underside of the cornice at 2.05.
    p.Mirrored([&] { p.Block({0.68f, 0.8f, 0}, {0.05f, 1.25f, 0.46f}); });
    p.Glow(0xF0DCB4, 0.7f).Block({0, 0.8f, -0.2f}, {1.34f, 1.25f, 0.04f});
    for (const float y : {0.82f, 1.25f, 1.65f}) {
        p.Paint(0x7C2C48).Box({0, y, 0}, {1.32f, 0.03f, 0.38f});
        // `Box` is centred on its position, so half the shelf's 0.03 thickness is added to reach
        // its top.
        DrawJewels(p, {0, y + 0.015f, 0.05f}, 1.2f);
    }
    p.Solid({1.4f, 2.15f, 0.46f});
}

void CafeTable(PropBuilder& p) {
    p.Paint(kIron)
        .Lathe({}, {{0.24f, 0}, {0.03f, 0.06f}, {0.03f, 0.74f}}, 6)
        .Paint(kWhite)
        .Cylinder({0, 0.74f, 0}, 0.42f, 0.04f, 12);
    p.Mirrored([&] {
        p.Paint(kIron).Lathe({0.62f, 0, 0}, {{0.15f, 0}, {0.025f, 0.05f}, {0.025f, 0.44f}}, 5);
        p.Main().Cylinder({0.62f, 0.44f, 0}, 0.19f, 0.07f, 8).Box({0.8f, 0.68f, 0}, {0.04f, 0.36f, 0.32f});
    });
    // One box covers the table and both seats. Its height is that of the table top, 0.74 plus
    // 0.04, so the backrests rise above it.
    p.Solid({1.6f, 0.78f, 0.8f}).Surface({0, 0.78f, 0});
}

void Teller(PropBuilder& p) {
    p.Cabinet({3.2f, 1.05f, 0.8f}, {4, 1}).Paint(0x4C8470).Block({0, 1.05f, 0}, {3.3f, 0.05f, 0.9f});
    p.Main().Block({0, 2.1f, -0.1f}, {3.3f, 0.3f, 0.14f});
    for (const float x : {-1.58f, 0.f, 1.58f}) p.Block({x, 1.1f, -0.1f}, {0.1f, 1, 0.1f});
    // The bars start at 1.4 and are 0.7 long, ending where the beam begins at 2.1.
    for (const float x : Spread(3.1f, 0.17f)) p.Paint(kBrass).Cylinder({x, 1.4f, -0.1f}, 0.014f, 0.7f, 3);
    p.Box({0, 1.4f, -0.1f}, {3.1f, 0.03f, 0.03f}).Glow(kBulb).Lettering({0, 2.25f, -0.02f}, "CASHIER", 0.16f);
    // The solid ends at the counter top, so the posts and bars above it have no collider. Both
    // surfaces lie in front of the bars, at 0.2 against -0.1.
    p.Solid({3.3f, 1.1f, 0.9f}).Surface({-0.8f, 1.1f, 0.2f}).Surface({0.8f, 1.1f, 0.2f});
}

void Atm(PropBuilder& p) {
    // The outline is a side view, depth first and then height, drawn out to a width of 0.8. Its
    // step back to 0.1 makes the recess for the screen, and the part at 0.3 above it carries the
    // sign.
    p.Paint(kSteel).Profile({},
                            {{-0.35f, 0},
                             {0.35f, 0},
                             {0.35f, 0.95f},
                             {0.1f, 1.08f},
                             {0.1f, 1.6f},
                             {0.3f, 1.68f},
                             {0.3f, 1.95f},
                             {-0.35f, 1.95f}},
                            0.8f);
    // The cheeks reach from 0.39 to 0.47, overlapping the body slightly and giving the full width
    // of 0.94.
    p.Main().Mirrored([&] { p.Block({0.43f, 0, 0}, {0.08f, 1.98f, 0.76f}, 0.02f); });
    p.Glow(p.color, 0.8f)
        .Panel({0, 1.82f, 0.31f}, {0.78f, 0.24f})
        .Glow(kWhite)
        .Lettering({0, 1.82f, 0.32f}, "ATM", 0.15f);
    DrawScreen(p, {0, 1.34f, 0.11f}, {0.5f, 0.34f});
    p.Paint(kBlack)
        .Panel({0, 0.78f, 0.36f}, {0.44f, 0.07f})
        .Glow(0x70F0A0)
        .Panel({-0.28f, 0.88f, 0.36f}, {0.12f, 0.025f});
    p.Bulk({0.94f, 1.98f, 0.76f}).Lamp({{0, 1.5f, 0.8f}, {0.6f, 0.85f, 1}, 3, 0.6f});
    // Matches the sloping ledge of the outline, which rises 0.13 over a depth of 0.25, or about 27
    // degrees; the position is close to its middle. A change to those points must be carried over
    // here.
    const auto keys = p.At({0, 1.02f, 0.23f}, {27, 0, 0});
    for (int i = 0; i < 9; ++i)
        p.Paint(kIron).Tile({0.07f * float(i % 3 - 1), 0.005f, 0.07f * float(i / 3 - 1)}, Vec2{0.055f});
}

void QueuePosts(PropBuilder& p) {
    for (const float x : {-1.2f, 0.f, 1.2f})
        p.Paint(kBrass).Lathe({x, 0, 0}, {{0.16f, 0}, {0.025f, 0.05f}, {0.025f, 0.9f}, {0.055f, 0.95f}, {0, 1.02f}}, 6);
    p.Paint(0xB02C40).Mirrored([&] {
        // Half of the rope, from the middle post to the right one, sagging from 0.88 to 0.62; the
        // mirror adds the other half.
        p.Tube({{0, 0.88f, 0}, {0.3f, 0.68f, 0}, {0.6f, 0.62f, 0}, {0.9f, 0.68f, 0}, {1.2f, 0.88f, 0}}, 0.025f, 4);
    });
    // A single strip, so the gaps under the ropes are closed as well as the posts.
    p.Solid({2.6f, 0.95f, 0.2f});
}

// `at` is on the floor. The backrest is on the +Z side, so whoever sits here faces the screens,
// which look towards +Z.
void DrawSwivelChair(PropBuilder& p, Vec3 at) {
    p.Paint(kIron).Lathe(at, {{0.26f, 0}, {0.03f, 0.08f}, {0.03f, 0.44f}}, 5);
    p.Paint(0x3C5684)
        .Block(at + kUp * 0.44f, {0.48f, 0.08f, 0.46f})
        .Block(at + Vec3{0, 0.58f, 0.22f}, {0.44f, 0.46f, 0.08f}, 0.03f);
}

void OfficeDesk(PropBuilder& p) {
    p.Paint(0xDCCDB0);
    p.Table({1.7f, 0.78f, 0.8f});
    p.Paint(kBlack)
        .Block({-0.25f, 0.78f, -0.2f}, {0.14f, 0.16f, 0.06f})
        .Block({-0.25f, 0.78f, 0.12f}, {0.46f, 0.02f, 0.16f});
    DrawScreen(p, {-0.25f, 1.1f, -0.18f}, {0.54f, 0.32f});
    DrawSwivelChair(p, {-0.25f, 0, 0.36f});
    // Clear of the keyboard, whose right end is at -0.02.
    p.Surface({0.5f, 0.78f, 0.08f});
}

void Monitors(PropBuilder& p) {
    p.Paint(kDarkSteel);
    p.Table({2.4f, 0.78f, 0.8f}).Block({0, 0.78f, -0.34f}, {2.1f, 1.15f, 0.08f});
    for (const float y : {1.15f, 1.65f})
        for (const float x : Spread(2, 0.66f))
            DrawScreen(p, {x, y, -0.27f}, {0.56f, 0.38f}, p.rng.Chance(0.5f) ? kScreen : 0x84E4B0);
    DrawSwivelChair(p, {0, 0, 0.36f});
    p.Surface({0.85f, 0.78f, 0.12f}).Lamp({{0, 1.4f, 0.4f}, {0.5f, 0.85f, 1}, 3.5f, 0.6f});
}

void FilingCabinet(PropBuilder& p) { p.Cabinet({0.6f, 1.2f, 0.6f}, {1, 3}, kIron).Surface({0, 1.2f, 0.05f}); }

void WaterCooler(PropBuilder& p) {
    p.Paint(kWhite).Block({}, {0.38f, 1, 0.38f}, 0.03f).Paint(kIron).Panel({0, 0.75f, 0.2f}, {0.22f, 0.2f});
    // The bottle stands on the body, whose top is at 1, with its narrow neck down.
    p.Glow(0x74BCEC, 0.3f).Lathe({0, 1, 0}, {{0.05f, 0}, {0.16f, 0.1f}, {0.16f, 0.42f}, {0.1f, 0.46f}}, 8);
    p.Solid({0.38f, 1.4f, 0.38f});
}

void Server(PropBuilder& p) {
    p.Paint(kIron).Block({}, {0.8f, 2, 0.7f}, 0.02f);
    // Eight units 0.225 apart. `Spread` is centred on zero, so 1 is added to move them to the
    // middle of the rack, which is 2 high.
    for (const float y : Spread(1.8f, 0.22f)) {
        p.Paint(kBlack).Panel({0, 1 + y, 0.355f}, {0.68f, 0.17f});
        for (const float x : {0.14f, 0.25f})
            p.Glow(p.rng.Chance(0.7f) ? 0x60F090 : 0xFFA040).Panel({x, 1 + y, 0.36f}, {0.05f, 0.04f});
    }
    p.Bulk({0.8f, 2, 0.7f});
}

void DepositBoxes(PropBuilder& p) { p.Cabinet({1.7f, 2.3f, 0.45f}, {4, 7}, kIron); }

void MoneyBags(PropBuilder& p) {
    // The first entry names its type so that the type of the list can be deduced; the others
    // follow it.
    for (const Vec3 at : {Vec3{-0.22f, 0, 0.1f}, {0.24f, 0, 0.12f}, {0, 0, -0.22f}}) {
        p.Paint(0xD2BC8C).Lathe(at, {{0.18f, 0}, {0.25f, 0.18f}, {0.2f, 0.42f}, {0.05f, 0.54f}, {0.12f, 0.66f}}, 6);
        p.Paint(0x3C7848).Lettering(at + Vec3{0, 0.27f, 0.22f}, "$", 0.16f);
    }
    p.Solid({0.9f, 0.6f, 0.8f});
}

void Pillar(PropBuilder& p) {
    // No paint is chosen here: `PropNamed` passes the builder on with `Main` already set, so the
    // recipe's colour covers the whole pillar.
    p.Lathe({}, {{0.5f, 0}, {0.5f, 0.25f}, {0.38f, 0.35f}, {0.33f, 4.4f}, {0.5f, 4.6f}, {0.5f, 4.8f}}, 12);
    // As wide as the shaft at its thickest, twice 0.38, so the foot and the head stick out of the
    // collider.
    p.Solid({0.76f, 4.8f, 0.76f});
}

} // namespace

PropRecipes BusinessProps() {
    // Each entry is a name, a drawing function and, optionally, the colours that
    // `PropLook::variant` picks from: a till has two, so variant 2 is the first again. Names must
    // differ from those of the other groups, since only one recipe is kept for each, and they are
    // what `ReadProp` looks up, so renaming one breaks data that uses it.
    return {{"goods_shelf", GoodsShelf},
            {"aisle_shelf", AisleShelf},
            {"till", Till, {0x58A08E, kWalnut}},
            {"cooler", Cooler, {kBlue}},
            {"vending_machine", VendingMachine, {kRed}},
            {"showcase", Showcase, {kDarkWood}},
            {"jewel_cabinet", JewelCabinet, {kDarkWood}},
            {"cafe_table", CafeTable, {kRed, 0x3F8E7C}},
            {"teller", Teller, {kWalnut}},
            {"atm", Atm, {0x2E6CC4}},
            {"queue_posts", QueuePosts},
            {"office_desk", OfficeDesk},
            {"monitors", Monitors},
            {"filing_cabinet", FilingCabinet, {0x9AA8B4}},
            {"water_cooler", WaterCooler},
            {"server", Server},
            {"deposit_boxes", DepositBoxes, {0xD2B878}},
            {"money_bags", MoneyBags},
            {"pillar", Pillar, {0xEDE6D6}}};
}

} // namespace magpie::world
