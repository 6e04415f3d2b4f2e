// The fittings of cells, canteens and prison yards.

#include "content/world/Plane.h"
#include "content/world/props/PropBuilder.h"

namespace magpie::world {
namespace {

using namespace paint;

// Builds the furniture of cells and canteens and the larger pieces of a prison yard. Beds share
// one cot helper, and the props around it add posts, ladder or rails and the collider. Symmetrical
// parts are described once and repeated by Mirrored, MirroredZ, Corners or Around, so a position
// inside such a callback stands for two or four places. Tall pieces are stacked by hand, a part
// starting at the height where the one below ends. The tower and the floodlight give their lamps
// the same warm colour, and the table at the end lists the props with their palettes.
constexpr Color kBeam{1, 0.92f, 0.74f};

// `y` is the underside of the frame. The mattress ends at y + 0.18 and the blanket at y + 0.2, and
// the blanket is also a little wider, so it covers the mattress instead of mixing with it. The
// pillow lies on the part left bare.
void DrawCot(PropBuilder& p, float y) {
    p.Paint(kDarkSteel)
        .Block({0, y, 0}, {2, 0.06f, 0.86f})
        .Paint(kCream)
        .Block({0, y + 0.06f, 0}, {1.92f, 0.12f, 0.8f});
    p.Main()
        .Block({0.25f, y + 0.05f, 0}, {1.4f, 0.15f, 0.84f})
        .Paint(kWhite)
        .Block({-0.72f, y + 0.18f, 0}, {0.36f, 0.1f, 0.56f}, 0.04f);
}

void Bunk(PropBuilder& p) {
    DrawCot(p, 0.35f);
    DrawCot(p, 1.35f);
    p.Paint(kDarkSteel).Corners([&] { p.Block({1, 0, 0.42f}, {0.06f, 1.8f, 0.06f}); });
    // The ladder has one upright of its own, at x 0.55, and uses the corner post at x 1 as the
    // other. The rungs run from 0.56 to 1 and so bridge the two.
    p.Block({0.55f, 0, 0.44f}, {0.04f, 1.5f, 0.04f}).Row(3, {0, 0.25f, 0}, [&] {
        p.Box({0.78f, 0.65f, 0.44f}, {0.44f, 0.04f, 0.04f});
    });
    p.Solid({2.06f, 1.7f, 0.9f});
}

void WardBed(PropBuilder& p) {
    DrawCot(p, 0.5f);
    p.Paint(kWhite).Mirrored([&] { p.Tube({{1, 0, 0.4f}, {1, 1, 0.4f}, {1, 1, -0.4f}, {1, 0, -0.4f}}, 0.03f, 4); });
    // The top of the blanket is at 0.5 + 0.2, hence 0.7 for both the collider and the surface. If
    // the cot's height changes, these follow.
    p.Solid({2.06f, 0.7f, 0.9f}).Surface({0.3f, 0.7f, 0});
}

void Stool(PropBuilder& p) {
    p.Paint(kSteel).Cylinder({0, 0.48f, 0}, 0.22f, 0.05f).Around(3, [&] {
        p.Rod({0, 0, 0.22f}, {0, 0.48f, 0.12f}, 0.022f, 4);
    });
    p.Solid({0.42f, 0.53f, 0.42f}).Surface({0, 0.53f, 0});
}

void SteelBench(PropBuilder& p) {
    p.Main().Block({0, 0.42f, 0}, {2, 0.07f, 0.45f}, 0.02f).Paint(kDarkSteel).Mirrored([&] {
        p.Block({0.8f, 0, 0}, {0.08f, 0.42f, 0.38f});
    });
    p.Solid({2, 0.49f, 0.45f}).Surface({0, 0.49f, 0});
}

void CanteenTable(PropBuilder& p) {
    p.Paint(kSteel).Block({0, 0.74f, 0}, {2.4f, 0.06f, 0.8f}, 0.02f);
    p.MirroredZ([&] { p.Main().Block({0, 0.42f, 0.68f}, {2.4f, 0.06f, 0.3f}); });
    p.Paint(kDarkSteel).Mirrored([&] {
        // The crossbar ends at 0.42, right under the benches, and so carries both of them from the
        // table's legs.
        p.Block({0.9f, 0, 0}, {0.1f, 0.74f, 0.3f}).Block({0.9f, 0.33f, 0}, {0.08f, 0.09f, 1.6f});
    });
    p.Paint(0xC4783C)
        .Block({-0.7f, 0.8f, 0.16f}, {0.44f, 0.02f, 0.3f})
        .Paint(kWhite)
        .Cone({-0.7f, 0.82f, 0.16f}, 0.06f, 0.1f, 0.06f, 6);
    // One box covers table and benches, whose outer edges lie at 0.68 + 0.15 = 0.83 from the
    // middle, which gives the depth of 1.66. The surface point is at the end away from the tray.
    p.Solid({2.4f, 0.8f, 1.66f}).Surface({0.7f, 0.8f, 0});
}

void Servery(PropBuilder& p) {
    p.Cabinet({3.2f, 0.95f, 0.8f}, {4, 1}, kIron);
    for (const float x : {-1.2f, -0.55f, 0.1f}) {
        p.Paint(kIron).Block({x, 0.95f, 0}, {0.56f, 0.04f, 0.5f});
        p.AnyColor().Tile({x, 1, 0}, {0.48f, 0.42f});
    }
    p.Paint(kSteel).Block({0, 1.5f, -0.1f}, {3.2f, 0.05f, 0.4f}).Mirrored([&] {
        p.Block({1.56f, 0.95f, -0.1f}, {0.05f, 0.55f, 0.05f});
    });
    p.Glow(0xFFB060).Box({0, 1.48f, -0.1f}, {3, 0.04f, 0.2f});
    // Lies to the right of the last tray, which ends at x 0.38, so the point is on bare counter.
    p.Surface({1, 0.95f, 0.2f});
}

void LaundryCart(PropBuilder& p) {
    p.Taper({0, 0.14f, 0}, {0.9f, 0.6f}, {1.1f, 0.74f}, 0.7f).Paint(kBlack).Corners([&] {
        p.Block({0.38f, 0, 0.24f}, {0.14f, 0.14f, 0.05f});
    });
    // The two heaps of washing are painted in turn: orange for the first, and the white set at the
    // end of the next line for the second.
    p.Paint(0xEC8438);
    p.Lump({0.22f, 0.86f, 0}, {0.3f, 0.16f, 0.3f}).Paint(kWhite);
    p.Lump({-0.22f, 0.86f, 0}, {0.3f, 0.2f, 0.3f}).Solid({1.1f, 0.9f, 0.74f});
}

void WeightBench(PropBuilder& p) {
    p.Paint(kRed)
        .Block({0, 0.4f, 0.1f}, {0.38f, 0.1f, 1.3f}, 0.03f)
        .Paint(kDarkSteel)
        .Block({0, 0, 0.1f}, {0.1f, 0.4f, 1});
    p.Rod({-0.9f, 1.1f, -0.45f}, {0.9f, 1.1f, -0.45f}, 0.022f, 5).Mirrored([&] {
        p.Block({0.42f, 0, -0.45f}, {0.06f, 1.1f, 0.06f})
            .Paint(kBlack)
            .Rod({0.62f, 1.1f, -0.45f}, {0.76f, 1.1f, -0.45f}, 0.24f, 10);
    });
    p.Solid({1.5f, 0.9f, 1.4f});
}

void PunchBag(PropBuilder& p) {
    p.Paint(kDarkSteel)
        .Block({}, {0.7f, 0.06f, 0.8f})
        .Tube({{0, 0, -0.35f}, {0, 2.2f, -0.35f}, {0, 2.2f, 0.1f}, {0, 1.8f, 0.1f}}, 0.035f, 4);
    p.Paint(kRed).Capsule({0, 0.9f, 0.1f}, {0, 1.65f, 0.1f}, 0.21f);
    p.Solid({0.6f, 2, 0.8f});
}

/// A walkway along a wall, above head height.
void Gantry(PropBuilder& p) {
    p.Paint(kDarkSteel).Block({0, 3, 0.7f}, {6, 0.12f, 1.4f});
    for (const float x : Spread(6, 2)) p.Beam({x, 2.4f, 0}, {x, 3, 1.2f}, {0.08f, 0.08f});
    p.Paint(kYellow);
    // The posts stand at the front edge of the deck, from 3.1 to 4.1. The upper rail is level with
    // their tops and the lower one halfway up.
    for (const float x : Spread(6, 1)) p.Block({x, 3.1f, 1.36f}, {0.05f, 1, 0.05f});
    for (const float y : {3.6f, 4.1f}) p.Box({0, y, 1.36f}, {6, 0.06f, 0.06f});
}

void Watchtower(PropBuilder& p) {
    p.Paint(kStone, Finish::Concrete)
        .Taper({}, {2.6f, 2.6f}, {2, 2}, 6.4f)
        .Taper({0, 6.4f, 0}, {2, 2}, {3.6f, 3.6f}, 0.6f)
        .Block({0, 7, 0}, {3.6f, 1, 3.6f});
    p.Glow(0xFFD88C).Block({0, 8, 0}, {3.2f, 1.2f, 3.2f});
    p.Paint(kIron).Around(4, [&] {
        // Four quarter turns give a post at each corner and a thin bar in the middle of each side.
        // They are centred at 1.62, just outside the lit block's faces at 1.6, so they stand out
        // dark against the glow.
        p.Block({1.62f, 8, 1.62f}, {0.2f, 1.2f, 0.2f}).Block({0, 8, 1.62f}, {0.1f, 1.2f, 0.1f});
    });
    // The door is upright while the wall leans back. At the ground it stands 0.02 in front of the
    // wall and at its top about 0.12, so it isn't swallowed at the foot.
    p.Taper({0, 9.2f, 0}, {4.4f, 4.4f}, {0.3f, 0.3f}, 1.2f).Block({0, 0, 1.22f}, {1, 2.1f, 0.2f});
    p.Rod({0, 7.7f, 1.8f}, {0, 7.5f, 2.3f}, 0.2f, 8, 0.34f).Glow(kWhite).Sphere({0, 7.5f, 2.3f}, 0.27f, 6);
    p.Solid({2.6f, 7, 2.6f}).Lamp({{0, 7.2f, 2.8f}, kBeam, 19, 0.9f, 1.4f});
}

void Hoop(PropBuilder& p) {
    p.Paint(kDarkSteel)
        .Tube({{}, {0, 2.8f, 0}, {0, 3.3f, 0.6f}}, 0.07f)
        .Paint(kWhite)
        .Box({0, 3.4f, 0.64f}, {1.6f, 1, 0.06f});
    p.Paint(kRed).Panel({0, 3.28f, 0.68f}, {0.6f, 0.44f}).Torus({0, 3.05f, 0.92f}, 0.23f, 0.02f, 10, 3);
    // Smaller than the red panel by 0.1 both ways and 0.01 in front of it, so a red outline 0.05
    // wide remains.
    p.Paint(kWhite).Panel({0, 3.28f, 0.69f}, {0.5f, 0.34f});
    p.Solid({0.2f, 3, 0.2f});
}

void Floodlight(PropBuilder& p) {
    p.Paint(kDarkSteel)
        .Cone({}, 0.13f, 0.07f, 6, 6)
        .Box({0, 6, 0}, {1.4f, 0.08f, 0.08f})
        .Paint(kStone)
        .Block({}, {0.5f, 0.3f, 0.5f});
    p.Mirrored([&] {
        // Tips the head 35 degrees down towards +z. The frame ends with the callback, so the
        // collider and the lamps below are placed from the foot of the mast.
        const auto head = p.At({0.45f, 6, 0.15f}, {35, 0, 0});
        p.Paint(kIron).Box({}, {0.6f, 0.44f, 0.2f}).Glow(0xF4F8FF).Panel({0, 0, 0.11f}, {0.52f, 0.36f});
    });
    // Two lamps serve both heads: a weak reach of 2 close to them, and one of 19 placed 3 in
    // front, so that its light falls on the yard and not on the mast.
    p.Solid({0.5f, 6, 0.5f}).Lamp({{0, 5.9f, 0.5f}, kBeam, 2, 1, 1.2f}).Lamp({{0, 5.7f, 3}, kBeam, 19, 1});
}

} // namespace

PropRecipes PrisonProps() {
    // Props without a palette paint their parts themselves. Servery gets kSteel here because its
    // cabinet is drawn before a paint is set.
    return {{"bunk", Bunk, {0x6C7C94, 0x8C7458}},
            {"ward_bed", WardBed, {0x84C0B4}},
            {"stool", Stool},
            {"steel_bench", SteelBench, {0x5C88A8}},
            {"canteen_table", CanteenTable, {0xDC8440, 0x5C88A8}},
            {"servery", Servery, {kSteel}},
            {"laundry_cart", LaundryCart, {0x5C88A8}},
            {"weight_bench", WeightBench},
            {"punch_bag", PunchBag},
            {"gantry", Gantry},
            {"watchtower", Watchtower},
            {"hoop", Hoop},
            {"floodlight", Floodlight}};
}

} // namespace magpie::world
