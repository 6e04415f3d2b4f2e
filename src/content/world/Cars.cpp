/*
 * Draws every kind of car from one table of proportions, either in parts for driving or in one
 * piece as a parked prop. A kind is an index into that table, and the body, cabin, extras, door
 * and wheels are all placed from the same Shape, so a changed number moves the parts together.
 * Driven and parked cars share DrawBody and DrawDoor; they differ in their lamps and in how doors
 * and wheels are attached. Meshes of a driven car are deferred and read the table when they are
 * drawn.
 */
#include "content/world/Cars.h"

#include "content/world/Lookup.h"
#include "content/world/props/PropBuilder.h"
#include "content/world/props/Wheels.h"

namespace magpie::world {
namespace {

using namespace paint;

/// A car's proportions. Lengthwise positions are Z, from its middle.
struct Shape {
    // Also the name by which ReadCarKind finds the kind, and the name of the parked prop.
    std::string_view name;
    Vec3 size;
    float waist; ///< The height at which the windows begin.
    Vec2 cabin;  ///< Its back and front at the waist,
    Vec2 roof;   ///< and at the top.
    float wheelRadius;
    // Must not be empty: the first is the colour of a driven car for which none was asked. Parked
    // props get the whole list.
    std::vector<std::uint32_t> colors;

    float Half() const { return size.x / 2; }
    float Nose() const { return size.z / 2; }
    // Leaves 0.48 of bodywork between the wheel and the nose. A sedan's axles are at 2.2 - 0.35 -
    // 0.48 = 1.37 before and behind the middle.
    float Axle() const { return Nose() - wheelRadius - 0.48f; }
    float Sill() const { return wheelRadius * 0.75f; }
    Vec3 Hub(float side, float end) const { return {side * (Half() - 0.1f), wheelRadius, end * Axle()}; }
    // On the left side, at ground level, since DrawDoor adds the heights itself. The door starts
    // just behind the windscreen's foot or behind the front wheel, whichever is further back: 0.85
    // for a sedan, held by the cabin, but 1.11 for a van, held by the wheel.
    Vec3 Hinge() const { return {-Half(), 0, std::min(cabin.y - 0.15f, Axle() - wheelRadius - 0.1f)}; }
    Vec3 Headlight() const { return {Half() - 0.34f, waist - 0.28f, Nose()}; }
};

// The rows must stand in the order of CarKind, because a kind is cast to an index here and an
// index back to a kind. The table is built once and never changes, so references to its rows stay
// good for the deferred meshes.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes{
        {"sedan",
         {1.85f, 1.5f, 4.4f},
         0.95f,
         {-1.45f, 1},
         {-0.95f, 0.35f},
         0.35f,
         {0x4478C0, 0xC44840, 0xD8DCE4, 0x3E8C74}},
        {"hatchback",
         {1.75f, 1.55f, 3.7f},
         0.95f,
         {-1.72f, 0.85f},
         {-1.35f, 0.25f},
         0.33f,
         {0x58B4A8, 0xF0B840, 0xDC6C48, 0x9C78C4}},
        {"sports", {1.9f, 1.24f, 4.3f}, 0.8f, {-1.5f, 0.75f}, {-0.7f, 0}, 0.34f, {0xE0382E, 0xF8C428, 0xF07C28}},
        {"suv", {2, 1.9f, 4.6f}, 1.2f, {-2.15f, 1}, {-1.95f, 0.5f}, 0.43f, {0x4C5670, 0x6C8454, 0xE4E0D4}},
        {"pickup", {2, 1.85f, 4.9f}, 1.15f, {-0.5f, 1.2f}, {-0.4f, 0.7f}, 0.42f, {0xB8543C, 0x5488A8}},
        {"taxi", {1.85f, 1.5f, 4.4f}, 0.95f, {-1.45f, 1}, {-0.95f, 0.35f}, 0.35f, {0xF8C430}},
        {"police", {1.9f, 1.5f, 4.5f}, 0.95f, {-1.45f, 1}, {-0.95f, 0.35f}, 0.36f, {0x2C3450}},
        {"van", {2, 2.15f, 4.9f}, 1.25f, {0.3f, 1.8f}, {0.3f, 1.25f}, 0.38f, {0xE8E8E4, 0x48526C, 0x4C8CB8}},
        {"truck", {2.3f, 2.45f, 6.8f}, 1.5f, {1.55f, 3.2f}, {1.55f, 2.9f}, 0.48f, {0xC44840, 0x3C74B8}}};
    return shapes;
}

