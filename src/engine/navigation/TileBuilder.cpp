/*
 * Turns the solids of a `Terrain` into the Detour data of one square tile. The walkable cells are
 * found first, then those at gates are renumbered, and last the cells are traced into polygons;
 * the order matters, since each stage reads and rewrites the same `cells_`. `gateOfArea_` links
 * the area numbers written in the second stage to the gates reported in the third. Each call has
 * its own builder and only reads the terrain, which lets several tiles be built at once.
 */
#include "engine/navigation/TileBuilder.h"

#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace magpie::navigation {
namespace {

using physics::Volume;

constexpr int kTileCells = 96;
constexpr float kCellHeight = 0.05f;
// Six is also the most that Detour takes.
constexpr int kCornersPerPolygon = 6;

// Rounds up, but forgives float error: 0.3 / 0.1 may come out just above 3 and must not become 4,
// while 3.2 does.
int CellsFor(float length, float cell) { return CeilToInt(length / cell - 0.01f); }

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a tile of the navigation mesh could not be built");
}

/// Takes one tile through Recast's stages: voxels, walkable cells, polygons, and Detour's data.
class TileBuilder {
public:
    TileBuilder(const Terrain& terrain, IVec2 place) : terrain_(terrain), place_(place) {
        // Tile (2, 1) with cells of 0.1 m begins 19.2 m along x and 9.6 m along z from the corner
        // of the region.
        const Vec3 corner = terrain.bounds.min + Vec3{place.x, 0, place.y} * terrain.TileSize();
        const Vec3 size{terrain.TileSize(), terrain.bounds.Size().y, terrain.TileSize()};
        // The extra height lets ground that lies exactly on the region's floor count.
        const Vec3 margin{float(border_) * terrain.cellSize, 1, float(border_) * terrain.cellSize};
        bounds_ = {corner - margin, corner + size + margin};
    }

