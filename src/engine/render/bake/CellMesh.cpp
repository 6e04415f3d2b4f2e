/*
 * Merges the shards of one cell into world-space vertices, one batch of triangles per material, a
 * list of shadow casters and the layout of a light map. `Merge` adds shard after shard to a
 * `Merger`, then finishes it once. Vertices of mapped faces go straight into the cell, one
 * contiguous run per chart, while the others wait in a separate list under flagged indices. Their
 * place depends on the final count of mapped vertices, so the flags are resolved only at the end.
 */
#include "engine/render/bake/CellMesh.h"

#include "engine/render/Clipped.h"

#include <algorithm>
#include <array>
#include <span>

namespace magpie {
namespace {

/// No wider than a wall is thick, or light would seep under walls.
constexpr float kTexel = 0.2f;
constexpr int kLargestChart = 256;
/// Square metres. Smaller triangles would hardly cover a texel of the shadow map.
constexpr float kSmallestCaster = 0.003f;
/// Marks an index into the unmapped vertices until their place is known.
constexpr std::uint32_t kUnmapped = 1u << 31;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t), Lerp(a.uv, b.uv, t),
            Lerp(a.color, b.color, t), Lerp(a.glow, b.glow, t)};
}

/// The smallest rectangle around a flat face that runs along one of the edges between its first three vertices.
Chart FitChart(std::span<const SurfaceVertex> face) {
    Chart best{.origin = face[0].position, .normal = face[0].normal};
    float leastArea = std::numeric_limits<float>::max();
    for (std::size_t edge = 0; edge < 3; ++edge) {
        const Vec3 u = Normalized(face[(edge + 1) % face.size()].position - face[edge % face.size()].position);
        const Vec3 v = glm::cross(best.normal, u);
        Vec2 min, max;
        for (const SurfaceVertex& vertex : face) {
            const Vec3 offset = vertex.position - face[0].position;
            const Vec2 flat{glm::dot(offset, u), glm::dot(offset, v)};
            min = glm::min(min, flat);
            max = glm::max(max, flat);
        }
        const Vec2 size = max - min;
        // An edge of no length has no direction, and its empty rectangle would win with an area of
        // 0.
        if (u == Vec3{} || size.x * size.y >= leastArea) continue;
        leastArea = size.x * size.y;
        best.origin = face[0].position + u * min.x + v * min.y;
        best.across = u * size.x;
        best.along = v * size.y;
    }
    // Lying charts pack better on shelves than standing ones.
    if (Length(best.along) > Length(best.across)) std::swap(best.across, best.along);
    // Sides of 3.1 and 1.1 take 16 and 6 steps, so the chart gets 17 by 7 texels, because the
    // outermost ones sit on the edges. Even a sliver gets 2, one for each edge.
    const Vec2 texels = glm::ceil(Vec2{Length(best.across), Length(best.along)} / kTexel);
    best.size = glm::clamp(IVec2{texels} + 1, 2, kLargestChart);
    return best;
}

/// Gathers the shards of one cell into a `CellMesh`.
class Merger {
public:
    // Keeps a reference to `averages`, which must outlive the merger. `toMoon` must have unit
    // length, or the areas compared with `kSmallestCaster` come out scaled.
    Merger(CellKey key, Vec3 toMoon, const CellMesh::Averages& averages)
        : area_(key.Area()), toMoon_(toMoon), averages_(averages) {}

    void Add(const Shard& shard) {
        model_ = shard.model.get();
        normalMatrix_ = glm::transpose(glm::inverse(Mat3{model_->transform}));
        mirrored_ = glm::determinant(Mat3{model_->transform}) < 0;
        // Indices count from zero in each mesh, so copies remembered from the last shard would be
        // mistaken for this one's.
        copies_.assign(model_->mesh->Data().vertices.size(), {});
        for (const Face& face : shard.faces) Add(face);
    }

    // Call it once, after the last shard, since it moves the cell out. Packing comes first, as it
    // sets the light map's size, by which the unmapped vertices' coordinates are divided.
    CellMesh Finish() {
        PackCharts();
        cell_.firstUnmapped = std::uint32_t(cell_.vertices.size());
        for (SurfaceVertex& vertex : unmapped_) vertex.lightUv = 0.5f / Vec2{cell_.lightMapSize};
        cell_.vertices.insert(cell_.vertices.end(), unmapped_.begin(), unmapped_.end());
        for (const Group& group : groups_) AddBatch(group);
        cell_.casters = Resolved(casters_);
        return std::move(cell_);
    }

private:
    struct Group {
        MaterialPtr material;
        std::vector<std::uint32_t> indices;
        Bounds bounds;
    };
    /// Where a mesh vertex went, and for which chart; 0 stands for the unmapped.
    struct Copy {
        std::size_t chart = ~std::size_t{0};
        std::uint32_t index = 0;
    };

