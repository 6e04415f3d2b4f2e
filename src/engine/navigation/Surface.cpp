/*
 * Answers path, sampling and walking queries on a Detour mesh that grows tile by tile. The
 * constructor copies the colliders of the region once into `terrain_`, so tiles built later still
 * see the same world. A query first calls `Prepare`, which builds the tiles it needs, sets the
 * shared `filter_` and brings the gate flags up to date; only then may `Nearest` and the Detour
 * searches run. Worker threads do nothing but build tile data; the mesh itself is changed on the
 * calling thread.
 */
#include "engine/navigation/Surface.h"

#include "engine/core/RunState.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Space.h"

#include <atomic>
#include <bit>
#include <future>

namespace magpie::navigation {
namespace {

// Caps the polygons and corners of one route. A corridor that needs more is cut off before the
// goal and so counts as partial.
constexpr int kMaxPolygons = 1024;
constexpr int kMaxSearchNodes = 16384;
// Bits of a polygon reference shared between tile and polygon numbers. In a 32-bit reference this
// leaves 10 for Detour's salt, the least it accepts.
constexpr unsigned kReferenceBits = 22;
constexpr int kMaxTiles = 1 << 13;
constexpr std::size_t kMaxBuildThreads = 6;
/// How far off the mesh someone who walks it can be: the mesh keeps clear of walls, and people do not.
constexpr float kStray = 1;

float CellSizeFor(const NavMeshRegion& region) {
    if (region.cellSize > 0) return region.cellSize;
    const Vec3 size = region.bounds.Size();
    // A region of 100 by 140 m covers 14000 square metres and gets the fine cells; one of 150 by
    // 100 m gets the coarse ones.
    return size.x * size.z <= 120 * 120 ? 0.1f : 0.15f;
}

Bounds Spanning(Vec3 a, Vec3 b, float margin) { return {glm::min(a, b) - margin, glm::max(a, b) + margin}; }

} // namespace

Surface::Surface(const NavMeshRegion& region)
    : terrain_{region.bounds,      CellSizeFor(region), region.agentRadius,
               region.agentHeight, region.stepHeight,   region.slopeLimit} {
    // Rounded up, so the last row and column may stick out of the region: 30 by 20 m with tiles of
    // 9.6 m gives 4 by 3.
    const Vec3 tiles = glm::ceil(region.bounds.Size() / terrain_.TileSize());
    // Written as a negated test so that NaN sizes fail too, and checked as floats before the
    // conversion to integers.
    if (!(tiles.x >= 1 && tiles.z >= 1 && tiles.x * tiles.z <= kMaxTiles))
        throw std::invalid_argument("the navigation region of " + region.Owner().Path() + " is empty or too large");
    tileCount_ = {tiles.x, tiles.z};

    dtNavMeshParams params{};
    std::copy_n(&region.bounds.min.x, 3, params.orig);
    params.tileWidth = params.tileHeight = terrain_.TileSize();
    // Detour spends whole bits on the tile number. Twelve tiles take 16 places, which leaves 2^18
    // polygons for each; the limit of 2^13 tiles still leaves 512.
    params.maxTiles = int(std::bit_ceil(unsigned(tileCount_.x * tileCount_.y)));
    params.maxPolys = (1 << kReferenceBits) / params.maxTiles;
    if (dtStatusFailed(mesh_.init(&params)) || dtStatusFailed(query_.init(&mesh_, kMaxSearchNodes)))
        throw std::runtime_error("the navigation mesh could not be set up");
    Survey(region);
}

void Surface::Survey(const NavMeshRegion& region) {
    // One metre wider than the region, because tiles are voxelized with a border that reaches past
    // its edge.
    for (const physics::Proxy* proxy :
         PerRun<physics::Space>().Near(Spanning(region.bounds.min, region.bounds.max, 1))) {
        const Object& object = proxy->collider.Owner();
        // Tested before the filters for solids, so that triggers of a gate count and none of its
        // colliders becomes a wall.
        if (NavGate* gate = object.GetInParent<NavGate>()) {
            const auto known = std::ranges::find(gates_, Ref{gate}, &Gate::component);
            // For a gate not seen before, the search ends at `end()`, whose index is the very one
            // that the `push_back` below will give it.
            terrain_.gateParts.push_back({proxy->volume, int(known - gates_.begin())});
            if (known == gates_.end()) gates_.push_back({gate});
        } else if (!proxy->trigger && !proxy->character && !proxy->body && (region.mask & layers::Mask(proxy->layer)) &&
                   !object.GetInParent<NavMeshAgent>()) {
            terrain_.solids.push_back(proxy->volume);
        }
    }
}

bool Surface::BuildTiles(const Bounds& area) {
    const auto placeOf = [&](Vec3 point) {
        const Vec3 place = (terrain_.bounds.ClosestPoint(point) - terrain_.bounds.min) / terrain_.TileSize();
        // A point on the far edge would fall one tile too far: 38.4 m over tiles of 9.6 m gives 4,
        // where the last index is 3. The `y` of a tile place runs along world z.
        return glm::min(IVec2{place.x, place.z}, tileCount_ - 1);
    };
    const IVec2 from = placeOf(area.min), to = placeOf(area.max);
    std::vector<int> missing;
    for (int z = from.y; z <= to.y; ++z)
        for (int x = from.x; x <= to.x; ++x)
            if (const int index = x + z * tileCount_.x; !tiles_.contains(index)) missing.push_back(index);
    if (missing.empty()) return false;

    std::vector<Tile> built(missing.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The counter hands out each index once, and `built` has its full size beforehand, so
        // workers write to separate elements without a lock.
        for (std::size_t i = next++; i < missing.size(); i = next++)
            built[i] = BuildTile(terrain_, {missing[i] % tileCount_.x, missing[i] / tileCount_.x});
    };
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(missing.size(), kMaxBuildThreads))
        workers.push_back(std::async(std::launch::async, work));
    // `get` passes on an exception from a worker. No tile has been added by then, so a later query
    // tries the same ones again. The futures are destroyed before the data the workers use, and
    // wait for them.
    for (auto& worker : workers) worker.get();
    for (std::size_t i = 0; i < missing.size(); ++i) AddTile(missing[i], std::move(built[i]));
    return true;
}

