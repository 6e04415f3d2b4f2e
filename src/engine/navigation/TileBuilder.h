#pragma once

#include "engine/physics/Volume.h"

#include <vector>

namespace magpie::navigation {

/// The world as it stood when a region was first queried, and the measures of those who walk it.
struct Terrain {
    struct GatePart {
        physics::Volume volume;
        int gate;
    };

    Bounds bounds;
    float cellSize, agentRadius, agentHeight, stepHeight, slopeLimit;
    std::vector<physics::Volume> solids = {};
    std::vector<GatePart> gateParts = {};

    float TileSize() const;
};

/// One square of a navigation mesh.
struct Tile {
    std::vector<unsigned char> data; ///< In Detour's format; empty where there is no ground.
    std::vector<int> gateOfPolygon;  ///< -1 for plain ground.
};

/// Safe on any thread.
Tile BuildTile(const Terrain& terrain, IVec2 place);

} // namespace magpie::navigation