    void Add(const Face& face) {
        const MeshData& mesh = model_->mesh->Data();
        Group& group = GroupOf(model_->MaterialOf(face.part));
        const auto firstVertex = std::uint32_t(cell_.vertices.size());
        // Chart numbers start at 1 and grow through the whole cell, so mapped faces never share
        // vertices: each needs its own place in the light map. Unmapped faces use 0 and can share
        // theirs within a shard.
        const std::size_t chart = face.mapped ? cell_.charts.size() + 1 : 0;
        const auto shared = [&](std::uint32_t index) {
            Copy& copy = copies_[index];
            if (copy.chart != chart) copy = {chart, Store(InWorld(mesh.vertices[index]), face.mapped)};
            return copy.index;
        };

        for (std::uint32_t i = face.firstIndex; i < face.firstIndex + face.indexCount; i += 3) {
            const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
            if (!face.cut) {
                AddTriangle(group, {shared(a), shared(b), shared(c)});
                continue;
            }
            // The new corners at the cell's border belong to no mesh vertex, so nothing is shared
            // here. A triangle trimmed to five corners becomes the fan 0-1-2, 0-2-3 and 0-3-4.
            std::vector polygon{InWorld(mesh.vertices[a]), InWorld(mesh.vertices[b]), InWorld(mesh.vertices[c])};
            for (const int axis : {0, 2}) polygon = Clipped(polygon, axis, area_.min[axis], area_.max[axis], Between);
            if (polygon.size() < 3) continue;
            std::vector<std::uint32_t> fan;
            for (const Vertex& vertex : polygon) fan.push_back(Store(vertex, face.mapped));
            for (std::size_t k = 2; k < fan.size(); ++k) AddTriangle(group, {fan[0], fan[k - 1], fan[k]});
        }

        // Nothing was added if the face is unmapped or lies wholly outside the cell, and
        // `FitChart` needs at least one vertex.
        if (cell_.vertices.size() == firstVertex) return;
        Chart& added = cell_.charts.emplace_back(FitChart(std::span(cell_.vertices).subspan(firstVertex)));
        added.firstVertex = firstVertex;
        added.vertexCount = std::uint32_t(cell_.vertices.size()) - firstVertex;
    }

    void AddTriangle(Group& group, std::array<std::uint32_t, 3> corners) {
        // Mirroring reverses the winding. Swapping two corners restores it, and the signed area
        // below relies on that too.
        if (mirrored_) std::swap(corners[1], corners[2]);
        const Vec3 a = PositionOf(corners[0]), b = PositionOf(corners[1]), c = PositionOf(corners[2]);
        group.indices.insert(group.indices.end(), corners.begin(), corners.end());
        group.bounds.Include(Bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});