constexpr float kDoorLength = 1;

void DrawLowerBody(MeshBuilder& b, const Shape& s, Color color) {
    const float nose = s.Nose(), sill = s.Sill(), arch = s.wheelRadius * 1.16f;
    // The side view, with Z first and height second. It runs from the nose over the bonnet to the
    // tail, and the loop below brings it back along the sill. The minimum keeps the windscreen's
    // foot behind the bonnet's edge on a truck, whose cabin reaches almost to the nose: 3.0 in
    // place of 3.2.
    MeshBuilder::Outline side{{nose, sill},
                              {nose, s.waist - 0.16f},
                              {nose - 0.18f, s.waist - 0.08f},
                              {std::min(s.cabin.y, nose - 0.4f), s.waist},
                              {0.15f - nose, s.waist},
                              {-nose, s.waist - 0.12f},
                              {-nose, sill}};
    // The rear arch comes first and each arch runs from back to front, so that the outline goes on
    // from the tail without crossing itself. Arch tops stay 0.14 below the waist: a sports car's
    // would reach 0.71 and is cut to 0.66.
    for (const float axle : {-s.Axle(), s.Axle()})
        for (const Vec2 p : {Vec2{-1, 0}, {-0.85f, 0.62f}, {-0.35f, 0.95f}, {0.35f, 0.95f}, {0.85f, 0.62f}, {1, 0}})
            side.push_back(
                {axle + p.x * arch, p.y == 0 ? sill : std::min(s.wheelRadius + p.y * arch, s.waist - 0.14f)});
    b.Paint(color).Profile({}, side, s.size.x, 0.05f);
    // A dark core, 0.25 in from either side, shows through the wheel arches, which are cut across
    // the whole width.
    b.Paint(kBlack).Block({0, sill - 0.04f, 0}, {s.size.x - 0.5f, s.waist - sill - 0.12f, s.size.z - 0.5f});
    b.Panel({0, s.Headlight().y, nose + 0.01f}, {s.size.x - 1.2f, 0.16f});
    b.MirroredZ([&] {
        b.Paint(kDarkSteel).Block({0, sill, nose - 0.05f}, {s.size.x - 0.02f, 0.15f, 0.24f});
        b.Paint(kCream).Panel({0, sill + 0.075f, nose + 0.08f}, {0.42f, 0.11f});
    });
}

void DrawCabin(MeshBuilder& b, const Shape& s, Color color) {
    const float low = s.Half() - 0.08f, high = s.Half() - 0.22f, top = s.size.y - 0.06f;
    // Both rings list their corners in the same order, so the loft joins each corner at the waist
    // to the one above it.
    const auto level = [](float half, float y, Vec2 span) {
        return MeshBuilder::Ring{{half, y, span.y}, {half, y, span.x}, {-half, y, span.x}, {-half, y, span.y}};
    };
    b.Glow(kDarkGlass, 0.35f).Loft({level(low, s.waist, s.cabin), level(high, top, s.roof)});
    b.Paint(color).Span({-high - 0.04f, top - 0.02f, s.roof.x - 0.06f}, {high + 0.04f, s.size.y, s.roof.y + 0.06f},
                        0.03f);
    // Pillars follow the slanted glass by taking the same share of the waist and of the roof. The
    // middle one is left out of cabins up to 2 long: a sedan's 2.45 has it, a pickup's 1.7 does
    // not.
    b.Mirrored([&] {
        for (const float share : {0.f, 0.45f, 1.f})
            if (share != 0.45f || s.cabin.y - s.cabin.x > 2)
                b.Rod({low - 0.02f, s.waist - 0.02f, Lerp(s.cabin.x, s.cabin.y, share)},
                      {high - 0.02f, top, Lerp(s.roof.x, s.roof.y, share)}, 0.06f, 4);
        b.Box({s.Half() + 0.05f, s.waist + 0.08f, s.cabin.y - 0.25f}, {0.18f, 0.12f, 0.07f});
    });
}

