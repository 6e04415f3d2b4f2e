#pragma once

#include "engine/render/bake/Faces.h"
#include "engine/render/bake/LightField.h"
#include "engine/render/bake/TriangleSet.h"

namespace magpie {

/// A vertex as the surface shader reads it.
struct SurfaceVertex {
    Vec3 position, normal;
    Vec2 uv, lightUv;
    Pixel color;
    Pixel distantColor; ///< With the average of the texture mixed in.
    Pixel light;        ///< Half the baked light, and in alpha the moon's share. A light map's texels are the same.
    std::uint8_t glow = 0, joint = 0;

    static SurfaceVertex Of(const Vertex& vertex);
};

/// The rectangle of a light map that covers one face. Its outermost texels lie on the face's edges.
struct Chart {
    Vec3 origin, across, along; ///< A corner in the world, and the two sides from it.
    Vec3 normal;
    IVec2 size, corner; ///< In texels.
    std::uint32_t firstVertex, vertexCount;
};

/// The merged geometry of one cell, in world space, and its baked light.
struct CellMesh {
    struct Batch {
        MaterialPtr material;
        TriangleSet triangles;
        Bounds bounds;
    };

    std::vector<SurfaceVertex> vertices; ///< Those of the charts, then from `firstUnmapped` those lit one by one.
    std::uint32_t firstUnmapped = 0;
    std::vector<Batch> batches;
    Indices casters; ///< The triangles that matter to the moon's shadow map.
    std::vector<Chart> charts;
    IVec2 lightMapSize{1};

    /// The average colour of each texture of the shards.
    using Averages = std::map<TexturePtr, Color>;

    static CellMesh Merge(CellKey key, const std::vector<Shard>& shards, Vec3 toMoon, const Averages& averages);
    /// Lights the unmapped vertices, and returns the light map for the rest.
    Bitmap Bake(const LightField& field, const Ambience& ambience);
};

} // namespace magpie
