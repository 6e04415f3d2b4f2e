/*
 * Draws the shapes that props share into the inherited mesh, and collects solids, surfaces and
 * lamps beside it in `prop_`. A recipe chains these calls, and their order matters, because a
 * shape takes the paint in force when it is drawn. `Finished` comes last: it builds the mesh,
 * measures it and gives the whole record away.
 */
#include "content/world/props/PropBuilder.h"

#include "content/world/Plane.h"

namespace magpie::world {

PropBuilder& PropBuilder::Main(float shade, Finish finish) {
    Paint(color.Shaded(shade), finish);
    return *this;
}

PropBuilder& PropBuilder::AnyColor() {
    static constexpr std::uint32_t kColors[] = {0xC8504A, 0x4A7CB8, 0xE2B450, 0x58A070, 0xEAE0C8, 0x8C62A4, 0xDC8448};
    Paint(rng.Pick(kColors));
    return *this;
}

PropBuilder& PropBuilder::Solid(Vec3 size, Vec3 base) {
    prop_.solids.push_back(Bounds::Around(base + kUp * (size.y / 2), size));
    return *this;
}

PropBuilder& PropBuilder::Bulk(Vec3 size, Vec3 base) {
    // The light blocker shares the solid's base but ends 0.06 short of its top and sides. A height
    // of 1 gives a centre at 0.47 and a height of 0.94, so it spans 0 to 0.94.
    Occlude(base + kUp * (size.y / 2 - 0.03f), size - Vec3{0.12f, 0.06f, 0.12f});
    return Solid(size, base);
}

PropBuilder& PropBuilder::Surface(Vec3 point) {
    prop_.surfaces.push_back(point);
    return *this;
}

PropBuilder& PropBuilder::Lamp(const LampPlan& lamp) {
    prop_.lamps.push_back(lamp);
    return *this;
}

PropBuilder& PropBuilder::Lump(Vec3 center, Vec3 radii, int sides) {
    std::vector<Ring> rings;
    const float twist = rng.Range(0.f, 360.f);
    for (const Vec2 band : {Vec2{0.45f, -0.9f}, {0.95f, -0.35f}, {0.92f, 0.35f}, {0.48f, 0.88f}}) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            // `rings.size()` already counts this ring, so each band is turned 0.3 of a side
            // further than the one below, about 15 degrees with 7 sides.
            const Quat turn = Euler(0, twist + 360 * (float(i) + 0.3f * float(rings.size())) / float(sides), 0);
            ring.push_back(center + (turn * Vec3{band, 0} + rng.InsideUnitSphere() * 0.13f) * radii);
        }
    }
    // The tip is a ring of equal points, as many as the other rings have.
    rings.emplace_back(sides, center + kUp * radii.y);
    Loft(rings);
    return *this;
}

PropBuilder& PropBuilder::Table(Vec3 size, float leg) {
    Block({0, size.y - 0.06f, 0}, {size.x, 0.06f, size.z}, 0.015f);
    Block({0, size.y - 0.15f, 0}, {size.x - 0.14f, 0.09f, size.z - 0.14f});
    Corners([&] { Taper({size.x / 2 - 0.1f, 0, size.z / 2 - 0.1f}, Vec2{leg * 0.7f}, Vec2{leg}, size.y - 0.06f); });
    return Solid(size);
}

PropBuilder& PropBuilder::Cabinet(Vec3 size, IVec2 fronts, std::uint32_t handles) {
    Main(0.78f).Block({}, size - Vec3{0.04f, 0.04f, 0.04f});
    Main().Block({0, size.y - 0.05f, 0}, {size.x, 0.05f, size.z});
    const Vec2 area{size.x - 0.08f, size.y - 0.16f}, each = area / Vec2{fronts};
    for (const float x : Spread(area.x, each.x)) {
        for (const float y : Spread(area.y, each.y)) {
            const Vec3 middle{x, y + size.y / 2 + 0.01f, size.z / 2 - 0.01f};
            Main().Panel(middle, each - 0.04f);
            const bool door = each.y > each.x;
            // A door's handle sits on the edge nearer the cabinet's middle, a drawer's in the
            // centre.
            const Vec3 aside{door ? std::copysign(each.x / 2 - 0.08f, -x) : 0, 0, 0.01f};
            Paint(handles).Panel(middle + aside, door ? Vec2{0.03f, 0.16f} : Vec2{0.14f, 0.03f});
        }
    }
    return Bulk(size);
}

Prop PropBuilder::Finished(std::string name) {
    prop_.name = std::move(name);
    prop_.mesh = Build();
    prop_.bounds = prop_.mesh->LocalBounds();
    // A member is not moved by a plain return. `prop_` is spent afterwards, so this is called
    // once.
    return std::move(prop_);
}

} // namespace magpie::world