void Surface::AddTile(int index, Tile built) {
    // Stored even when empty, which marks the place as built and keeps it from being tried at
    // every query.
    Tile& tile = tiles_[index] = std::move(built);
    if (tile.data.empty()) return;
    dtTileRef added = 0;
    // Flag 0 leaves the data in the ownership of `tiles_`. Map nodes stay where they are, so the
    // pointer holds as more tiles come.
    if (dtStatusFailed(mesh_.addTile(tile.data.data(), int(tile.data.size()), 0, 0, &added)))
        throw std::runtime_error("a tile does not fit the navigation mesh");

    // References within a tile are consecutive, so counting up from the base follows the order of
    // `gateOfPolygon`.
    dtPolyRef polygon = mesh_.getPolyRefBase(mesh_.getTileByRef(added));
    for (const int gate : tile.gateOfPolygon) {
        if (gate >= 0) {
            gates_[gate].polygons.push_back(polygon);
            // 0 is no kind of ground, so the next comparison in `Prepare` fails and the new
            // polygons get their flags.
            gates_[gate].area = 0;
            gateOfPolygon_[polygon] = gate;
        }
        ++polygon;
    }
}

void Surface::Prepare(const Bounds& area, int areaMask) {
    // Must come before the gates, whose new polygons still carry the flag of plain ground.
    BuildTiles(area);
    filter_.setIncludeFlags(static_cast<unsigned short>(areaMask));
    for (Gate& gate : gates_) {
        const bool blocked = gate.component && gate.component->ActiveAndEnabled() && gate.component->blocked;
        const int kind = blocked ? navAreas::kBlockedGate : navAreas::kOpenGate;
        // Polygons are rewritten only when the gate has changed or gained some.
        if (std::exchange(gate.area, kind) == kind) continue;
        for (const dtPolyRef polygon : gate.polygons) mesh_.setPolyFlags(polygon, static_cast<unsigned short>(kind));
    }
}

std::optional<Surface::Spot> Surface::Nearest(Vec3 point, float reach) const {
    const Vec3 extents{reach};
    Spot spot;
    query_.findNearestPoly(&point.x, &extents.x, &filter_, &spot.polygon, &spot.position.x);
    // The search box reaches farther at its corners than along its axes, up to 6.9 m for a reach
    // of 4, hence the check of the distance.
    if (!spot.polygon || Distance(spot.position, point) > reach) return {};
    return spot;
}

