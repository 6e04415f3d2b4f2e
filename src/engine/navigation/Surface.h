#pragma once

// For the navigation sources only: the rest of the game never sees Detour.

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/TileBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <unordered_map>

namespace magpie::navigation {

/// The navigation mesh of one region. Its tiles are built as queries come to need them, so that a town costs only
/// the streets that are walked.
class Surface {
public:
    explicit Surface(const NavMeshRegion& region);

    /// That of the region which holds `point` or lies nearest to it; null when there is no region.
    static Surface* At(Vec3 point);

    NavPath FindPath(Vec3 from, Vec3 to, int areaMask, float reach);
    std::optional<Vec3> Sample(Vec3 point, float reach, int areaMask);
    bool StraightWalk(Vec3 from, Vec3 to, int areaMask);
    /// Where a short step towards `to` ends when it may not leave the mesh.
    Vec3 Slide(Vec3 from, Vec3 to, int areaMask);

private:
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 position;
    };
    struct Gate {
        Ref<NavGate> component;
        std::vector<dtPolyRef> polygons = {};
        int area = 0; ///< As last written to its polygons.
    };

    void Survey(const NavMeshRegion& region);
    /// False when every tile there was built already.
    bool BuildTiles(const Bounds& area);
    void AddTile(int index, Tile tile);
    void Prepare(const Bounds& area, int areaMask);
    std::optional<Spot> Nearest(Vec3 point, float reach) const;
    NavPath Search(Spot start, Spot goal) const;

    Terrain terrain_;
    IVec2 tileCount_;
    std::map<int, Tile> tiles_; ///< The mesh reads their data in place, so they must outlive it.
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    std::vector<Gate> gates_;
    std::unordered_map<dtPolyRef, int> gateOfPolygon_;
};

} // namespace magpie::navigation
