/*
 * Draws the ceilings of a building's rooms and then its roof, flat or pitched as the style says. A
 * pitched roof is made of wings: `Wings` picks large overlapping rectangles, and `DrawPitched`
 * gives each a space of its own in which `DrawGable` or `DrawHip` draws it. A flat roof gets a
 * parapet along the facades and a tiled surface with equipment on each large enough part of the
 * footprint.
 */
#include "content/art/MeshBuilder.h"
#include "content/world/Layout.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace magpie::world {
namespace {

// Measured from the wall line, as `half` is, so the roof shows less than this beyond the outer
// face of the wall.
constexpr float kOverhang = 0.6f;

/// Rectangles that cover the footprint and overlap as far as they can, so that their roofs meet in valleys.
std::vector<Rect> Wings(const Layout& layout) {
    std::vector<Rect> candidates, wings;
    for (const Rect& rect : layout.building.footprint) candidates.push_back(layout.floors.LargestAround(rect));
    // The largest go first, so that a smaller candidate lying inside one is dropped, as are
    // repeats. For an L of 10 by 6 with a 4 by 5 arm flush with its end, the candidates are 10 by
    // 6 and 4 by 11; neither encloses the other, so both stay and cross at the corner.
    std::ranges::stable_sort(candidates, std::greater{}, [](const Rect& r) { return r.width * r.height; });
    for (const Rect& candidate : candidates)
        if (std::ranges::none_of(wings, [&](const Rect& wing) { return Encloses(wing, candidate); }))
            wings.push_back(candidate);
    return wings;
}

// In a wing's space the ridge runs along Z, and `half` is the distance to the walls.

void DrawGable(MeshBuilder& b, const Building& building, Vec2 half, float rise) {
    const Style& style = *building.style;
    const float wall = half.x + kHalfWall, edge = half.x + kOverhang, end = half.y + kOverhang;
    // Carries the slope on past the wall, where its height is 0. With a wall at 4, an edge at 4.5
    // and a rise of 3, it ends at -0.375.
    const float drop = -rise * (edge - wall) / wall;
    b.Mirrored([&] {
        b.Paint(building.roofColor, style.roofCoat.finish);
        // The covering lies 0.04 above the top of the trim slab below, so the two surfaces never
        // share a plane.
        b.Face({{0, rise + 0.2f, end}, {edge, drop + 0.2f, end}, {edge, drop + 0.2f, -end}, {0, rise + 0.2f, -end}});
        b.Paint(style.trim)
            .Extrude({}, {{0, rise + 0.16f}, {edge, drop + 0.16f}, {edge, drop - 0.04f}, {0, rise - 0.04f}}, 2 * end);
    });
    b.Paint(building.roofColor.Shaded(0.75f)).Rod({0, rise + 0.18f, -end}, {0, rise + 0.18f, end}, 0.12f);
    b.MirroredZ([&] {
        const float z = half.y + kHalfWall;
        b.Paint(building.color, style.finish).Face({{-wall, 0, z}, {wall, 0, z}, {0, rise, z}});
        b.Paint(style.trim).Box({0, 0, z}, {2 * wall, 0.16f, 0.1f});
        // A low gable has no room for the round attic window. This leaves only the lambda, after
        // the wall and trim are drawn.
        if (rise < 2) return;
        const auto attic = b.At({0, rise * 0.4f, z}, {90, 0, 0});
        // The seed decides between the two glows, so a building keeps the same window each time it
        // is drawn.
        b.Cylinder({}, 0.46f, 0.06f).Glow(building.seed % 2 ? 0xFFC468 : 0x2C3E6C).Disc({0, 0.08f, 0}, 0.35f, 10);
    });
}

void DrawHip(MeshBuilder& b, const Building& building, Vec2 half, float rise) {
    const Vec2 size = 2.f * (half + kOverhang);
    b.Paint(building.style->trim).Taper({0, -0.3f, 0}, size - 0.8f, size - 0.1f, 0.3f);
    b.Paint(building.roofColor, building.style->roofCoat.finish);
    // The top is shorter than the base by the same amount both ways, which makes all four slopes
    // equally steep: 8 by 12 narrows to 0.1 by 4.1, or 3.95 on every side. This needs `half.x` to
    // be no greater than `half.y`.
    b.Taper({}, size, {0.1f, size.y - size.x + 0.1f}, rise);
}

void DrawChimney(MeshBuilder& b, Vec3 base, float height) {
    b.Paint(0xB06A56, Finish::Brick).Block(base, {0.9f, height, 0.9f});
    b.Paint(0xC9C2B6).Block(base + kUp * height, {1.1f, 0.14f, 1.1f});
    b.Paint(0xC47A4E).Cone(base + kUp * height, 0.2f, 0.15f, 0.6f, 6);
}

void DrawPitched(MeshBuilder& b, const Layout& layout) {
    const Building& building = layout.building;
    const bool tiled = building.style->roofCoat.finish == Finish::RoofTiles;
    float lift = 0;
    for (const Rect& wing : Wings(layout)) {
        const bool wide = wing.width > wing.height;
        // Puts the shorter side on X, so the ridge follows the longer one. A wing of 12 by 8 gives
        // halves of 4 and 6, a turn of 90 degrees and a rise of 2.88, or 1.2 for a warehouse.
        const Vec2 half = (wide ? Vec2{wing.height, wing.width} : wing.Size()) / 2.f;
        const float rise = std::min(half.x * (building.style->name == "warehouse" ? 0.3f : 0.72f), 4.4f);
        const auto placed = b.At(Raised(wing.Center(), layout.Eaves() + lift), {0, wide ? 90.f : 0.f, 0});
        (building.style->roof == RoofShape::Hip ? DrawHip : DrawGable)(b, building, half, rise);
        // Only the first and largest wing has no lift, so there is one chimney at most; it ends
        // 0.5 above the ridge, before its cap.
        if (tiled && lift == 0) DrawChimney(b, {half.x * 0.3f, 0, half.y * 0.55f}, rise + 0.5f);
        // Slopes of two wings may lie in one plane.
        lift -= 0.02f;
    }
}

void DrawFlat(MeshBuilder& b, const Layout& layout) {
    const Building& building = layout.building;
    const float top = layout.Eaves();
    for (const Edge& facade : layout.facades) {
        const auto placed = b.At(facade.Space());
        const auto course = [&](float out, float from, float to) {
            // Lengthens the course at each end by what the corner needs at this distance out, so
            // that neighbouring courses meet.
            const Vec2 reach = layout.CornerReach(facade, out);
            b.Span({-facade.length / 2 - reach.x, from, -kHalfWall}, {facade.length / 2 + reach.y - 0.01f, to, out});
        };
        b.Paint(building.style->trim);
        // The three courses stack without gaps: trim to 0.2, wall to 0.7 and trim again to 0.82.
        course(0.38f, top, top + 0.2f);
        course(0.26f, top + 0.7f, top + 0.82f);
        b.Paint(building.color, building.style->finish);
        course(kHalfWall, top + 0.2f, top + 0.7f);
    }
    Rng rng{building.seed};
    for (const Rect& rect : building.footprint) {
        b.Paint(building.roofColor, building.style->roofCoat.finish)
            .Tile(Raised(rect.Center(), top + 0.1f), rect.Size());
        // A unit may stand 1.5 off the centre and reach 1.25 further, 2.75 in all, which stays
        // within the 3 that half of the smallest allowed side gives.
        if (std::min(rect.width, rect.height) < 6) continue;
        const auto placed = b.At(Raised(rect.Center() + rng.InsideUnitCircle() * 1.5f, top));
        if (building.storeys > 3 && rng.Chance(0.5f))
            b.Paint(0x8A6A50).Lathe({}, {{0.7f, 0}, {0.7f, 1}, {1.1f, 1}, {1.1f, 2.8f}, {1.25f, 2.8f}, {0, 3.6f}}, 8);
        else
            b.Paint(0xA8B0BC).Block({}, {1.8f, 1.3f, 1.2f}).Paint(0x4A5060).Cylinder({0, 1.3f, 0}, 0.45f, 0.1f, 8);
    }
}

} // namespace

void DrawRoof(MeshBuilder& b, const Layout& layout) {
    for (const RoomPlan& room : layout.building.rooms) {
        // Turned over, so that the tile faces down into the room.
        const auto underside = b.At(Raised(room.area.Center(), layout.wallHeight), {180, 0, 0});
        b.Paint(Lerp(room.walls, Color::Hex(0xF0EAE0), 0.6f).Shaded(0.8f)).Tile({}, room.area.Size());
    }
    if (layout.building.style->roof == RoofShape::Flat)
        DrawFlat(b, layout);
    else
        DrawPitched(b, layout);
}

} // namespace magpie::world