        const Material& material = *group.material;
        // The triangle's area as the moon sees it, negative from behind. Legs of 0.07 that face
        // the moon squarely give 0.00245, too little to cast.
        const float seen = glm::dot(glm::cross(b - a, c - a), toMoon_) / 2;
        if (model_->castShadows && material.blend == Blend::Opaque &&
            (material.doubleSided ? std::abs(seen) : seen) > kSmallestCaster)
            casters_.insert(casters_.end(), corners.begin(), corners.end());
    }

    Vertex InWorld(Vertex vertex) const {
        vertex.position = model_->transform * Vec4{vertex.position, 1};
        vertex.normal = Normalized(normalMatrix_ * vertex.normal);
        return vertex;
    }

    // The third unmapped vertex gets index 2 with the top bit set, so indices into either list
    // must stay below that bit.
    std::uint32_t Store(const Vertex& vertex, bool mapped) {
        std::vector<SurfaceVertex>& list = mapped ? cell_.vertices : unmapped_;
        list.push_back(SurfaceVertex::Of(vertex));
        return std::uint32_t(list.size() - 1) | (mapped ? 0 : kUnmapped);
    }

    Vec3 PositionOf(std::uint32_t index) const {
        return (index & kUnmapped ? unmapped_ : cell_.vertices)[index & ~kUnmapped].position;
    }

    // The reference holds only until the next new material, which may move the groups in memory.
    Group& GroupOf(const MaterialPtr& material) {
        const auto found = std::ranges::find(groups_, material, &Group::material);
        return found != groups_.end() ? *found : groups_.emplace_back(Group{.material = material});
    }

    // With 100 mapped vertices, the flagged index 2 becomes 102. This works only once
    // `firstUnmapped` is set.
    Indices Resolved(Indices indices) const {
        for (std::uint32_t& index : indices)
            if (index & kUnmapped) index = (index & ~kUnmapped) + cell_.firstUnmapped;
        return indices;
    }

    void AddBatch(const Group& group) {
        CellMesh::Batch& batch = cell_.batches.emplace_back(CellMesh::Batch{group.material, {}, group.bounds});
        const Color average = group.material->texture ? averages_.at(group.material->texture) : colors::kWhite;
        const Indices indices = Resolved(group.indices);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const std::array corners{indices[i], indices[i + 1], indices[i + 2]};
            std::array<Vec3, 3> positions;
            for (std::size_t k = 0; k < 3; ++k) {
                SurfaceVertex& vertex = cell_.vertices[corners[k]];
                vertex.distantColor = Pixel::From(vertex.color.ToColor() * average);
                positions[k] = vertex.position;
            }
            batch.triangles.Add(corners, positions);
        }
    }

    /// Shelves, tallest first. The very first texel stays neutral, for the unmapped vertices to point at.
    void PackCharts() {
        std::ranges::stable_sort(cell_.charts, std::greater{}, [](const Chart& chart) { return chart.size.y; });
        int texels = 0, width = 1;
        for (const Chart& chart : cell_.charts) {
            texels += chart.size.x * chart.size.y;
            width = std::max(width, chart.size.x + 1);
        }
        // Aims at a roughly square map with some slack. Ten charts of 20 by 20 hold 4000 texels,
        // which makes it 75 wide; three fit on a shelf, so four shelves make it 80 high.
        width = std::max(width, int(std::sqrt(texels) * 1.2));
        IVec2 next{1, 0};
        int height = 1;
        for (Chart& chart : cell_.charts) {
            if (next.x + chart.size.x > width) next = {0, height};
            chart.corner = next;
            next.x += chart.size.x;
            height = std::max(height, next.y + chart.size.y);
        }
        cell_.lightMapSize = {width, height};

        // How far along a side the offset reaches, from 0 to 1. The tiny addend makes that 0 for a
        // side of no length, instead of dividing by zero.
        const auto share = [](Vec3 offset, Vec3 side) {
            return Clamp01(glm::dot(offset, side) / (glm::dot(side, side) + 1e-12f));
        };
        for (const Chart& chart : cell_.charts)
            for (SurfaceVertex& vertex : std::span(cell_.vertices).subspan(chart.firstVertex, chart.vertexCount)) {
                const Vec3 offset = vertex.position - chart.origin;
                const Vec2 texel = Vec2{share(offset, chart.across), share(offset, chart.along)} * Vec2{chart.size - 1};
                // The half hits the texel's centre: the middle of a chart 17 wide at corner 1
                // lands on 1 + 8 + 0.5 = 9.5 texels.
                vertex.lightUv = (Vec2{chart.corner} + texel + 0.5f) / Vec2{cell_.lightMapSize};
            }
    }

    Bounds area_;
    Vec3 toMoon_;
    const CellMesh::Averages& averages_;
    CellMesh cell_;
    std::vector<SurfaceVertex> unmapped_;
    std::vector<Group> groups_;
    std::vector<std::uint32_t> casters_;

    const Model* model_ = nullptr;
    Mat3 normalMatrix_;
    bool mirrored_ = false;
    std::vector<Copy> copies_;
};

} // namespace

// Starts without baked light and with the moon's full share. `lightUv` and `distantColor` are
// filled in by the merger, once the layout and the material's texture are at hand.
SurfaceVertex SurfaceVertex::Of(const Vertex& vertex) {
    return {.position = vertex.position,
            .normal = vertex.normal,
            .uv = vertex.uv,
            .color = Pixel::From(vertex.color),
            .light = {0, 0, 0, 255},
            .glow = std::uint8_t(Clamp01(vertex.glow) * 255),
            .joint = vertex.joint};
}

CellMesh CellMesh::Merge(CellKey key, const std::vector<Shard>& shards, Vec3 toMoon, const Averages& averages) {
    Merger merger(key, Normalized(toMoon), averages);
    for (const Shard& shard : shards) merger.Add(shard);
    return merger.Finish();
}

} // namespace magpie
