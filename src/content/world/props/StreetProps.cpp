// What stands in streets, squares and gardens.

#include "content/world/Plane.h"
#include "content/world/props/PropBuilder.h"

namespace magpie::world {
namespace {

using namespace paint;

void StreetLamp(PropBuilder& p) {
    p.Paint(kIron).Lathe({}, {{0.17f, 0}, {0.15f, 0.7f}, {0.075f, 0.9f}, {0.055f, 4.3f}}, 6);
    // The arm starts at 4.2, inside the post that ends at 4.3, and ends at 4.7 inside the shade,
    // so neither joint shows a gap.
    p.Tube({{0, 4.2f, 0}, {0, 4.7f, 0.1f}, {0, 4.95f, 0.5f}, {0, 4.9f, 1}, {0, 4.7f, 1.15f}}, 0.045f, 4);
    p.Cone({0, 4.5f, 1.15f}, 0.36f, 0.07f, 0.24f, 8).Glow(kBulb).Cone({0, 4.3f, 1.15f}, 0.12f, 0.24f, 0.2f, 8);
    // Only the post is solid; the arm and the shade overhang freely. The lamp sits just under the
    // bulb, which starts at 4.3.
    p.Solid({0.28f, 4.3f, 0.28f})
        .Lamp({.position{0, 4.2f, 1.15f}, .color{1, 0.66f, 0.32f}, .range = 11.5f, .intensity = 1.4f, .halo = 1.2f});
}

void GardenLamp(PropBuilder& p) {
    p.Paint(kIron)
        .Lathe({}, {{0.12f, 0}, {0.045f, 0.3f}, {0.035f, 1.95f}, {0.12f, 2}}, 6)
        .Cone({0, 2.34f, 0}, 0.27f, 0.02f, 0.2f, 4);
    p.Glow(kBulb).Cone({0, 2, 0}, 0.12f, 0.2f, 0.34f, 4);
    // Designated fields must keep their declared order, here position, range, halo. Those left
    // out, such as the colour, take their defaults.
    p.Solid({0.18f, 2.3f, 0.18f}).Lamp({.position{0, 2.2f, 0}, .range = 7, .halo = 0.7f});
}

void Bench(PropBuilder& p) {
    for (const float z : {-0.12f, 0.03f, 0.18f}) p.Box({0, 0.45f, z}, {1.8f, 0.04f, 0.13f});
    // The slats follow the lean of the iron frame: at 0.64 the depth is about -0.23, at 0.82 about
    // -0.26.
    for (const float y : {0.64f, 0.82f}) p.Box({0, y, -0.14f - y / 7}, {1.8f, 0.14f, 0.04f});
    p.Paint(kIron).Mirrored([&] {
        // The points are pairs of depth and height, walked once around the outline of seat, back
        // and legs. The seat edge at 0.43 meets the underside of the slats, which are 0.04 thick
        // around 0.45.
        p.Profile({0.78f, 0, 0},
                  {{0.26f, 0},
                   {0.24f, 0.43f},
                   {-0.2f, 0.43f},
                   {-0.28f, 0.9f},
                   {-0.33f, 0.9f},
                   {-0.28f, 0},
                   {-0.2f, 0},
                   {-0.16f, 0.34f},
                   {0.16f, 0.34f},
                   {0.18f, 0}},
                  0.06f);
    });
    p.Solid({1.8f, 0.47f, 0.58f}).Surface({0, 0.47f, 0.05f});
}

void Bin(PropBuilder& p) {
    p.Lathe({}, {{0.24f, 0}, {0.29f, 0.8f}, {0.32f, 0.8f}, {0.3f, 0.9f}, {0.12f, 1}}, 8)
        .Paint(kBlack)
        .Box({0, 0.68f, 0.24f}, {0.24f, 0.12f, 0.08f});
    p.Solid({0.56f, 1, 0.56f});
}

void Dumpster(PropBuilder& p) {
    p.Taper({0, 0.16f, 0}, {1.7f, 0.9f}, {1.9f, 1.1f}, 1, {}, 0.03f).Paint(kBlack);
    // The lid starts where the body ends, 0.16 plus 1, and slopes from 0.24 at the back to 0.05 at
    // the front.
    p.Profile({0, 1.16f, 0}, {{-0.58f, 0}, {0.58f, 0}, {0.58f, 0.05f}, {-0.58f, 0.24f}}, 1.94f).Corners([&] {
        p.Block({0.7f, 0, 0.35f}, {0.16f, 0.16f, 0.07f});
    });
    // The sack takes the black still in force. It lies beyond the block's side at 0.95, so it can
    // be walked through.
    p.Lump({1.25f, 0.28f, 0.1f}, Vec3{0.32f}, 6).Bulk({1.9f, 1.3f, 1.1f});
}

void Hydrant(PropBuilder& p) {
    p.Lathe({}, {{0.17f, 0}, {0.12f, 0.08f}, {0.12f, 0.55f}, {0.16f, 0.58f}, {0.1f, 0.72f}, {0.03f, 0.8f}}, 8);
    // One rod runs right through the body and so makes both side outlets, each 0.08 long beyond
    // the radius of 0.12.
    p.Paint(kSteel).Rod({-0.2f, 0.44f, 0}, {0.2f, 0.44f, 0}, 0.06f).Rod({0, 0.38f, 0}, {0, 0.38f, 0.19f}, 0.075f);
    p.Solid({0.32f, 0.8f, 0.32f});
}

void Bollard(PropBuilder& p) {
    // The band's radius of 0.102 just clears the post, which has narrowed to about 0.094 at that
    // height.
    p.Paint(kIron)
        .Lathe({}, {{0.11f, 0}, {0.09f, 0.8f}, {0, 0.92f}}, 6)
        .Paint(kYellow)
        .Cylinder({0, 0.64f, 0}, 0.102f, 0.08f, 6);
    p.Solid({0.22f, 0.9f, 0.22f});
}

void BusStop(PropBuilder& p) {
    p.Main()
        .Corners([&] {
            p.Block({1.6f, 0, 0.55f}, {0.08f, 2.5f, 0.08f});
        })
        .Block({0, 2.5f, 0.05f}, {3.6f, 0.26f, 1.5f}, 0.06f);
    // The roof's front edge is at 0.05 plus 0.75, so letters at 0.81 stand 0.01 before it.
    p.Glow(kWhite).Lettering({0, 2.63f, 0.81f}, "BUS", 0.14f).Paint(kOak).Block({0, 0.45f, -0.3f}, {2.4f, 0.06f, 0.4f});
    p.Paint(Color::Hex(0xA8D0F0, 0.25f), Finish::Glass).Block({0, 0.3f, -0.55f}, {3.2f, 2.1f, 0.02f});
    p.Glow(0xF8E4B0)
        .Block({1.6f, 0.4f, 0}, {0.06f, 1.9f, 1})
        .Glow(0xE86858)
        .Sphere({1.6f, 1.5f, 0}, {0.05f, 0.34f, 0.34f});
    // Two solids, one for the bench and back pane and one for the side panel, leave the front
    // open, so that one can step in under the roof.
    p.Solid({3.3f, 2.5f, 0.5f}, {0, 0, -0.35f}).Solid({0.12f, 2.5f, 1.2f}, {1.6f, 0, 0});
    p.Lamp({{0, 2.2f, 0.3f}, {0.9f, 0.95f, 1}, 4.5f, 0.7f});
}

void Mailbox(PropBuilder& p) {
    p.Paint(kWalnut).Block({}, {0.09f, 1.05f, 0.09f});
    p.Main().Extrude({0, 1.05f, 0.04f},
                     {{-0.13f, 0}, {0.13f, 0}, {0.13f, 0.17f}, {0.07f, 0.26f}, {-0.07f, 0.26f}, {-0.13f, 0.17f}},
                     0.48f);
    p.Paint(kYellow).Box({0.14f, 1.3f, 0}, {0.02f, 0.2f, 0.07f});
    p.Solid({0.26f, 1.3f, 0.4f});
}

void PhoneBox(PropBuilder& p) {
    p.Block({}, {1, 2.3f, 1}).Taper({0, 2.3f, 0}, {1.1f, 1.1f}, {0.7f, 0.7f}, 0.22f);
    p.Around(4, [&] {
        // Counts through two columns and four rows: `i` of 5 gives column 1 and row 2, a pane at
        // 0.19, 1.41. Panes of 0.32 at steps of 0.38 leave bars of 0.06.
        for (int i = 0; i < 8; ++i)
            p.Glow(0xFFDC98, 0.85f)
                .Panel({0.38f * float(i % 2) - 0.19f, 0.65f + 0.38f * float(i / 2), 0.51f}, Vec2{0.32f});
        p.Glow(kWhite).Lettering({0, 2.14f, 0.51f}, "PHONE", 0.12f);
    });
    // The block stops light, so the lamp stands outside it, 0.4 before the front face.
    p.Bulk({1, 2.4f, 1}).Lamp({.position{0, 1.5f, 0.9f}, .range = 3.5f, .intensity = 0.5f});
}

void TrafficLight(PropBuilder& p) {
    p.Paint(kIron).Cylinder({}, 0.06f, 2.6f, 6).Paint(kBlack).Block({0, 2.5f, 0}, {0.34f, 0.95f, 0.26f}, 0.04f);
    // Only the red light glows, and the lamp below has its colour and height. The other two are
    // dull paint and never change.
    p.Glow(0xFF4C40)
        .Sphere({0, 3.26f, 0.11f}, 0.1f, 6)
        .Paint(0x8C7028)
        .Sphere({0, 2.98f, 0.11f}, 0.1f, 6)
        .Paint(0x2C6844)
        .Sphere({0, 2.7f, 0.11f}, 0.1f, 6);
    p.Solid({0.16f, 3, 0.16f}).Lamp({{0, 3.26f, 0.3f}, {1, 0.2f, 0.15f}, 2, 0.6f, 0.35f});
}

void RoadSign(PropBuilder& p) {
    // A short rod with 8 sides serves as the octagonal plate; the letters stand 0.01 before its
    // face at 0.07.
    p.Paint(kSteel).Cylinder({}, 0.04f, 2.5f, 5).Paint(kRed).Rod({0, 2.4f, 0.04f}, {0, 2.4f, 0.07f}, 0.4f, 8);
    p.Glow(kWhite, 0.4f).Lettering({0, 2.4f, 0.08f}, "STOP", 0.17f, 0.56f);
    p.Solid({0.12f, 2.5f, 0.12f});
}

void Fountain(PropBuilder& p) {
    p.Paint(kStone).Lathe({}, {{2, 0}, {2.05f, 0.6f}, {1.75f, 0.6f}, {1.75f, 0.3f}}, 12);
    p.Lathe({}, {{0.45f, 0.3f}, {0.22f, 1.2f}, {0.95f, 1.55f}, {0.15f, 1.55f}, {0.12f, 2.1f}, {0.42f, 2.3f}}, 10);
    // The lower water reaches 0.01 into the wall of radius 1.75, so no gap shows at its edge. It
    // lies at 0.48, below the rim at 0.6.
    p.Glow(0x64B4E4, 0.55f)
        .Disc({0, 0.48f, 0}, 1.76f)
        .Disc({0, 1.56f, 0}, 0.84f, 10)
        .Cone({0, 2.3f, 0}, 0.1f, 0.02f, 0.5f, 5);
    p.Glow(0xB4E4F8, 0.7f).Around(6, [&] {
        // Each jet falls from the upper bowl's rim to the lower water, so its last point must
        // share the height 0.48.
        p.Tube({{0.9f, 1.55f, 0}, {1.15f, 1.3f, 0}, {1.28f, 0.48f, 0}}, 0.025f, 3);
    });
    // Two crossed boxes come nearer to the round basin of 2.05 than one square: their corners lie
    // about 2.25 from the middle, those of a square of 3.8 about 2.69.
    p.Solid({3.8f, 1, 2.4f}).Solid({2.4f, 1, 3.8f}).Lamp({{0, 2.9f, 0}, {0.55f, 0.85f, 1}, 6, 0.7f});
}

void Statue(PropBuilder& p) {
    p.Paint(kStone, Finish::Stone).Block({}, {1.5f, 0.3f, 1.5f}).Block({0, 0.3f, 0}, {1.1f, 1.1f, 1.1f});
    // The figure starts at 1.4, the plinth's 0.3 and 1.1 together. Only the plinth is solid.
    p.Paint(0x68A898)
        .Lathe({0, 1.4f, 0}, {{0.42f, 0}, {0.24f, 1}, {0.34f, 1.45f}, {0.09f, 1.6f}}, 7)
        .Sphere({0, 3.15f, 0}, 0.2f);
    p.Capsule({0.32f, 2.8f, 0}, {0.55f, 3.45f, 0.2f}, 0.09f, 5)
        .Capsule({-0.33f, 2.8f, 0}, {-0.38f, 2.2f, 0.1f}, 0.09f, 5);
    p.Bulk({1.3f, 1.4f, 1.3f});
}

void Parasol(PropBuilder& p) {
    p.Paint(kWhite)
        .Cylinder({}, 0.03f, 2.5f, 5)
        .Cylinder({0, 0.74f, 0}, 0.6f, 0.04f, 12)
        .Cone({}, 0.3f, 0.05f, 0.1f, 8);
    // The upper cone begins at the height and radius where the lower one ends, 2.52 and 0.7, so
    // the canopy has no step.
    p.Main().Cone({0, 2.25f, 0}, 1.4f, 0.7f, 0.27f, 8).Paint(kWhite).Cone({0, 2.52f, 0}, 0.7f, 0, 0.2f, 8);
    // Solid up to the table top only, so the canopy blocks nobody. The surface is set off the
    // middle, where the pole stands.
    p.Solid({1.1f, 0.78f, 1.1f}).Surface({0, 0.78f, 0.32f});
}

void MarketStall(PropBuilder& p) {
    p.Paint(kOak, Finish::Planks).Block({}, {2.4f, 0.85f, 1}).Paint(kWalnut).Corners([&] {
        p.Block({1.2f, 0, 0.5f}, {0.07f, 2.3f, 0.07f});
    });
    int stripe = 0;
    // Strips alternate, beginning with the main colour. `Color::Hex` gives both branches the same
    // type.
    for (const float x : Spread(2.8f, 0.4f))
        p.Paint(stripe++ % 2 ? Color::Hex(kWhite) : p.color)
            .Profile({x, 2.25f, 0}, {{-0.8f, -0.1f}, {-0.8f, 0.05f}, {0, 0.45f}, {0.8f, 0.05f}, {0.8f, -0.1f}}, 0.4f);
    // The heaps sink below the counter at 0.85 and end at 0.5 across, which keeps the surface at
    // 0.85 free.
    for (const float x : {-0.85f, -0.3f, 0.25f}) p.AnyColor().Lump({x, 0.92f, 0}, {0.25f, 0.14f, 0.38f}, 6);
    p.Glow(kBulb).Sphere({0, 2.05f, 0.3f}, 0.08f, 5);
    p.Bulk({2.4f, 0.85f, 1})
        .Surface({0.85f, 0.85f, 0.15f})
        .Lamp({.position{0, 1.9f, 0.5f}, .range = 4.5f, .halo = 0.4f});
}

void DrawHut(PropBuilder& p, Vec3 size) {
    // For a shed of 2.6 by 3 by 3 this gives a half width of 1.3, eaves at 2.1 and an overhang of
    // 0.26.
    const float x = size.x / 2, eaves = size.y * 0.7f, over = size.x * 0.1f;
    p.Main(1, Finish::Siding).Extrude({}, {{-x, 0}, {x, 0}, {x, eaves}, {0, size.y}, {-x, eaves}}, size.z);
    p.Paint(0x566078).Mirrored([&] {
        // One half of the roof, mirrored for the other. It drops below the eaves as it passes the
        // wall: for the shed it ends at 1.56, 1.98.
        p.Beam({0, size.y + 0.03f, 0}, {x + over, eaves - over * 0.45f, 0}, {size.z + 2 * over, 0.08f});
    });
    // The block stops at the eaves, as a box up to the ridge would fill the air beside the gable.
    p.Bulk({size.x, eaves, size.z});
}

void Shed(PropBuilder& p) {
    DrawHut(p, {2.6f, 3, 3});
    p.Paint(kWhite).Block({0, 0, 1.5f}, {1.16f, 1.98f, 0.06f});
    // The door is 0.02 further out than the white frame and 0.08 narrower on each side, so the
    // frame shows around it.
    p.Main(0.7f).Block({0, 0, 1.52f}, {1, 1.9f, 0.06f});
    // One box through the whole shed makes the windows of both side walls, since it is wider than
    // the 2.6 between them. The pane is wider again by 0.02, so it shows in front of its frame.
    p.Paint(kWhite).Box({0, 1.4f, 0}, {2.66f, 0.76f, 0.96f}).Glow(kDarkGlass).Box({0, 1.4f, 0}, {2.68f, 0.6f, 0.8f});
}

void Kennel(PropBuilder& p) {
    DrawHut(p, {1, 1.15f, 1.2f});
    p.Paint(kBlack).Extrude({0, 0, 0.6f}, {{-0.24f, 0}, {0.24f, 0}, {0.24f, 0.45f}, {0, 0.64f}, {-0.24f, 0.45f}},
                            0.03f);
    p.Paint(kSteel).Cone({0.4f, 0, 0.85f}, 0.16f, 0.13f, 0.08f, 8);
}

void Swing(PropBuilder& p) {
    p.Corners([&] {
         // The top has no depth, so the front and back legs of a side meet at the crossbar.
         p.Rod({1.2f, 0, 0.8f}, {1.1f, 2.3f, 0}, 0.045f, 5);
     }).Rod({-1.15f, 2.3f, 0}, {1.15f, 2.3f, 0}, 0.05f, 5);
    p.Paint(kSteel)
        .Mirrored([&] {
            p.Rod({0.25f, 0.55f, 0}, {0.25f, 2.3f, 0}, 0.012f, 3);
        })
        .Paint(kYellow)
        .Box({0, 0.55f, 0}, {0.6f, 0.05f, 0.24f});
    p.Solid({2.4f, 2.3f, 1.2f});
}

void Barbecue(PropBuilder& p) {
    p.Paint(kIron).Around(3, [&] { p.Rod({0, 0, 0.32f}, {0, 0.7f, 0.15f}, 0.02f, 4); });
    p.Main()
        .Lathe({0, 0.6f, 0}, {{0.12f, 0}, {0.3f, 0.1f}, {0.36f, 0.3f}})
        .Glow(0xFF7830)
        .Disc({0, 0.905f, 0}, 0.31f, 10);
    for (const float x : Spread(0.5f, 0.1f)) p.Paint(kBlack).Box({x, 0.92f, 0}, {0.03f, 0.02f, 0.54f});
    p.Solid({0.66f, 0.92f, 0.66f});
}

} // namespace

PropRecipes StreetProps() {
    // As with the storage props, an entry without colours is one whose recipe never uses the main
    // colour. A recipe that starts to use it needs a list here, or it comes out white.
    return {{"street_lamp", StreetLamp},
            {"garden_lamp", GardenLamp},
            {"bench", Bench, {0xB8844C}},
            {"bin", Bin, {0x3F7E62}},
            {"dumpster", Dumpster, {0x3F8468, 0x4470A8}},
            {"hydrant", Hydrant, {kRed}},
            {"bollard", Bollard},
            {"bus_stop", BusStop, {0x3470A8}},
            {"mailbox", Mailbox, {kRed, kBlue}},
            {"phone_box", PhoneBox, {0xC83C38}},
            {"traffic_light", TrafficLight},
            {"road_sign", RoadSign},
            {"fountain", Fountain},
            {"statue", Statue},
            {"parasol", Parasol, {kRed, 0x3F9E8C}},
            {"market_stall", MarketStall, {kRed, 0x3F9E6C, kBlue}},
            {"shed", Shed, {0x7CA890, 0xB88858}},
            {"kennel", Kennel, {0xC45848}},
            {"swing", Swing, {kRed}},
            {"barbecue", Barbecue, {kRed}}};
}

} // namespace magpie::world
