/*
 * Splits a model into faces and deals them into one shard per cell. A face grows from one triangle
 * by those that follow in index order, as long as they stay in its plane and touch the one before.
 * Small models go whole to one cell, larger ones face by face, and a face wider than a cell goes
 * to all the cells under its bounds.
 */
#include "engine/render/bake/Faces.h"

#include <algorithm>
#include <span>

namespace magpie {
namespace {

/// Faces with a shorter diagonal are lit well enough at their corners.
constexpr float kSmallestMapped = 0.7f;
/// Models up to this size are not spread over cells.
constexpr float kWholeModel = 10;

/// Whether the triangle is flat-shaded and lies in the plane of `anchor`.
bool InPlane(const MeshData& mesh, std::uint32_t firstIndex, const Vertex& anchor) {
    // A normal may lean almost 6 degrees from the anchor's. The anchor's own triangle is tested as
    // well, so a smooth-shaded one can fail by itself.
    return std::ranges::all_of(std::span(mesh.indices).subspan(firstIndex, 3), [&](std::uint32_t index) {
        const Vertex& vertex = mesh.vertices[index];
        return vertex.glow == 0 && glm::dot(vertex.normal, anchor.normal) > 0.995f &&
               std::abs(glm::dot(vertex.position - anchor.position, anchor.normal)) < 0.002f;
    });
}

/// Whether the triangle shares a corner with the one before it.
bool Adjoins(const MeshData& mesh, std::uint32_t firstIndex) {
    // Compares positions rather than indices, as separate vertices may share a place. A triangle
    // must precede `firstIndex`.
    for (std::uint32_t i = firstIndex; i < firstIndex + 3; ++i)
        for (std::uint32_t j = firstIndex - 3; j < firstIndex; ++j)
            if (mesh.vertices[mesh.indices[i]].position == mesh.vertices[mesh.indices[j]].position) return true;
    return false;
}

float PlanSize(const Bounds& bounds) { return std::max(bounds.Size().x, bounds.Size().z); }

} // namespace

// The added half centres cell 0 on the origin: it spans -16 to 16, and x = 20 gives 1.125, hence
// cell 1.
CellKey CellKey::At(Vec3 point, int layer) {
    return {FloorToInt(point.x / kSize + 0.5f), FloorToInt(point.z / kSize + 0.5f), layer};
}

Bounds CellKey::Area() const { return Bounds::Around(Vec3{x, 0, z} * kSize, {kSize, 1e9f, kSize}); }

std::map<CellKey, Shard> SplitIntoCells(const std::shared_ptr<const Model>& model) {
    const MeshData& mesh = model->mesh->Data();
    std::vector<Vec3> positions;
    positions.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) positions.emplace_back(model->transform * Vec4{vertex.position, 1});

    std::map<CellKey, Shard> shards;
    // Plain faces that follow each other are joined again: indices 0 to 5 and 6 to 8 become one
    // run of nine. Mapped faces stay apart because each becomes a chart of its own.
    const auto deal = [&](CellKey key, const Face& face, const Bounds& bounds) {
        Shard& shard = shards[key];
        if (!shard.model) shard.model = model;
        shard.bounds.Include(bounds);
        Face* last = shard.faces.empty() ? nullptr : &shard.faces.back();
        const auto plain = [](const Face& f) { return !f.mapped && !f.cut; };
        if (last && plain(*last) && plain(face) && last->part == face.part &&
            last->firstIndex + last->indexCount == face.firstIndex)
            last->indexCount += face.indexCount;
        else
            shard.faces.push_back(face);
    };

    const bool whole = PlanSize(model->bounds) < kWholeModel;
    for (std::uint32_t part = 0; part < mesh.parts.size(); ++part) {
        const std::uint32_t partEnd = mesh.parts[part].firstIndex + mesh.parts[part].indexCount;
        const bool lit = model->MaterialOf(part)->shader != Shader::Unlit;
        for (std::uint32_t first = mesh.parts[part].firstIndex, end; first < partEnd; first = end) {
            const Vertex& anchor = mesh.vertices[mesh.indices[first]];
            const bool flat = InPlane(mesh, first, anchor);
            end = first + 3;
            while (flat && end < partEnd && InPlane(mesh, end, anchor) && Adjoins(mesh, end)) end += 3;

            Bounds bounds;
            for (std::uint32_t i = first; i < end; ++i) bounds.Include(positions[mesh.indices[i]]);
            // A face can be both mapped and cut, and then each cell makes a chart for its own
            // piece.
            const Face face{part, first, end - first, lit && flat && Length(bounds.Size()) > kSmallestMapped,
                            PlanSize(bounds) > CellKey::kSize};
            if (!face.cut) {
                deal(CellKey::At((whole ? model->bounds : bounds).Center(), model->layer), face, bounds);
                continue;
            }
            // Takes in every cell under the bounds, even one that the face itself misses, where
            // merging finds nothing to keep. From x = -20 to 20 that is cells -1 to 1.
            const CellKey from = CellKey::At(bounds.min, model->layer), to = CellKey::At(bounds.max, model->layer);
            for (CellKey key = from; key.x <= to.x; ++key.x)
                for (key.z = from.z; key.z <= to.z; ++key.z)
                    deal(key, face, {key.Area().ClosestPoint(bounds.min), key.Area().ClosestPoint(bounds.max)});
        }
    }
    return shards;
}

} // namespace magpie
