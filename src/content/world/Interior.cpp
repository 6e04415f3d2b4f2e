/*
 * Draws a building's inside from its `Layout`: a floor for each room, then the walls, one face at
 * a time. Each face is drawn in its wall's own space, with X along the wall, Y up and Z out of the
 * face, over the solid pieces that `Layout` cuts around the openings. Windows are painted on the
 * face, while doors, bars and shopfronts go right through, so one of the two sides has to take
 * charge of them.
 */
#include "content/art/MeshBuilder.h"
#include "content/world/Layout.h"
#include "engine/storage/Json.h"

namespace magpie::world {
namespace {

constexpr float kDado = 1;
constexpr std::uint32_t kMoonlitPane = 0x4668B4, kWallTop = 0x2C3248;

void DrawWindow(MeshBuilder& b, const Rect& window, const Building& building, const RoomKind& room) {
    const Rect frame = Grown(window, 0.08f);
    b.Paint(building.style->trim).Span({frame.Min(), kHalfWall}, {frame.Max(), kHalfWall + 0.04f});
    b.Box({window.Center().x, frame.y, kHalfWall + 0.05f}, {frame.width + 0.1f, 0.06f, 0.12f});
    const bool high = building.style->windows == WindowShape::High;
    DrawPanes(b.Glow(kMoonlitPane), window, high ? IVec2{5, 1} : IVec2{2, 2}, kHalfWall + 0.05f);
    // Curtains need wallpaper and a window that isn't high, so one in a kitchen, whose walls are
    // `Plain`, ends with its panes.
    if (high || room.walls.finish != Finish::Wallpaper) return;

    const auto placed = b.At({window.Center().x, frame.Max().y + 0.08f, kHalfWall + 0.1f});
    // The rod lies 0.08 above the frame, so a drop of the frame's height plus 0.2 ends the curtain
    // 0.12 below the frame.
    const float x = frame.width / 2, drop = frame.height + 0.2f;
    b.Paint(0x6A4A32).Rod({-x - 0.26f, 0, 0}, {x + 0.26f, 0, 0}, 0.025f, 4);
    b.Paint(Lerp(building.accent, colors::kWhite, 0.2f)).Mirrored([&] {
        b.Extrude({x, 0, 0}, {{-0.32f, 0}, {0.2f, 0}, {0.2f, -drop}, {-0.1f, -drop}, {0.02f, -drop * 0.62f}}, 0.07f);
    });
}

/// What goes right through a wall, and so is drawn from one of its two sides only.
void DrawHole(MeshBuilder& b, const Opening& opening, const Rect& hole, const Layout& layout) {
    const float depth = kHalfWall + 0.04f;
    const std::uint32_t trim = layout.building.style->trim;
    if (opening.kind == Opening::Kind::Bars) {
        const auto placed = b.At({hole.Center().x, 0, 0});
        const FenceKind& bars = ReadFenceKind("bars");
        // In a cutaway the wall stops at 1.5, so a lintel at the bars' top of 2.6 would float. The
        // bars themselves are clipped to the wall.
        if (!layout.cutaway) b.Paint(trim).Box({0, hole.Max().y, 0}, {hole.width, 0.1f, 2 * depth});
        bars.draw(b.Paint(bars.coat.rgb), hole.width, std::min(hole.height, layout.wallHeight));
    } else if (opening.kind == Opening::Kind::Shopfront) {
        DrawSurround(b.Paint(layout.building.accent), hole, 0.1f, -depth, depth);
        b.Box({hole.Center().x, hole.y, 0}, {hole.width + 0.2f, 0.1f, 2 * depth + 0.06f});
        // A stall riser of dark glazed tiles under the glass, standing proud of the wall: it sets the shop off from
        // the pavement and from the brick above.
        b.Paint(0x263238, Finish::Tiles)
            .Box({hole.Center().x, hole.y / 2, 0}, {hole.width + 0.2f, hole.y, 2 * depth + 0.04f});
        b.Paint(Color::Hex(0xB8D8F0, 0.16f), Finish::Glass).MirroredZ([&] {
            b.Panel({hole.Center(), 0}, hole.Size());
        });
    } else if (layout.cutaway) {
        // A full surround could rise past the cut wall, so a door gets two posts that end 0.12
        // above it.
        for (const float x : {hole.x - 0.05f, hole.Max().x + 0.05f})
            b.Paint(trim).Block({x, 0, 0}, {0.16f, layout.wallHeight + 0.12f, 2 * depth + 0.04f});
    } else {
        DrawSurround(b.Paint(trim), hole, 0.13f, -depth, depth);
    }
    if (opening.kind == Opening::Kind::Door)
        b.Paint(Color::Hex(trim).Shaded(0.7f)).Tile({hole.Center().x, 0.01f, 0}, {hole.width, 2 * depth});
}

void DrawWall(MeshBuilder& b, const Layout& layout, const Edge& wall) {
    const RoomPlan& room = layout.building.rooms[wall.front];
    const auto reach = [&](float side) {
        // A point just past the wall's end and just inside the room tells whether the room goes on
        // there. If not, another wall meets this one, and the face stops half a wall short: 6 m
        // between two corners gives a face from -2.85 to 2.85.
        return Grown(room.area, -0.05f).Contains(wall.At(side * (wall.length / 2 + 0.1f), 0.1f)) ? 0 : -kHalfWall;
    };
    const std::vector<Rect> pieces = layout.Pieces(wall, {reach(-1), reach(1)}, layout.wallHeight);
    const auto placed = b.At(wall.Space());
    const Color dado = Color::Hex(room.kind->dado.rgb);
    DrawBand(b.Paint(dado, room.kind->dado.finish), pieces, 0, kDado, kHalfWall);
    DrawBand(b.Paint(room.walls, room.kind->walls.finish), pieces, kDado, layout.wallHeight, kHalfWall);
    b.Paint(dado.Shaded(0.8f));
    DrawMoulding(b, pieces, 0, 0.14f, 0.025f);
    DrawMoulding(b, pieces, kDado - 0.04f, kDado + 0.03f, 0.03f);
    if (!layout.cutaway)
        DrawMoulding(b.Paint(layout.building.style->trim), pieces, layout.wallHeight - 0.16f, layout.wallHeight, 0.07f);

    // A wall between two rooms comes up from both sides, with front and back swapped. The side
    // with the higher index does the shared work, so nothing is drawn twice.
    const bool leads = wall.front > wall.back;
    for (const Opening& opening : layout.OpeningsIn(wall)) {
        if (opening.kind == Opening::Kind::Window)
            DrawWindow(b, opening.In(wall), layout.building, *room.kind);
        else if (leads)
            DrawHole(b, opening, opening.In(wall), layout);
    }
    if (!leads) return;
    // Lengthened by 0.14 to close the corners, yet kept 0.01 short of the neighbouring faces.
    for (const Rect& piece : layout.Pieces(wall, Vec2{kHalfWall - 0.01f}, layout.wallHeight)) {
        b.Occlude({piece.Center(), 0}, {piece.Size(), 2 * kHalfWall - 0.02f});
        if (layout.cutaway)
            b.Glow(kWallTop).Block({piece.Center().x, layout.wallHeight, 0},
                                   {piece.width + 0.06f, 0.06f, 2 * kHalfWall + 0.04f});
    }
}

} // namespace

// Needs a layout with rooms, because each wall reads `rooms[front]` for its finishes.
void DrawInterior(MeshBuilder& b, const Layout& layout) {
    for (const RoomPlan& room : layout.building.rooms)
        b.Paint(room.floor, room.kind->floor.finish).Tile(Raised(room.area.Center()), room.area.Size());
    for (const Edge& wall : layout.walls) DrawWall(b, layout, wall);
}

} // namespace magpie::world