    Tile Build() {
        FindWalkableCells();
        MarkGates();
        return Pack();
    }

private:
    /// Round shapes count as the boxes around them.
    void Rasterize(const Volume& solid, rcHeightfield& field) {
        // A sphere with no half extent and a radius of 0.5 becomes a cube of 1 m.
        const Vec3 half = solid.half + solid.radius;
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const Vec3 across = solid.axes[u] * half[u], along = solid.axes[v] * half[v];
            for (const float side : {-1.f, 1.f}) {
                const Vec3 normal = solid.axes[axis] * side, middle = solid.center + normal * half[axis];
                // At a limit of 48 degrees the normal must rise at least 0.669: a ramp of 30
                // degrees has 0.866 and passes, one of 60 has 0.5 and fails. Round shapes give no
                // ground at all, as the tops of their boxes are not really there.
                const bool level = solid.IsBox() && normal.y >= std::cos(Radians(terrain_.slopeLimit));
                const std::array corners{middle - across - along, middle + across - along, middle + across + along,
                                         middle - across + along};
                // Two triangles make up the face, corners 0, 1, 2 and 0, 2, 3. Faces too steep to
                // walk on are drawn as well, since they still take up space.
                for (const int i : {1, 2})
                    Require(rcRasterizeTriangle(&context_, &corners[0].x, &corners[i].x, &corners[i + 1].x,
                                                level ? RC_WALKABLE_AREA : RC_NULL_AREA, field, climb_));
            }
        }
    }

    /// Calls `visit(position, area)` for each walkable cell whose column crosses `bounds`.
    template <class Visit>
    void ForCellsIn(const Bounds& bounds, Visit visit) {
        const float cell = terrain_.cellSize;
        // Clamped to the grid, so bounds may stick out of it. Height is not compared: every storey
        // in a column is visited. The grid is square, so its width serves for both directions.
        const glm::ivec3 from = glm::max(glm::ivec3((bounds.min - bounds_.min) / cell), 0);
        const glm::ivec3 to = glm::min(glm::ivec3((bounds.max - bounds_.min) / cell), cells_->width - 1);
        for (int z = from.z; z <= to.z; ++z) {
            for (int x = from.x; x <= to.x; ++x) {
                const rcCompactCell& column = cells_->cells[x + z * cells_->width];
                for (int i = column.index; i < int(column.index + column.count); ++i) {
                    if (cells_->areas[i] == RC_NULL_AREA) continue;
                    // The centre of the cell, at the height of its floor.
                    const Vec3 offset{(float(x) + 0.5f) * cell, cells_->spans[i].y * kCellHeight,
                                      (float(z) + 0.5f) * cell};
                    // The area goes out by reference, which is how visitors clear or renumber a
                    // cell.
                    visit(bounds_.min + offset, cells_->areas[i]);
                }
            }
        }
    }

    void FindWalkableCells() {
        // 96 cells of the tile plus 6 on either side, 108, with the default radius and cells of
        // 0.1 m.
        const int side = kTileCells + 2 * border_;
        const std::unique_ptr<rcHeightfield, decltype(&rcFreeHeightField)> field{rcAllocHeightfield(),
                                                                                 rcFreeHeightField};
        Require(rcCreateHeightfield(&context_, *field, side, side, &bounds_.min.x, &bounds_.max.x, terrain_.cellSize,
                                    kCellHeight));
        std::vector<const Volume*> solids;
        for (const Volume& solid : terrain_.solids)
            if (solid.WorldBounds().Overlaps(bounds_)) solids.push_back(&solid);
        for (const Volume* solid : solids) Rasterize(*solid, *field);

        // This filter makes low obstacles such as kerbs walkable, so it runs before the two that
        // take ground away at ledges and under low ceilings.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *field);
        rcFilterLedgeSpans(&context_, headroom_, climb_, *field);
        rcFilterWalkableLowHeightSpans(&context_, headroom_, *field);
        Require(rcBuildCompactHeightfield(&context_, headroom_, climb_, *field, *cells_));

        // Recast sees only faces, and would leave an island of floor inside every large block.
        for (const Volume* solid : solids) {
            // A block lower than an agent has no standing room inside, so the headroom filter has
            // dealt with it already.
            if (solid->half.y + solid->radius < terrain_.agentHeight / 2) continue;
            ForCellsIn(solid->WorldBounds(), [&](Vec3 position, unsigned char& area) {
                // Tested at step height above the floor rather than on it. For a wall from 0 to 3
                // m, the floor at 0 is tested at 0.35 and cleared, while its top is tested at 3.35
                // and stays.
                const Vec3 knee = solid->ToLocal(position + kUp * terrain_.stepHeight);
                if (glm::all(glm::lessThan(glm::abs(knee), solid->half))) area = RC_NULL_AREA;
            });
        }
        ForCellsIn(bounds_, [&](Vec3 position, unsigned char& area) {
            // The last tiles may reach past the region, as their number is rounded up. The low
            // side needs no test: cells beyond it belong to the border, which gets no polygons.
            if (position.x > terrain_.bounds.max.x || position.z > terrain_.bounds.max.z) area = RC_NULL_AREA;
        });
        // Comes after the clearing above, so that the mesh keeps its distance from those cells
        // too. What is left is where the middle of an agent may be.
        Require(rcErodeWalkableArea(&context_, radius_, *cells_));
    }

    /// Each gate of the tile gets an area number of its own, so that polygons end at its edge.
    void MarkGates() {
        const float radius = terrain_.agentRadius;
        for (const auto& [volume, gate] : terrain_.gateParts) {
            // Widened by the radius on each side, since an agent touches the gate before its
            // middle gets there.
            const Bounds reach = Bounds::Around(volume.center, volume.WorldBounds().Size() + 2 * radius);
            if (!reach.Overlaps(bounds_)) continue;
            // Parts of one gate that follow each other share a number. With gates 4 and 7 the list
            // becomes -1, 4, 7, and their cells get areas 1 and 2. Numbers stay below
            // `RC_WALKABLE_AREA`, which marks plain ground.
            if (gateOfArea_.back() != gate && gateOfArea_.size() < RC_WALKABLE_AREA) gateOfArea_.push_back(gate);
            ForCellsIn(reach, [&, &part = volume](Vec3 position, unsigned char& area) {
                // An upright capsule with its feet on the cell: at a height of 1.7 and a radius of
                // 0.3 its centre is at 0.85 and its half length 0.55, which with the round ends
                // makes 1.7 again.
                const Volume agent{position + kUp * terrain_.agentHeight / 2.f,
                                   Mat3{1},
                                   {0, terrain_.agentHeight / 2 - radius, 0},
                                   radius};
                if (Overlap(agent, part)) area = static_cast<unsigned char>(gateOfArea_.size() - 1);
            });
        }
    }

    Tile Pack() {
        const std::unique_ptr<rcContourSet, decltype(&rcFreeContourSet)> contours{rcAllocContourSet(),
                                                                                  rcFreeContourSet};
        const std::unique_ptr<rcPolyMesh, decltype(&rcFreePolyMesh)> mesh{rcAllocPolyMesh(), rcFreePolyMesh};
        const std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> detail{rcAllocPolyMeshDetail(),
                                                                                        rcFreePolyMeshDetail};
        const float cell = terrain_.cellSize;
        // Patches smaller than this, such as table tops, would only catch the ends of routes.
        const int leastCells = RoundToInt(1.5f / (cell * cell));
        // The division into regions works from these distances, so they must be computed first.
        Require(rcBuildDistanceField(&context_, *cells_));
        // With cells of 0.1 m the least size is 150 cells, and regions under 600 may be merged
        // into neighbours. Regions do not span two areas, which is what cuts the polygons at the
        // edge of a gate.
        Require(rcBuildRegions(&context_, *cells_, border_, leastCells, 4 * leastCells));
        Require(rcBuildContours(&context_, *cells_, 1.1f, 0, *contours));
        Require(rcBuildPolyMesh(&context_, *contours, kCornersPerPolygon, *mesh));
        // Detour cannot make data without polygons; an empty tile tells the surface that there is
        // no ground here.
        if (mesh->npolys == 0) return {};
        // Samples the floor every 8 cells and keeps heights within 0.1 m, so that points on slopes
        // and stairs follow the ground.
        Require(rcBuildPolyMeshDetail(&context_, *mesh, *cells_, 8 * cell, 2 * kCellHeight, *detail));

        Tile tile;
        for (int i = 0; i < mesh->npolys; ++i) {
            // The area doubles as the index into `gateOfArea_`, except for plain ground, whose
            // number lies beyond the list.
            tile.gateOfPolygon.push_back(mesh->areas[i] == RC_WALKABLE_AREA ? -1 : gateOfArea_[mesh->areas[i]]);
            // Gates start as ground too; the surface gives them their real flag once the tile is
            // in the mesh.
            mesh->flags[i] = navAreas::kGround;
        }
        dtNavMeshCreateParams params = Describe(*mesh, *detail);
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size));
        // Copied into the vector, so that Detour's own buffer can be released with the `dtFree`
        // that matches its allocation.
        tile.data.assign(data, data + size);
        dtFree(data);
        return tile;
    }

    dtNavMeshCreateParams Describe(const rcPolyMesh& mesh, const rcPolyMeshDetail& detail) const {
        // The pointers borrow from both meshes, which must stay alive until the data is created.
        dtNavMeshCreateParams params{};
        params.verts = mesh.verts;
        params.vertCount = mesh.nverts;
        params.polys = mesh.polys;
        params.polyAreas = mesh.areas;
        params.polyFlags = mesh.flags;
        params.polyCount = mesh.npolys;
        params.nvp = mesh.nvp;
        params.detailMeshes = detail.meshes;
        params.detailVerts = detail.verts;
        params.detailVertsCount = detail.nverts;
        params.detailTris = detail.tris;
        params.detailTriCount = detail.ntris;
        params.walkableHeight = terrain_.agentHeight;
        params.walkableRadius = terrain_.agentRadius;
        params.walkableClimb = terrain_.stepHeight;
        // The place in the grid tells Detour where the tile belongs and which neighbours to join
        // it to.
        params.tileX = place_.x;
        params.tileY = place_.y;
        // These bounds are the tile without its border, unlike `bounds_`.
        rcVcopy(params.bmin, mesh.bmin);
        rcVcopy(params.bmax, mesh.bmax);
        params.cs = terrain_.cellSize;
        params.ch = kCellHeight;
        return params;
    }

    const Terrain& terrain_;
    IVec2 place_;
    // In cells.
    int radius_ = CellsFor(terrain_.agentRadius, terrain_.cellSize);
    // Erosion also eats inwards from the rim of the grid. A border wider than the radius keeps
    // that away from the tile itself. Declared after `radius_`, which it reads while members are
    // being initialized.
    int border_ = radius_ + 3;
    int headroom_ = CellsFor(terrain_.agentHeight, kCellHeight);
    // Rounded down: 0.35 m gives 6 cells, or 0.3 m.
    int climb_ = FloorToInt(terrain_.stepHeight / kCellHeight - 0.5f);

    Bounds bounds_;
    // False turns off Recast's logging and timers.
    rcContext context_{false};
    std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> cells_{rcAllocCompactHeightfield(),
                                                                                      rcFreeCompactHeightfield};
    std::vector<int> gateOfArea_{-1}; ///< Area 0 is Recast's "not walkable".
};

} // namespace

// The surface lays out its grid with this same size: 9.6 m for cells of 0.1 m, 14.4 m for 0.15 m.
float Terrain::TileSize() const { return kTileCells * cellSize; }

Tile BuildTile(const Terrain& terrain, IVec2 place) { return TileBuilder{terrain, place}.Build(); }

} // namespace magpie::navigation
