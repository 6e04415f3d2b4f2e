/*
 * Works out where a building's walls run and what is set into them, and supplies the drawing
 * helpers that rely on it. The constructor takes the doors from the plan first, then adds windows,
 * shopfronts and bars wall by wall in the space the doors leave. Afterwards `OpeningsIn` finds
 * what a wall holds by position, and `Pieces` cuts the wall into solid rectangles for the helpers
 * to paint.
 */
#include "content/world/Layout.h"

#include "content/art/MeshBuilder.h"

#include <algorithm>

namespace magpie::world {
namespace {

// Above the dado, which ends at 1, so a cut wall still shows both of its coats.
constexpr float kCutawayHeight = 1.5f;
/// Keeps the eaves of one wing from hanging through the ceiling of the next.
constexpr float kLoft = 0.5f;

} // namespace

// Members are initialised in the order the class declares them, and each of the later ones reads
// `building`, because `plan` has been moved from. A cutaway is ignored for a building without
// rooms.
Layout::Layout(Building plan, bool isCutaway)
    : building(std::move(plan)), cutaway(isCutaway && !building.rooms.empty()),
      wallHeight(cutaway ? kCutawayHeight : building.height), floors(building.Floors()) {
    // Doors must be in before `AddOpenings` runs, since it fits everything else around them.
    for (const Doorway& doorway : building.doorways)
        openings_.push_back({Opening::Kind::Door, Xz(doorway.position), doorway.width, 0, doorway.height});
    for (const Edge& wall : floors.Edges()) {
        if (wall.front == Patchwork::kNothing) continue;
        walls.push_back(wall);
        AddOpenings(wall, building.rooms.empty() ? nullptr : building.rooms[wall.front].kind);
    }
    std::vector<Patchwork::Patch> whole;
    // All parts of the footprint share one index, so no edge arises where two of them meet.
    for (const Rect& rect : building.footprint) whole.push_back({rect, 0});
    for (const Edge& edge : Patchwork{whole}.Edges())
        if (edge.front == Patchwork::kNothing) facades.push_back(edge);
}

void Layout::AddOpenings(const Edge& wall, const RoomKind* room) {
    using enum Opening::Kind;
    const bool outer = wall.back == Patchwork::kNothing, hasDoor = !OpeningsIn(wall).empty();
    const Style& style = *building.style;
    // Walls are split by doors, less half a wall at each end. A 6 m wall with a 1 m door in the
    // middle leaves two pieces of 2.35, each just wide enough for a window.
    for (const Rect& piece : Pieces(wall, Vec2{-kHalfWall}, 1)) {
        const Vec2 middle = wall.At(piece.Center().x);
        // Tested before the outer check, because a cell's door usually leads to another room.
        if (hasDoor && room && room->name == "cell") {
            openings_.push_back({Bars, middle, piece.width, 0, 2.6f});
        } else if (!outer || cutaway || (room && !room->windows)) {
            return;
        } else if (hasDoor && piece.width > 1.8f && (room ? room->shopfront : style.entrance == Entrance::Awning)) {
            openings_.push_back({Shopfront, middle, piece.width - 0.8f, 0.7f, 2.6f});
        } else if (piece.width > 2.3f && !(room && room->shopfront)) {
            const bool high = style.windows == WindowShape::High;
            const float width = high ? 1.5f : style.windows == WindowShape::Wide ? 1.9f : 1.2f;
            const float top = std::min(building.height - 0.8f, high ? 9.f : 3.2f);
            for (const float x : Spread(piece.width, room ? 4.9f : 3.9f))
                openings_.push_back({Window, wall.At(piece.Center().x + x), width, high ? top - 0.9f : 1.1f, top});
        }
    }
}

std::vector<Opening> Layout::OpeningsIn(const Edge& wall) const {
    std::vector<Opening> held;
    std::ranges::copy_if(openings_, std::back_inserter(held), [&](const Opening& o) { return wall.Holds(o.at); });
    // `Pieces` sweeps from left to right and needs this order.
    std::ranges::sort(held, {}, [&](const Opening& opening) { return wall.Along(opening.at); });
    return held;
}

std::vector<Rect> Layout::Pieces(const Edge& wall, Vec2 ends, float top) const {
    std::vector<Rect> pieces;
    const auto add = [&](Vec2 min, Vec2 max) {
        // Drops empty and negative parts, such as the one under a door with sill 0 or above an
        // opening taller than `top`.
        if (max.x - min.x > 0.01f && max.y - min.y > 0.01f) pieces.push_back(Rect::Between(min, max));
    };
    float from = -wall.length / 2 - ends.x;
    for (const Opening& opening : OpeningsIn(wall)) {
        if (opening.kind == Opening::Kind::Window) continue;
        const Rect hole = opening.In(wall);
        add({from, 0}, {hole.x, top});
        from = hole.Max().x;
        add({hole.x, 0}, {from, opening.sill});
        add({hole.x, opening.top}, {from, top});
    }
    add({from, 0}, {wall.length / 2 + ends.y, top});
    return pieces;
}

Vec2 Layout::CornerReach(const Edge& facade, float offset) const {
    const auto reach = [&](float side) {
        // Floor found diagonally past the end means an inner corner, where the facade must shrink
        // by `offset` instead of growing.
        const bool inner = floors.At(facade.At(side * (facade.length / 2 + 0.1f), 0.1f)) != Patchwork::kNothing;
        return inner ? -offset : offset;
    };
    return {reach(-1), reach(1)};
}

bool Layout::IsOutside(const Doorway& doorway) const {
    return floors.At(Xz(doorway.position + doorway.Front() * 0.1f)) == Patchwork::kNothing;
}

float Layout::Eaves() const {
    return cutaway ? wallHeight : wallHeight + kLoft + kUpperStorey * float(building.storeys - 1);
}

void DrawBand(MeshBuilder& b, const std::vector<Rect>& pieces, float bottom, float top, float z) {
    for (const Rect& piece : pieces)
        if (const Rect part = piece.Intersection({piece.x, bottom, piece.width, top - bottom}); !part.Empty())
            b.Panel({part.Center(), z}, part.Size());
}

void DrawMoulding(MeshBuilder& b, const std::vector<Rect>& pieces, float bottom, float top, float depth) {
    // A piece must span the whole moulding to get it: the wall over a door has no skirting, and a
    // 0.7 riser under a shopfront has no rail.
    for (const Rect& piece : pieces)
        if (piece.y <= bottom && piece.Max().y >= top - 0.01f)
            b.Span({piece.x, bottom, kHalfWall - 0.01f}, {piece.Max().x, top, kHalfWall + depth});
}

void DrawSurround(MeshBuilder& b, const Rect& hole, float breadth, float back, float front) {
    // It laps a little into the hole, to cover the cut edges of the wall.
    const Rect in = Grown(hole, -0.02f), out = Grown(hole, breadth);
    b.Span({out.x, hole.y, back}, {in.x, in.Max().y, front});
    b.Span({in.Max().x, hole.y, back}, {out.Max().x, in.Max().y, front});
    // The top runs the full breadth and so fills both corners; the bottom stays open.
    b.Span({out.x, in.Max().y, back}, {out.Max(), front});
}

void DrawPanes(MeshBuilder& b, const Rect& window, IVec2 count, float z) {
    const Vec2 step = window.Size() / Vec2{count};
    const auto shade = [&](float y) {
        return Lerp(colors::kWhite, Color{0.86f, 0.72f, 0.62f}, InverseLerp(window.y, window.Max().y, y));
    };
    for (int i = 0; i < count.x * count.y; ++i) {
        // Panes go row by row from the bottom left: in a 2 by 2 grid, pane 3 is column 1, row 1.
        const Vec2 corner = window.Min() + step * Vec2{i % count.x, i / count.x};
        const Vec2 lo = corner + 0.03f, hi = corner + step - 0.03f;
        b.Face({{lo, z}, {hi.x, lo.y, z}, {hi, z}, {lo.x, hi.y, z}},
               {shade(lo.y), shade(lo.y), shade(hi.y), shade(hi.y)});
    }
}

} // namespace magpie::world
