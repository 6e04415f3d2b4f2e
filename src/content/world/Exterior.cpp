/*
 * Paints the outside walls of a building, with its windows, shut doors and shop displays, and adds
 * its occluding boxes. FacadePainter handles one facade at a time in that facade's own space,
 * where X runs along the wall from its middle, Y is height and Z points outwards. Its random
 * numbers come from one generator, seeded by the building and shared by all facades, so a building
 * looks the same each time. An added or dropped draw shifts the choices that come after it.
 */
#include "content/art/MeshBuilder.h"
#include "content/world/Layout.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace magpie::world {
namespace {

constexpr float kPlinth = 0.5f;
constexpr std::uint32_t kDarkPane = 0x2C3E6C;
constexpr std::uint32_t kLitPanes[] = {0xFFD27A, 0xFFDE96, 0xFFC468};

/// Draws the outside of one building, a facade at a time, each in its own space.
class FacadePainter {
public:
    FacadePainter(MeshBuilder& builder, const Layout& layout)
        : b_(builder), layout_(layout), building_(layout.building), style_(*building_.style), rng_(building_.seed) {}

    void Draw(const Edge& facade) {
        // Holds the builder in the facade's space until the end of this call; the methods below
        // rely on it.
        const auto placed = b_.At(facade.Space());
        DrawWall(facade);
        for (const Opening& opening : layout_.OpeningsIn(facade)) {
            const Rect hole = opening.In(facade);
            // Windows are drawn for every building. Doors and shopfronts are filled in here only
            // if there are no rooms, as a building that can be entered needs its openings left
            // open.
            if (opening.kind == Opening::Kind::Window)
                DrawWindow(hole, IsLit(facade, opening), true);
            else if (building_.rooms.empty() && opening.kind == Opening::Kind::Door)
                DrawShutDoor(hole);
            else if (building_.rooms.empty())
                DrawShopWindow(hole);
        }
        if (!layout_.cutaway) DrawUpperStoreys(facade);
    }

private:
    bool IsLit(const Edge& facade, const Opening& window) {
        if (building_.rooms.empty()) return rng_.Chance(0.55f);
        // Looks up the room 0.1 inside the wall, so that the window glows just when the room
        // behind it is lit.
        return building_.rooms[layout_.floors.At(window.at - facade.normal * 0.1f)].lit;
    }

    void DrawWall(const Edge& facade) {
        const float top = layout_.Eaves(), half = facade.length / 2;
        const Vec2 reach = layout_.CornerReach(facade, kHalfWall);
        // The wall is cut up around its openings once, and the mouldings use the same pieces, so
        // they break off at doors too.
        const std::vector<Rect> pieces = layout_.Pieces(facade, reach, top);
        DrawBand(b_.Paint(building_.color, style_.finish), pieces, 0, top, kHalfWall);
        DrawMoulding(b_.Paint(Lerp(building_.color, Color::Hex(0x5E5E6A), 0.7f)), pieces, 0, kPlinth, 0.05f);
        b_.Paint(style_.trim);
        if (building_.storeys > 1) DrawMoulding(b_, pieces, layout_.wallHeight, layout_.wallHeight + 0.2f, 0.08f);
        // Only the end at +X gets a corner post, which leaves the other end to the facade that
        // meets it there.
        if (reach.y > 0 && !layout_.cutaway) b_.Block({half + 0.06f, 0, 0.06f}, {0.34f, top, 0.34f});
    }

    void DrawUpperStoreys(const Edge& facade) {
        // Too short for a window with some wall around it: the widest is 2.2 before its frame.
        if (facade.length < 2.6f) return;
        const Vec2 size = style_.windows == WindowShape::Wide   ? Vec2{2.2f, 1.6f}
                          : style_.windows == WindowShape::High ? Vec2{1.5f, 0.9f}
                                                                : Vec2{1.15f, 1.55f};
        // Starts at 1 because the ground floor has its windows from the layout's openings. The
        // first row has its sills 1 above the ground-floor walls, and each further row is
        // kUpperStorey higher.
        for (int storey = 1; storey < building_.storeys; ++storey) {
            const float sill = layout_.wallHeight + 1 + kUpperStorey * float(storey - 1);
            for (const float x : Spread(facade.length - 0.6f, 3.1f))
                DrawWindow({x - size.x / 2, sill, size.x, size.y}, rng_.Chance(0.42f), false);
        }
    }

