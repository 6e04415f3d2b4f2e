// The fittings of kitchens, bathrooms and laundries.

#include "content/world/Plane.h"
#include "content/world/props/PropBuilder.h"

namespace magpie::world {
namespace {

using namespace paint;

// Builds kitchen, bathroom and laundry fittings that stand with their backs towards -z and their
// fronts towards +z. The wall units share one base cabinet and one worktop height, and whatever
// stands on them is placed from that height. Taps come from a common helper that is given the foot
// of the pipe. Where a shape has to be stretched or turned, the frame is opened after the
// colliders are set or closed again before them, so these keep their plain sizes. The table at the
// end lists the fittings with their palettes.
const std::vector<std::uint32_t> kUnits{0x7FB0A4, 0xEDE6D4, 0x6E92BC};
constexpr float kWorktop = 0.95f;

void Unit(PropBuilder& p, float width) {
    // The column count is cut down to a whole number: a width of 1.5 gives 3.33 and so 3 columns.
    // A width below 0.45 would give none. The cabinet stops 0.05 short of kWorktop, and the oak
    // slab fills that gap.
    p.Cabinet({width, kWorktop - 0.05f, 0.62f}, {int(width / 0.45f), 1}, kSteel).Solid({width, kWorktop, 0.62f});
    p.Paint(kOak).Block({0, kWorktop - 0.05f, 0.01f}, {width + 0.02f, 0.05f, 0.66f});
}

// The pipe rises from `base` and bends 0.17 towards +z, so `base` belongs behind the bowl. At the
// sink it stands at z -0.2 and the spout ends at -0.03, above the basin.
void DrawTap(PropBuilder& p, Vec3 base) {
    p.Paint(kSteel).Tube({base, base + Vec3{0, 0.22f, 0}, base + Vec3{0, 0.27f, 0.08f}, base + Vec3{0, 0.2f, 0.17f}},
                         0.018f, 4);
}

void Cupboards(PropBuilder& p) {
    Unit(p, 1.5f);
    // The wall cupboard is solid too, so that a camera drawn in against the wall stops short of it.
    p.Main(0.8f).Block({0, 1.65f, -0.14f}, {1.5f, 0.7f, 0.34f});
    p.Solid({1.5f, 0.7f, 0.34f}, {0, 1.65f, -0.14f});
    for (const float x : Spread(1.5f, 0.5f))
        p.Main().Panel({x, 2, 0.04f}, {0.45f, 0.64f}).Paint(kSteel).Panel({x, 1.75f, 0.05f}, {0.14f, 0.03f});
    // Height follows from the position, so the two jars differ: about 0.18 at x -0.62 and 0.21 at
    // x -0.44.
    for (const float x : {-0.62f, -0.44f}) p.AnyColor().Cylinder({x, kWorktop, -0.15f}, 0.07f, 0.3f + x / 5, 7);
    p.Surface({0.25f, kWorktop, 0.12f});
}

void SinkUnit(PropBuilder& p) {
    Unit(p, 1.5f);
    p.Paint(kSteel).Block({-0.25f, kWorktop, 0.03f}, {0.76f, 0.02f, 0.48f});
    // Lies 0.005 above the steel plate, whose top is at kWorktop + 0.02. Two faces at the same
    // height would flicker.
    p.Paint(kDarkSteel).Tile({-0.25f, kWorktop + 0.025f, 0.05f}, {0.64f, 0.36f});
    DrawTap(p, {-0.25f, kWorktop, -0.2f});
    p.Paint(kWhite).Cone({0.45f, kWorktop, 0}, 0.1f, 0.14f, 0.09f, 8);
}

void Stove(PropBuilder& p) {
    p.Paint(kWhite).Block({}, {0.85f, 0.92f, 0.64f}, 0.02f).Paint(kBlack).Tile({0, 0.93f, 0}, {0.78f, 0.56f});
    p.Panel({0, 0.42f, 0.33f}, {0.64f, 0.42f}).Glow(0xE08A3C, 0.6f).Panel({0, 0.42f, 0.335f}, {0.5f, 0.26f});
    for (const float x : Spread(0.7f, 0.17f)) p.Paint(kIron).Box({x, 0.82f, 0.33f}, {0.05f, 0.05f, 0.04f});
    p.Paint(kDarkSteel).Corners([&] { p.Disc({0.2f, 0.94f, 0.14f}, 0.11f, 8); });
    // The pot has the same x and z as the ring given to Corners above, so it stands on one of the
    // four. Move them together.
    p.Paint(kRed).Lathe({0.2f, 0.94f, 0.14f}, {{0.12f, 0}, {0.13f, 0.15f}, {0.02f, 0.18f}, {0.02f, 0.21f}}, 8);
    p.Paint(kSteel)
        .Taper({0, 1.7f, -0.04f}, {0.85f, 0.56f}, {0.3f, 0.26f}, 0.3f, {0, -0.15f})
        .Block({0, 2, -0.19f}, {0.3f, 0.95f, 0.26f});
    p.Bulk({0.85f, 0.93f, 0.64f})
        .Solid({0.85f, 0.3f, 0.56f}, {0, 1.7f, -0.04f})
        .Solid({0.3f, 0.95f, 0.26f}, {0, 2, -0.19f});
}

void Fridge(PropBuilder& p) {
    // The upper door starts at 1.29, not at 1.28, and the gap of 0.01 shows as the seam between
    // the two doors.
    p.Block({}, {0.8f, 1.28f, 0.7f}, 0.04f).Block({0, 1.29f, 0}, {0.8f, 0.58f, 0.7f}, 0.04f);
    p.Paint(kDarkSteel).Box({0.3f, 1, 0.37f}, {0.04f, 0.4f, 0.05f}).Box({0.3f, 1.5f, 0.37f}, {0.04f, 0.24f, 0.05f});
    p.Paint(kYellow)
        .Panel({-0.12f, 1.55f, 0.36f}, {0.14f, 0.16f})
        .Paint(kRed)
        .Panel({-0.05f, 1.05f, 0.36f}, {0.16f, 0.2f});
    p.Bulk({0.8f, 1.87f, 0.7f});
}

void PedalBin(PropBuilder& p) {
    p.Paint(kSteel)
        .Lathe({}, {{0.18f, 0}, {0.2f, 0.56f}, {0.12f, 0.64f}})
        .Paint(kBlack)
        .Block({0, 0.02f, 0.2f}, {0.1f, 0.03f, 0.08f});
    p.Solid({0.38f, 0.64f, 0.38f});
}

void Bath(PropBuilder& p) {
    {
        // Stretches round shapes to 2.1 times their length along x. The inner block ends the
        // stretch before the feet, the tap and the collider, which would otherwise be drawn out
        // too.
        const auto oval = p.At({}, {}, {2.1f, 1, 1});
        p.Paint(kWhite).Lathe({0, 0.1f, 0}, {{0.3f, 0}, {0.39f, 0.46f}, {0.43f, 0.52f}, {0.36f, 0.52f}, {0.33f, 0.3f}},
                              12);
        // The radius matches the inner wall at this height, which narrows from 0.36 at the rim to
        // 0.33 lower down and is about 0.35 here. A higher or lower water level needs another
        // radius.
        p.Glow(0x84CCE4, 0.2f).Disc({0, 0.52f, 0}, 0.35f);
    }
    p.Paint(kBrass).Corners([&] { p.Cone({0.48f, 0, 0.2f}, 0.03f, 0.06f, 0.16f, 5); });
    DrawTap(p, {0, 0.6f, -0.38f});
    p.Solid({1.75f, 0.62f, 0.84f});
}

void Basin(PropBuilder& p) {
    p.Cabinet({1.2f, 0.84f, 0.52f}, {2, 1}, kSteel).Surface({0.36f, 0.84f, 0.02f});
    // The outline climbs the outside, crosses the rim at 0.12 and goes down again inside, which
    // gives the bowl its thickness.
    p.Paint(kWhite).Lathe({-0.22f, 0.84f, 0.03f}, {{0.13f, 0}, {0.22f, 0.12f}, {0.19f, 0.12f}, {0.1f, 0.04f}});
    DrawTap(p, {-0.22f, 0.84f, -0.21f});
    p.Paint(kSteel)
        .Box({0, 1.65f, -0.24f}, {0.9f, 0.8f, 0.04f})
        .Glow(0xA8C8E4, 0.4f)
        .Panel({0, 1.65f, -0.21f}, {0.82f, 0.72f});
}

void Toilet(PropBuilder& p) {
    p.Paint(kWhite).Block({0, 0.4f, -0.26f}, {0.46f, 0.44f, 0.2f}, 0.03f);
    p.Paint(kSteel).Cylinder({0, 0.84f, -0.26f}, 0.03f, 0.02f, 6);
    p.Solid({0.46f, 0.8f, 0.7f});
    // Opened last, because it shifts and stretches along z and should affect the bowl alone. With
    // a radius of 0.22 the bowl reaches z 0.06 + 0.286, just inside the collider's front at 0.35.
    const auto oval = p.At({0, 0, 0.06f}, {}, {1, 1, 1.3f});
    p.Paint(kWhite).Lathe({}, {{0.15f, 0}, {0.12f, 0.16f}, {0.21f, 0.38f}, {0.22f, 0.44f}, {0.16f, 0.46f}});
}

void Washer(PropBuilder& p) {
    p.Paint(kWhite).Block({}, {0.8f, 0.98f, 0.72f}, 0.03f).Paint(kDarkSteel).Panel({0, 0.86f, 0.37f}, {0.68f, 0.1f});
    p.Glow(0x70F0A0).Panel({-0.22f, 0.86f, 0.38f}, {0.12f, 0.05f});
    p.Bulk({0.8f, 0.98f, 0.72f}).Surface({0, 0.98f, 0});
    // The quarter turn points the local y axis out of the front, so a cone and a disc, which are
    // built upwards, become the door. The glass at 0.05 lies just beyond the ring, which ends at
    // 0.04.
    const auto front = p.At({0, 0.44f, 0.36f}, {90, 0, 0});
    p.Paint(kSteel).Cone({}, 0.29f, 0.26f, 0.04f, 12).Paint(kDarkGlass).Disc({0, 0.05f, 0}, 0.2f);
}

void TowelRail(PropBuilder& p) {
    p.Paint(kSteel).Rod({-0.45f, 1.55f, 0.07f}, {0.45f, 1.55f, 0.07f}, 0.018f, 4);
    // The towels are centred on the rail's z and reach up to 1.58, so they wrap the rail at 1.55.
    for (const float x : {-0.2f, 0.2f}) p.AnyColor().Box({x, 1.33f, 0.07f}, {0.32f, 0.5f, 0.06f});
}

} // namespace

PropRecipes KitchenProps() {
    return {{"cupboards", Cupboards, kUnits},
            {"sink_unit", SinkUnit, kUnits},
            {"stove", Stove},
            {"fridge", Fridge, {0xDCEAE8, 0xF0E4C4, 0xE6EAF0}},
            {"pedal_bin", PedalBin},
            {"bath", Bath},
            {"basin", Basin, kUnits},
            {"toilet", Toilet},
            {"washer", Washer},
            {"towel_rail", TowelRail}};
}

} // namespace magpie::world
