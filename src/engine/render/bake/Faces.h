#pragma once

#include "engine/render/Scenery.h"

#include <compare>
#include <map>

namespace magpie {

/// A square of the ground plan, on one layer. Static geometry is merged, lit and culled by cell.
struct CellKey {
    static constexpr float kSize = 32;

    int x = 0, z = 0, layer = 0;

    /// The world's origin is the middle of a cell, so that a building there stays in one piece.
    static CellKey At(Vec3 point, int layer);
    /// Of unlimited height.
    Bounds Area() const;
    auto operator<=>(const CellKey&) const = default;
};

/// A run of a mesh's triangles.
struct Face {
    std::uint32_t part, firstIndex, indexCount;
    bool mapped; ///< Flat and large: it gets a light map.
    bool cut;    ///< Larger than a cell: each cell shows its own piece.
};

/// What one model contributes to one cell.
struct Shard {
    std::shared_ptr<const Model> model;
    std::vector<Face> faces;
    Bounds bounds;
};

/// Finds the model's faces and deals them out to the cells that they lie in.
std::map<CellKey, Shard> SplitIntoCells(const std::shared_ptr<const Model>& model);

} // namespace magpie