void DrawExtras(MeshBuilder& b, CarKind kind, const Shape& s, Color color) {
    const float tail = -s.Nose(), half = s.Half();
    switch (kind) {
    case CarKind::Sports:
        b.Paint(kBlack).Box({0, s.waist + 0.2f, tail + 0.2f}, {1.7f, 0.04f, 0.3f});
        b.Mirrored([&] { b.Block({0.55f, s.waist, tail + 0.25f}, {0.05f, 0.2f, 0.14f}); });
        break;
    case CarKind::Suv:
        b.Paint(kSteel).Mirrored([&] { b.Block({0.6f, s.size.y, -0.7f}, {0.06f, 0.08f, 2}); });
        b.Paint(kBlack).Rod({0, 0.95f, tail}, {0, 0.95f, tail - 0.2f}, 0.36f, 10);
        break;
    case CarKind::Pickup:
        b.Paint(kIron).Tile({0, s.waist + 0.01f, (tail + s.cabin.x) / 2}, {s.size.x - 0.3f, s.cabin.x - tail - 0.3f});
        b.Paint(color).Mirrored([&] {
            b.Span({half - 0.15f, s.waist, tail + 0.1f}, {half - 0.05f, s.waist + 0.22f, s.cabin.x});
        });
        b.Block({0, s.waist, tail + 0.16f}, {s.size.x - 0.2f, 0.21f, 0.1f});
        break;
    case CarKind::Taxi:
        // The black paint at the end of the chain is for the lettering, which lies 0.01 in front
        // of the lit box.
        b.Glow(kBulb).Block({0, s.size.y, -0.2f}, {0.6f, 0.2f, 0.2f}).Paint(kBlack);
        b.Lettering({0, s.size.y + 0.1f, -0.09f}, "TAXI", 0.11f);
        break;
    case CarKind::Police:
        b.Glow(0xFF4040).Block({-0.3f, s.size.y, -0.2f}, {0.55f, 0.14f, 0.26f}, 0.03f);
        b.Glow(0x4080FF).Block({0.3f, s.size.y, -0.2f}, {0.55f, 0.14f, 0.26f}, 0.03f);
        // Turned half round rather than mirrored, so that the word reads the right way on both
        // sides.
        b.Around(2, [&] {
            const auto side = b.At({half + 0.025f, 0.62f, 0}, {0, 90, 0});
            b.Paint(kWhite).Panel({}, {1.7f, 0.42f}).Paint(kBlack).Lettering({0, 0, 0.01f}, "POLICE", 0.2f);
        });
        break;
    case CarKind::Van:
    case CarKind::Truck: {
        const bool truck = kind == CarKind::Truck;
        // The upper front right corner of the cargo box. A truck's box is wider and taller than
        // its cab and ends 0.1 behind it, while a van's runs 0.1 into the cabin.
        const Vec3 top{truck ? half + 0.05f : half, truck ? 3.2f : s.size.y + 0.02f,
                       s.cabin.x + (truck ? -0.1f : 0.1f)};
        b.Paint(truck ? Color::Hex(kWhite) : color).Span({-top.x, s.waist - 0.1f, tail}, top, 0.06f);
        b.Paint(truck ? color : color.Shaded(0.6f))
            .Span({-top.x - 0.01f, s.waist + 0.25f, tail + 0.2f}, {top.x + 0.01f, s.waist + 0.5f, top.z - 0.2f});
        b.Paint(kIron).Span({-0.015f, s.waist, tail - 0.01f}, {0.015f, top.y - 0.1f, tail});
        break;
    }
    default: break;
    }
}

void DrawBody(MeshBuilder& b, CarKind kind, Color color, bool lit) {
    const Shape& s = Shapes()[int(kind)];
    DrawLowerBody(b, s, color);
    DrawCabin(b, s, kind == CarKind::Police ? Color::Hex(kWhite) : color);
    DrawExtras(b, kind, s, color);
    b.Mirrored([&] {
        b.Glow(0xFFF4D0, lit ? 1 : 0.25f).Box(s.Headlight(), {0.36f, 0.16f, 0.05f});
        b.Glow(0xF03830, lit ? 1 : 0.3f).Box(s.Headlight() * Vec3{1, 1, -1}, {0.36f, 0.14f, 0.05f});
    });
}

