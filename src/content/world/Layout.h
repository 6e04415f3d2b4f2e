#pragma once

#include "content/world/Plan.h"

namespace magpie::world {

class Site;
struct RoomLamps;
struct Room;

/// Half the thickness of a wall, which stands on the edge of its rooms.
inline constexpr float kHalfWall = 0.15f;
inline constexpr float kUpperStorey = 3;

/// Something set into a wall. Only a `Window` leaves the wall whole: it is painted on either side.
struct Opening {
    enum class Kind { Door, Window, Shopfront, Bars };

    Kind kind;
    Vec2 at;
    float width, sill, top;

    /// Its X and Y in the space of a wall that holds it.
    Rect In(const Edge& wall) const { return {wall.Along(at) - width / 2, sill, width, top - sill}; }
};

/// Where a building's walls run, and what is set into them.
class Layout {
public:
    Layout(Building plan, bool isCutaway);

    std::vector<Opening> OpeningsIn(const Edge& wall) const;
    /// The X and Y of the solid parts of a wall that is lengthened by `ends` at its left and right.
    std::vector<Rect> Pieces(const Edge& wall, Vec2 ends, float top) const;
    /// How far each end of a facade must reach to meet the next at `offset` from the footprint.
    Vec2 CornerReach(const Edge& facade, float offset) const;
    bool IsOutside(const Doorway& doorway) const;
    /// The height at which the roof begins.
    float Eaves() const;

    Building building;
    bool cutaway;
    float wallHeight; ///< Of the ground floor, as drawn.
    Patchwork floors;
    std::vector<Edge> walls;   ///< Each faces into the room `front`.
    std::vector<Edge> facades; ///< Each faces outwards, and spans the rooms behind it.

private:
    void AddOpenings(const Edge& wall, const RoomKind* room);

    std::vector<Opening> openings_;
};

/// Draws the parts of `pieces` between two heights as faces at depth `z`.
void DrawBand(MeshBuilder& builder, const std::vector<Rect>& pieces, float bottom, float top, float z);
/// As `DrawBand`, but standing out from the wall by `depth`.
void DrawMoulding(MeshBuilder& builder, const std::vector<Rect>& pieces, float bottom, float top, float depth);
/// Draws a frame of that breadth around the sides and top of `hole`, between two depths.
void DrawSurround(MeshBuilder& builder, const Rect& hole, float breadth, float back, float front);
/// Draws a grid of panes that are lighter towards the bottom.
void DrawPanes(MeshBuilder& builder, const Rect& window, IVec2 count, float z);

void DrawInterior(MeshBuilder& builder, const Layout& layout);
void DrawExterior(MeshBuilder& builder, const Layout& layout);
/// With the ceilings.
void DrawRoof(MeshBuilder& builder, const Layout& layout);
/// Adds the porches, awnings and lamps of the outer doors.
void BuildEntrances(Site& site, const Layout& layout);
/// Returns the surfaces of what it placed.
std::vector<Vec3> Furnish(Site& site, const Layout& layout, int room, const RoomLamps& lamps);

} // namespace magpie::world
