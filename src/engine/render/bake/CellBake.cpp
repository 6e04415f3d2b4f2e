/*
 * Bakes the light of a cell into its light map and, for vertices without a place there, into the
 * vertices themselves. `Bake` splits both into tasks for the worker pool. Each task narrows the
 * light field to its own surroundings before sampling. Charts are sampled as a whole first and
 * filtered afterwards, since the filter reads neighbouring texels.
 */
#include "engine/render/bake/CellMesh.h"
#include "engine/render/bake/WorkerPool.h"

#include <span>

namespace magpie {
namespace {

// Texels and vertices are lit in small groups, each with only the lamps and occluders around it.
constexpr int kTile = 10;
constexpr std::uint32_t kVertexRun = 64;
/// Samples keep this far from a face's edge, where they would graze the next wall.
constexpr float kInset = 0.02f;

// Light is halved so that values up to 2 survive the clamp to a byte: 1.5 is stored as 191. The
// moon's share goes into alpha.
Vec4 Channels(const LightSample& sample) { return {sample.light / 2.f, sample.moon}; }
Pixel Encode(Vec4 channels) { return Pixel::From({channels.r, channels.g, channels.b, channels.a}); }

Vec3 TexelPosition(const Chart& chart, IVec2 texel) {
    // The inset as a share of the face: 0.01 for one 2 long. Faces narrower than twice the inset
    // are sampled along their middle.
    const Vec2 inset = glm::min(kInset / (Vec2{Length(chart.across), Length(chart.along)} + 1e-6f), 0.5f);
    const Vec2 share = glm::clamp(Vec2{texel} / Vec2{chart.size - 1}, inset, 1.f - inset);
    return chart.origin + chart.across * share.x + chart.along * share.y;
}

Bounds BoundsOf(const Chart& chart, IVec2 first, IVec2 last) {
    Bounds bounds;
    // Positions change evenly across a chart, so the four corners bound every texel between them.
    for (const IVec2& texel : {first, last, IVec2{first.x, last.y}, IVec2{last.x, first.y}})
        bounds.Include(TexelPosition(chart, texel));
    return bounds;
}

std::vector<LightSample> SampleChart(const Chart& chart, const LightField& field, const Ambience& ambience) {
    std::vector<LightSample> samples(std::size_t(chart.size.x * chart.size.y));
    const LightField around = field.Within(BoundsOf(chart, {0, 0}, chart.size - 1));
    for (IVec2 first; first.y < chart.size.y; first.y += kTile)
        for (first.x = 0; first.x < chart.size.x; first.x += kTile) {
            // Inclusive, and cut off at the chart's edge: a width of 25 gives 0 to 9, 10 to 19 and
            // 20 to 24.
            const IVec2 last = glm::min(first + kTile, chart.size) - 1;
            const LightField local = around.Within(BoundsOf(chart, first, last));
            for (int y = first.y; y <= last.y; ++y)
                for (int x = first.x; x <= last.x; ++x)
                    samples[y * chart.size.x + x] = local.Sample(TexelPosition(chart, {x, y}), chart.normal, ambience);
        }
    return samples;
}

/// A blur softens the steps of shadow edges. Texels under a wall stay out of it and take their darkest open
/// neighbour instead, so that no light shows on the wall's far side.
Vec4 Filtered(const std::vector<LightSample>& samples, IVec2 size, IVec2 texel) {
    const LightSample& own = samples[texel.y * size.x + texel.x];
    Vec4 sum, darkest{1};
    float weights = 0;
    for (int y = std::max(texel.y - 1, 0); y <= std::min(texel.y + 1, size.y - 1); ++y)
        for (int x = std::max(texel.x - 1, 0); x <= std::min(texel.x + 1, size.x - 1); ++x) {
            const LightSample& sample = samples[y * size.x + x];
            if (sample.buried) continue;
            // Weights are 1, 2, 1 each way, 16 in all. At a chart's corner only 9 remain, so the
            // sum is divided by the weights actually used.
            const float weight = (x == texel.x ? 2.f : 1.f) * (y == texel.y ? 2.f : 1.f);
            sum += Channels(sample) * weight;
            weights += weight;
            if (Channels(sample).r < darkest.r) darkest = Channels(sample);
        }
    // With no open texel around, there is nothing to borrow.
    if (weights == 0) return Channels(own);
    return own.buried ? darkest : sum / weights;
}

void BakeChart(const Chart& chart, const LightField& field, const Ambience& ambience, Bitmap& lightMap) {
    const std::vector<LightSample> samples = SampleChart(chart, field, ambience);
    for (int y = 0; y < chart.size.y; ++y)
        for (int x = 0; x < chart.size.x; ++x)
            lightMap.At(chart.corner.x + x, chart.corner.y + y) = Encode(Filtered(samples, chart.size, {x, y}));
}

void BakeVertices(std::span<SurfaceVertex> vertices, const LightField& field, const Ambience& ambience) {
    Bounds bounds;
    for (const SurfaceVertex& vertex : vertices) bounds.Include(vertex.position);
    const LightField local = field.Within(bounds);
    for (SurfaceVertex& vertex : vertices)
        vertex.light = Encode(Channels(local.Sample(vertex.position, vertex.normal, ambience)));
}

} // namespace

Bitmap CellMesh::Bake(const LightField& field, const Ambience& ambience) {
    Bitmap lightMap(lightMapSize, {0, 0, 0, 255});
    const std::span unmapped = std::span(vertices).subspan(firstUnmapped);
    // Charts come first, then runs of vertices, rounded up: 3 charts and 130 vertices make 6
    // tasks, the last with 2 vertices.
    WorkerPool::Shared().For(charts.size() + (unmapped.size() + kVertexRun - 1) / kVertexRun, [&](std::size_t task) {
        if (task < charts.size()) return BakeChart(charts[task], field, ambience, lightMap);
        const std::span rest = unmapped.subspan((task - charts.size()) * kVertexRun);
        BakeVertices(rest.first(std::min<std::size_t>(rest.size(), kVertexRun)), field, ambience);
    });
    return lightMap;
}

} // namespace magpie
