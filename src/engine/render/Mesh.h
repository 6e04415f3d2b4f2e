#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace magpie {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Color color;            ///< Multiplies the material's colour and texture.
    float glow = 0;         ///< 0 is lit as usual; 1 shows its full colour in the dark: bulbs, lit windows, screens.
    std::uint8_t joint = 0; ///< See `MeshRenderer::joints`.
};

/// A run of triangles drawn with one material. Part `i` uses material slot `i`.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// A solid box that stops lamp light, shades the corners around it, and makes what lies under it count as indoors.
/// Give one to each wall piece, floor slab, roof and large piece of furniture, no larger than what is seen.
struct Occluder {
    Vec3 center;
    Vec3 size{1};
    Quat rotation = kNoRotation;
};

/// Triangles run clockwise seen from outside, so that `cross(b - a, c - a)` points along the normal.
///
/// Do not subdivide for the sake of lighting: large flat faces of static meshes get light maps. Keep the triangles
/// of one face next to each other in `indices`, and let them share vertices.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;     ///< Empty means one part of all triangles.
    std::vector<Occluder> occluders; ///< They count only on a static renderer.
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Immutable geometry, shared between renderers. It may be cached for the life of the process.
class Mesh {
public:
    using Generator = std::function<MeshData()>;

    static MeshPtr Create(MeshData data);
    /// `generate` runs when the data is first needed, so never in a run that draws nothing.
    static MeshPtr Deferred(Generator generate);
    /// A square of side 1 about the origin in the XY plane, seen from -Z.
    static MeshPtr Quad();

    explicit Mesh(Generator generate) : generate_(std::move(generate)) {}

    /// `parts` is never empty here. Throws when an index or a part is out of range.
    const MeshData& Data() const;
    const Bounds& LocalBounds() const;
    /// Of the vertices that follow that joint.
    Bounds JointBounds(std::size_t joint) const;

private:
    mutable Generator generate_;
    mutable MeshData data_;
    mutable Bounds bounds_;
    mutable std::vector<Bounds> jointBounds_;
};

} // namespace magpie