NavPath Surface::FindPath(Vec3 from, Vec3 to, int areaMask, float reach) {
    Prepare(Spanning(from, to, std::max(reach, terrain_.TileSize())), areaMask);
    const auto start = Nearest(from, reach), goal = Nearest(to, reach);
    if (!start || !goal) return {};
    // The way round may lead through tiles that are not built yet.
    NavPath path = Search(*start, *goal);
    // With tiles of 9.6 m the margin goes 19.2, 38.4 and so on. Adding tiles leaves existing
    // references valid, so both ends are kept. A goal that is cut off ends the loop only when the
    // whole region is built.
    for (float margin = 2 * terrain_.TileSize(); !path.Complete() && int(tiles_.size()) < tileCount_.x * tileCount_.y;
         margin *= 2) {
        Prepare(Spanning(from, to, margin), areaMask);
        path = Search(*start, *goal);
    }
    return path;
}

NavPath Surface::Search(Spot start, Spot goal) const {
    std::array<dtPolyRef, kMaxPolygons> corridor, entered;
    int length = 0;
    query_.findPath(start.polygon, goal.polygon, &start.position.x, &goal.position.x, &filter_, corridor.data(),
                    &length, kMaxPolygons);
    if (length == 0) return {};

    NavPath path;
    path.status = corridor[length - 1] == goal.polygon ? NavPath::Status::Complete : NavPath::Status::Partial;
    std::array<float, 3 * kMaxPolygons> corners;
    int count = 0;
    // Each gate has an area number of its own, so the crossings option puts a corner at its edge
    // even on a straight leg, and `entered` names the polygon that begins there.
    query_.findStraightPath(&start.position.x, &goal.position.x, corridor.data(), length, corners.data(), nullptr,
                            entered.data(), &count, kMaxPolygons, DT_STRAIGHTPATH_AREA_CROSSINGS);
    for (int i = 0; i < count; ++i) {
        path.corners.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
        const auto crossed = gateOfPolygon_.find(entered[i]);
        if (crossed == gateOfPolygon_.end()) continue;
        const Ref<NavGate>& gate = gates_[crossed->second].component;
        // Several corners in a row within one gate count as one crossing; a gate that no longer
        // exists is left out.
        if (gate && (path.gates.empty() || path.gates.back().gate != gate))
            path.gates.push_back({gate, path.corners.back()});
    }
    return path;
}

std::optional<Vec3> Surface::Sample(Vec3 point, float reach, int areaMask) {
    Prepare(Spanning(point, point, reach), areaMask);
    const auto spot = Nearest(point, reach);
    return spot ? std::optional{spot->position} : std::nullopt;
}

bool Surface::StraightWalk(Vec3 from, Vec3 to, int areaMask) {
    Prepare(Spanning(from, to, kStray), areaMask);
    const auto start = Nearest(from, kStray);
    if (!start) return false;
    std::array<dtPolyRef, kMaxPolygons> crossed;
    int count = 0;
    float reached = 0;
    Vec3 wall, end;
    query_.raycast(start->polygon, &start->position.x, &to.x, &filter_, &reached, &wall.x, crossed.data(), &count,
                   kMaxPolygons);
    // Detour reports a huge value when nothing is hit. A hit in the last thousandth, 1 cm of a 10
    // m line, also passes.
    if (reached < 0.999f || count == 0) return false;
    // The ray ignores height, and may have ended on another storey.
    query_.closestPointOnPoly(crossed[count - 1], &to.x, &end.x, nullptr);
    // With an agent of 1.7 m, a goal one storey of 3 m above the polygon reached is refused.
    return Distance(end, to) < terrain_.agentHeight;
}

Vec3 Surface::Slide(Vec3 from, Vec3 to, int areaMask) {
    Prepare(Spanning(from, to, kStray), areaMask);
    const auto start = Nearest(from, kStray);
    // Someone off the mesh walks back onto it rather than jumping there.
    if (!start || Length(Flat(start->position - from)) > 0.02f) return to;
    std::array<dtPolyRef, 16> visited;
    int count = 0;
    Vec3 end = to;
    query_.moveAlongSurface(start->polygon, &start->position.x, &to.x, &filter_, &end.x, visited.data(), &count,
                            int(visited.size()));
    // Only the horizontal position comes from the mesh; the height stays that of `to`, for the
    // caller to settle.
    return {end.x, to.y, end.z};
}

} // namespace magpie::navigation