/// About the hinge.
void DrawDoor(MeshBuilder& b, const Shape& s, Color color) {
    // Reaches back from the hinge, towards -Z, and stands 0.018 out from the body, so it covers
    // the dark patch that MakeCar puts behind it.
    b.Paint(color.Shaded(0.93f)).Span({-0.018f, s.Sill() + 0.08f, -kDoorLength}, {0.02f, s.waist - 0.06f, 0});
    b.Paint(kSteel).Box({-0.02f, s.waist - 0.14f, 0.16f - kDoorLength}, {0.03f, 0.035f, 0.16f});
}

// The kind is a template argument so that each instance is a plain function of the builder alone,
// as a recipe holds it.
template <CarKind kind>
void Parked(PropBuilder& p) {
    const Shape& s = Shapes()[int(kind)];
    DrawParkedCar(p, kind, p.color);
    p.Solid({s.size.x, s.waist, s.size.z});
    // The cabin is a second solid, so the space over the bonnet and the boot stays free. A sedan's
    // is 2.45 long, with its middle at -0.225.
    p.Solid({s.size.x - 0.2f, s.size.y, s.cabin.y - s.cabin.x}, {0, 0, (s.cabin.x + s.cabin.y) / 2});
    // The cargo box makes these tall from the tail to 0.8 short of the nose: a van from -2.45 to
    // 1.65.
    if (kind == CarKind::Van || kind == CarKind::Truck) p.Solid({s.size.x, s.size.y, s.size.z - 0.8f}, {0, 0, -0.4f});
    p.Occlude({0, (s.Sill() + s.waist) / 2, 0}, {s.size.x - 0.5f, s.waist - s.Sill() - 0.3f, s.size.z - 0.5f});
}

template <CarKind... kind>
PropRecipes ParkedRecipes() {
    return {{Shapes()[int(kind)].name, Parked<kind>, Shapes()[int(kind)].colors}...};
}

} // namespace

CarKind ReadCarKind(const Json& name) {
    // The row's address less the start of the table is its index, and so its kind: "suv" is row 3.
    // This needs Lookup to return the row itself, not a copy.
    return CarKind(&Lookup(Shapes(), &Shape::name, name, "car") - Shapes().data());
}

CarModel MakeCar(CarKind kind, std::optional<Color> wanted) {
    const Shape& s = Shapes()[int(kind)];
    const Color color = wanted.value_or(Color::Hex(s.colors[0]));
    return {.body = MeshBuilder::Deferred([&s, kind, color](MeshBuilder& b) {
                DrawBody(b, kind, color, true);
                // The dark doorway seen when the door swings open. It is 0.02 smaller than the
                // door on every edge and lies 0.013 behind its outer face, so a shut door hides
                // it.
                b.Paint(kBlack).Span(s.Hinge() + Vec3{-0.005f, s.Sill() + 0.1f, 0.02f - kDoorLength},
                                     s.Hinge() + Vec3{0.02f, s.waist - 0.08f, -0.02f});
            }),
            .wheel = MeshBuilder::Deferred([&s](MeshBuilder& b) { DrawWheel(b, {}, s.wheelRadius, 0.26f); }),
            .door = MeshBuilder::Deferred([&s, color](MeshBuilder& b) { DrawDoor(b, s, color); }),
            .size = s.size,
            .wheelRadius = s.wheelRadius,
            .hubs = {s.Hub(-1, 1), s.Hub(1, 1), s.Hub(-1, -1), s.Hub(1, -1)},
            .doorHinge = s.Hinge(),
            .seat = {-s.Half() * 0.42f, s.waist - 0.5f, s.roof.y - 0.45f},
            .headlight = s.Headlight()};
}

void DrawParkedCar(MeshBuilder& b, CarKind kind, Color color) {
    const Shape& s = Shapes()[int(kind)];
    DrawBody(b, kind, color, false);
    b.Corners([&] { DrawWheel(b, s.Hub(1, 1), s.wheelRadius, 0.26f); });
    // Doors on both sides, fixed in place, as this car is a single mesh.
    b.Mirrored([&] {
        const auto hinged = b.At(s.Hinge());
        DrawDoor(b, s, color);
    });
}

PropRecipes CarProps() {
    using enum CarKind;
    return ParkedRecipes<Sedan, Hatchback, Sports, Suv, Pickup, Taxi, Police, Van, Truck>();
}

} // namespace magpie::world
