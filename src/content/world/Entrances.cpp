/*
 * Dresses the outer doors of a building with a canopy, an awning or a lantern, and the main one
 * with a sign. BuildEntrances picks the doors, and BuildEntrance settles the kind from the style
 * and the room on the facade. It then adds the mesh, the lamps and, for a canopy, the ground it
 * takes and its posts. Drawing and solids work from the same Canopy in the same space, so the
 * posts one sees are the posts one bumps into.
 */
#include "content/world/Layout.h"
#include "content/world/Site.h"

#include <algorithm>
#include <utility>

namespace magpie::world {
namespace {

// In an entrance's space the origin is the middle of the threshold, on the outer face of the wall.

/// The roof that stands out over a door.
struct Canopy {
    float half, depth, height;
    float postRadius; ///< 0 when it hangs from the wall.
    int posts;        ///< On either side.

    // Counted inwards from the outer corner, on the +X side; users mirror it. A portico over a
    // door 1.6 wide has half = 3.5 and posts at 3.2 and 1.7, so the inner one stands 0.9 clear of
    // the opening.
    Vec2 Post(int index) const { return {half - 0.3f - 1.5f * float(index), depth - 0.3f}; }
};

Canopy CanopyOf(Entrance entrance, const Building& building, const Doorway& door) {
    const float half = door.width / 2;
    if (entrance == Entrance::Portico) return {half + 2.7f, 2.4f, building.height - 0.3f, 0.26f, 2};
    if (entrance == Entrance::Porch) return {half + 1, 1.8f, door.height + 0.25f, 0.1f, 1};
    // The hood. Lamps and awnings get this too, but make no use of it.
    return {half + 0.5f, 0.8f, door.height + 0.25f, 0, 0};
}

void DrawSignBoard(MeshBuilder& b, const Building& building, Vec3 center, Vec2 size) {
    if (building.sign.empty()) return;
    // A short name gets a short board. Four letters at a height of 0.6 allow 0.6 * 0.55 * 6 =
    // 1.98, however much room there is.
    size.x = std::min(size.x, size.y * 0.55f * float(building.sign.size() + 2));
    b.Paint(building.style->trim).Box(center, {size + 0.12f, 0.1f});
    // Thicker than the trim, so the face stands out 0.03 and the trim shows as a rim around it.
    b.Paint(building.accent.Shaded(0.32f)).Box(center, {size, 0.16f});
    b.Glow(0xFFEBB4).Lettering(center + kForward * 0.1f, building.sign, size.y * 0.5f, size.x - 0.5f);
}

void DrawCanopy(MeshBuilder& b, const Building& building, const Canopy& canopy) {
    // The gable is half as high as its half width, up to 1.3: a hood of half 1.3 rises 0.65, a
    // portico of half 3.5 stops at 1.3.
    const float x = canopy.half, y = canopy.height, z = canopy.depth, rise = std::min(x * 0.5f, 1.3f);
    const float beam = canopy.posts > 1 ? 0.8f : 0.14f;
    b.Paint(building.style->trim).Block({0, y, z / 2}, {2 * x, beam, z});
    b.Extrude({0, y + beam, z / 2 - 0.05f}, {{-x, 0}, {x, 0}, {0, rise}}, z - 0.1f);
    b.Mirrored([&] {
        b.Paint(building.roofColor, Finish::RoofTiles);
        // One slope of the roof, from the ridge to 0.2 past the edge. The mirroring adds the
        // other.
        b.Extrude({0, y + beam, z / 2 + 0.06f}, {{0, rise + 0.14f}, {x + 0.2f, 0.04f}, {x + 0.2f, -0.08f}, {0, rise}},
                  z + 0.12f);
        b.Paint(building.style->trim);
        if (canopy.posts == 0) b.Beam({x - 0.15f, y - 0.6f, 0}, {x - 0.15f, y, z - 0.15f}, {0.09f, 0.09f});
        for (int i = 0; i < canopy.posts; ++i) {
            const float r = canopy.postRadius;
            b.Lathe(Raised(canopy.Post(i)),
                    {{r * 1.5f, 0}, {r * 1.5f, 0.25f}, {r, 0.32f}, {r * 0.85f, y - 0.25f}, {r * 1.5f, y}}, 8);
        }
    });
    if (canopy.posts > 0) b.Paint(0xD8D2C6, Finish::Paving).Block({0, 0, z / 2}, {2 * x, 0.04f, z});
}

void DrawAwning(MeshBuilder& b, const Building& building, Vec2 span) {
    const std::vector<float> stripes = Spread(span.y - span.x, 0.55f);
    // The width comes from the number of stripes, so together they fill the span exactly.
    const float width = (span.y - span.x) / float(stripes.size());
    for (std::size_t i = 0; i < stripes.size(); ++i) {
        b.Glow(i % 2 ? Color::Hex(0xF6F0E2) : building.accent, 0.25f);
        // The outline has the distance from the wall first and the height second: the cloth falls
        // from 3.25 at the wall to 2.8 at 1.1 out, with a short flap below.
        b.Profile({(span.x + span.y) / 2 + stripes[i], 2.75f, 0},
                  {{0, 0.5f}, {1.1f, 0.05f}, {1.1f, -0.16f}, {0, 0.42f}}, width);
    }
}

void DrawLantern(MeshBuilder& b, Vec3 at) {
    b.Paint(0x2C303C)
        .Box(at + Vec3{0, 0.2f, -0.1f}, {0.05f, 0.05f, 0.24f})
        .Cone(at + kUp * 0.12f, 0.18f, 0.02f, 0.14f, 4);
    b.Glow(0xFFE2A0).Cone(at - kUp * 0.14f, 0.08f, 0.13f, 0.26f, 4);
}

void BuildEntrance(Site& site, const Layout& layout, const Doorway& door, bool main) {
    const Building& building = layout.building;
    // Some facade must hold the door, as the result is used at once. BuildEntrances therefore
    // passes outside doors only.
    const Edge facade =
        *std::ranges::find_if(layout.facades, [&](const Edge& e) { return e.Holds(Xz(door.position)); });
    const Edge space{Xz(door.position) + facade.normal * kHalfWall, facade.normal};
    // The usable ends of the facade as seen from the door, 0.4 in from its corners. On a facade 10
    // long with the door 2 to the right of its middle this is -6.6 to 2.6.
    const Vec2 span = Vec2{-1, 1} * (facade.length / 2 - 0.4f) - facade.Along(space.center);
    Entrance entrance = main && door.width < 4 ? building.style->entrance : Entrance::Lamp;
    // A portico needs 2 beyond the door's edge on both sides. With the span above and a door 1.6
    // wide, 2.6 is less than 2.8, so it becomes a hood.
    if (entrance == Entrance::Portico && std::min(-span.x, span.y) < door.width / 2 + 2) entrance = Entrance::Hood;
    const Canopy canopy = CanopyOf(entrance, building, door);
    const bool roofed = entrance != Entrance::Lamp && entrance != Entrance::Awning;
    // On the side with more wall, 0.36 past the edge of the door.
    const Vec3 lantern{(span.y > -span.x ? 1 : -1) * (door.width / 2 + 0.36f), 2.15f, 0.22f};

    // The capture copies the building as well, although it is named through a reference, so the
    // mesh does not depend on the caller's. Inside, `door` is only the height.
    site.AddMesh("Entrance", [=, door = door.height](MeshBuilder& b) {
        const auto placed = b.At(space.Space());
        if (roofed) DrawCanopy(b, building, canopy);
        if (entrance == Entrance::Awning)
            DrawAwning(b, building, span);
        else
            DrawLantern(b, lantern);
        if (!main) return;
        if (entrance == Entrance::Portico)
            DrawSignBoard(b, building, {0, canopy.height + 0.4f, canopy.depth}, {2 * canopy.half - 0.4f, 0.66f});
        else if (entrance == Entrance::Awning)
            DrawSignBoard(b, building, {(span.x + span.y) / 2, 3.72f, 0.12f}, {span.y - span.x, 0.8f});
        else
            DrawSignBoard(b, building, {0, door + 0.55f, roofed ? canopy.depth + 0.15f : 0.08f},
                          {2 * std::min(-span.x, span.y), 0.6f});
    });
    if (entrance == Entrance::Awning) {
        for (const float x : Spread(span.y - span.x, 6))
            AddLamp(
                site.root,
                {.position = Raised(space.At((span.x + span.y) / 2 + x, 1.5f), 2.3f), .range = 6, .intensity = 0.7f});
    } else {
        AddLamp(
            site.root,
            {.position = Raised(space.At(lantern.x, 0.45f), lantern.y), .range = 7, .intensity = 0.9f, .halo = 0.55f});
    }
    // Lamps and awnings stand on nothing, so they take no ground and have no posts.
    if (!roofed) return;
    site.Take(Spanning(space.At(-canopy.half), space.At(canopy.half, canopy.depth)));
    for (int i = 0; i < canopy.posts; ++i)
        for (const float side : {-1.f, 1.f})
            site.AddSolid(space, Bounds::Around(Raised(canopy.Post(i) * Vec2{side, 1}, canopy.height / 2),
                                                Raised(Vec2{2 * canopy.postRadius}, canopy.height)));
}

} // namespace

void BuildEntrances(Site& site, const Layout& layout) {
    bool main = true;
    // The flag is spent only on a door that passes the test, so the first outside door is the main
    // one even if inner doors come before it.
    for (const Doorway& door : layout.building.doorways)
        if (layout.IsOutside(door)) BuildEntrance(site, layout, door, std::exchange(main, false));
}

} // namespace magpie::world
