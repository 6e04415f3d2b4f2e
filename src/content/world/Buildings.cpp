/*
 * Turns a building's plan into meshes, solids, lamps and furnished rooms on a site. One shared
 * Layout feeds each step, and the mesh callbacks keep it alive by shared pointer, so they may run
 * after the build returns. A building without rooms stops at its outside; one with rooms goes on
 * to its inner walls and then, room by room, to lamps and furniture.
 */
#include "content/world/Layout.h"
#include "content/world/Site.h"
#include "engine/core/Object.h"

namespace magpie::world {
namespace {

constexpr float kLampSpacing = 6;
constexpr Color kWarmLight{1, 0.82f, 0.58f}, kCoolLight{0.92f, 0.9f, 0.78f};

using LayoutPtr = std::shared_ptr<const Layout>;

void AddShell(Site& site, const LayoutPtr& layout) {
    site.AddMesh("Facades", [layout](MeshBuilder& b) { DrawExterior(b, *layout); });
    if (!layout->cutaway)
        site.AddMesh(std::string{Place::kRoofName}, [layout](MeshBuilder& b) { DrawRoof(b, *layout); });
}

void AddWallSolids(Site& site, const Layout& layout) {
    // Low walls are only for the eye: they stop as much as tall ones.
    const float top = layout.cutaway ? 2.6f : layout.wallHeight;
    for (const Edge& wall : layout.walls) {
        // Where a wall is listed once from each side, with front and back swapped, this leaves one
        // of the two to make the solids.
        if (wall.front < wall.back) continue;
        std::vector<Rect> pieces = layout.Pieces(wall, Vec2{kHalfWall}, top);
        // Shopfronts and bars can be seen through but not walked through, so their whole opening
        // goes back in as a solid.
        for (const Opening& opening : layout.OpeningsIn(wall))
            if (opening.kind == Opening::Kind::Shopfront || opening.kind == Opening::Kind::Bars)
                pieces.push_back(opening.In(wall));
        for (const Rect& piece : pieces) site.AddSolid(wall, {{piece.Min(), -kHalfWall}, {piece.Max(), kHalfWall}});
    }
}

RoomLamps AddRoomLights(Site& site, const Layout& layout, const RoomPlan& room) {
    Object& lights = site.root.AddChild("Lights " + room.id);
    const RoomLamps lamps{lights, site.root.AddChild("Unlit lamps " + room.id)};
    const float ceiling = layout.cutaway ? 3.4f : layout.wallHeight;
    const bool cool = room.kind->lamp == "strip_light";
    const std::vector<float> columns = Spread(room.area.width, kLampSpacing),
                             rows = Spread(room.area.height, kLampSpacing);
    // Neighbouring lamps add up.
    const float intensity =
        (columns.size() > 1 ? 0.74f : 1) * (rows.size() > 1 ? 0.74f : 1) * (layout.cutaway ? 0.85f : 1);
    // With two or more lamps both ways each has 0.74 * 0.74, about 0.55, of full intensity, or
    // about 0.47 in a cutaway.
    for (const float x : columns) {
        for (const float z : rows) {
            const Vec2 at = room.area.Center() + Vec2{x, z};
            if (!layout.cutaway) site.AddLamp({&PropNamed(room.kind->lamp), Raised(at, ceiling)}, lamps);
            AddLamp(lights, {Raised(at, ceiling - 1.1f), cool ? kCoolLight : kWarmLight,
                             ceiling + (layout.cutaway ? 3 : 4), intensity});
        }
    }
    lights.SetActive(room.lit);
    PairLights(lights, lamps.unlit);
    return lamps;
}

} // namespace

std::vector<Room> BuildBuilding(Site& site, const Building& building) {
    const auto layout = std::make_shared<const Layout>(building, site.plan.cutaway);
    AddShell(site, layout);
    if (!layout->cutaway) BuildEntrances(site, *layout);
    for (const Rect& rect : building.footprint) {
        site.Take(Grown(rect, kHalfWall));
        // Without rooms the block is solid from the ground up. With rooms it starts at the top of
        // the ground-floor walls, which leaves the inside free.
        if (!layout->cutaway)
            site.AddSolid(Grown(rect, kHalfWall), building.rooms.empty() ? 0 : layout->wallHeight, layout->Eaves());
    }
    if (building.rooms.empty()) return {};

    site.AddMesh("Interior", [layout](MeshBuilder& b) { DrawInterior(b, *layout); });
    AddWallSolids(site, *layout);
    std::vector<Room> rooms;
    for (const RoomPlan& room : building.rooms) {
        // Furnish needs the lamps, so they come first. `rooms` has not grown yet when its size is
        // read, so that size is this room's index.
        const RoomLamps lamps = AddRoomLights(site, *layout, room);
        rooms.push_back(
            {room.id, room.area, building.height, lamps.lit, Furnish(site, *layout, int(rooms.size()), lamps)});
    }
    return rooms;
}

void BuildDistantBuilding(Site& site, const Building& building) {
    AddShell(site, std::make_shared<const Layout>(building, false));
}

} // namespace magpie::world