    /// Those that are not `near` the eye are flat.
    void DrawWindow(const Rect& window, bool lit, bool near) {
        const Rect frame = Grown(window, 0.09f);
        const float x = window.Center().x;
        b_.Paint(style_.trim);
        // The parts are set at growing depths so that none lies in the plane of another: a flat
        // frame is 0.03 out from the wall, a solid one 0.04, and the panes 0.06.
        if (near) {
            b_.Span({frame.Min(), kHalfWall}, {frame.Max(), kHalfWall + 0.04f});
            b_.Box({x, frame.y, kHalfWall + 0.06f}, {frame.width + 0.16f, 0.09f, 0.16f});
            b_.Box({x, frame.Max().y + 0.03f, kHalfWall + 0.04f}, {frame.width + 0.12f, 0.12f, 0.12f});
        } else {
            b_.Panel({frame.Center(), kHalfWall + 0.03f}, frame.Size());
        }
        const IVec2 panes = style_.windows == WindowShape::High   ? IVec2{5, 1}
                            : style_.windows == WindowShape::Wide ? IVec2{2, 1}
                                                                  : IVec2{2, 2};
        // Only a lit window draws a random number here.
        DrawPanes(b_.Glow(lit ? rng_.Pick(kLitPanes) : kDarkPane), window, panes, kHalfWall + 0.06f);
        if (style_.windows != WindowShape::Shuttered) return;
        b_.Paint(building_.accent);
        for (const float side : {-1.f, 1.f})
            b_.Box({x + side * (frame.width / 2 + 0.2f), window.Center().y, kHalfWall + 0.02f},
                   {0.36f, frame.height, 0.05f});
        if (near) DrawWindowBox({x, frame.y - 0.26f, kHalfWall + 0.13f}, window.width);
    }

    void DrawWindowBox(Vec3 base, float width) {
        static constexpr std::uint32_t kBlooms[] = {0xF27C94, 0xFFD866, 0xF4F0FA};
        b_.Paint(0x8A6040).Block(base, {width, 0.18f, 0.24f});
        b_.Paint(0x4E9E58).Taper(base + kUp * 0.18f, {width, 0.3f}, {width - 0.2f, 0.1f}, 0.12f);
        b_.Paint(rng_.Pick(kBlooms));
        for (const float x : Spread(width, 0.3f)) b_.Cone(base + Vec3{x, 0.24f, 0.09f}, 0.08f, 0, 0.12f, 4);
    }

    void DrawShutDoor(const Rect& hole) {
        // The hole is measured in the facade's space, so the surround must be drawn before the
        // origin moves to the foot of the door.
        DrawSurround(b_.Paint(style_.trim), hole, 0.13f, -0.05f, kHalfWall + 0.06f);
        const auto placed = b_.At({hole.Center().x, 0, 0});
        // A glow just behind the leaf, for those kinds that can be seen through.
        b_.Glow(0xC8944E).Panel({0, hole.height / 2, -0.04f}, hole.Size());
        DrawLeaf(b_, style_.leaf, hole.Size(), building_.accent);
        b_.Paint(0xA8A49C).Block({0, 0, 0.15f}, {hole.width + 0.5f, 0.05f, 0.6f});
    }

    /// A lit display with shelves of goods.
    void DrawShopWindow(const Rect& hole) {
        static constexpr std::uint32_t kGoods[] = {0xD8584C, 0x4C9CB8, 0xF4ECD8, 0x68A85C, 0x9A68B0, 0x8A5A3C};
        DrawSurround(b_.Paint(building_.accent), hole, 0.1f, -0.05f, kHalfWall + 0.05f);
        b_.Box({hole.Center().x, hole.y, 0.1f}, {hole.width + 0.2f, 0.1f, 0.32f});
        // The bright back is a little larger than the hole, so its edges are hidden by the
        // surround. Shelves and goods stand 0.04 in front of it.
        DrawPanes(b_.Glow(rng_.Pick(kLitPanes)), Grown(hole, 0.04f), {1, 1}, -0.04f);
        // The shelves are 0.6 apart and the goods at most 0.42 tall, so nothing reaches the shelf
        // above.
        for (const float y : {hole.y + 0.05f, hole.y + 0.65f, hole.y + 1.25f}) {
            b_.Glow(0x9A6A3C, 0.7f).Panel({hole.Center().x, y - 0.02f, 0}, {hole.width, 0.05f});
            for (const float x : Spread(hole.width - 0.1f, 0.4f)) {
                // The braces fix the order of the two draws, width before height; as arguments of
                // a plain call they could come in either order.
                const Vec2 size{rng_.Range(0.16f, 0.32f), rng_.Range(0.18f, 0.42f)};
                b_.Glow(rng_.Pick(kGoods), 0.75f).Panel({hole.Center().x + x, y + size.y / 2, 0}, size);
            }
        }
    }

    MeshBuilder& b_;
    const Layout& layout_;
    const Building& building_;
    const Style& style_;
    Rng rng_;
};

} // namespace

void DrawExterior(MeshBuilder& builder, const Layout& layout) {
    FacadePainter painter{builder, layout};
    for (const Edge& facade : layout.facades) painter.Draw(facade);
    // Without rooms the occluding boxes start at the ground. With rooms they start just over the
    // ground-floor walls and leave the interior out. If the eaves are no higher than that, as can
    // happen in a cutaway, there is nothing to fill.
    const float from = layout.building.rooms.empty() ? 0 : layout.wallHeight + 0.01f, to = layout.Eaves();
    if (to <= from) return;
    for (const Rect& rect : layout.building.footprint)
        builder.Occlude(Raised(rect.Center(), (from + to) / 2),
                        Raised(rect.Size() + (from == 0 ? -0.12f : 0.2f), to - from));
}

} // namespace magpie::world
