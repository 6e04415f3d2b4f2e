/*
 * Collects flat shapes into batches of triangles by texture. Each run's painter fills a fresh list
 * through `Paint`; rectangles and quads all end up in `AddPolygon`, which drops invisible shapes,
 * clips the rest and asks `BatchFor` where they may go. Every batch remembers the areas it covers,
 * so that a later shape joins an earlier batch only if that leaves the visible order intact.
 */
#include "engine/render/OverlayList.h"

#include "engine/core/Fault.h"
#include "engine/core/RunState.h"

#include <algorithm>

namespace magpie {
namespace {

struct PainterSlot {
    OverlayList::Painter painter;
};

Rect AreaOf(std::span<const OverlayVertex> corners) {
    Vec2 min = corners.front().position, max = min;
    for (const OverlayVertex& corner : corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    return Rect::Between(min, max);
}

} // namespace

std::vector<OverlayVertex> CutPolygon(std::span<const OverlayVertex> corners, Vec2 normal, float limit) {
    std::vector<OverlayVertex> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const OverlayVertex& a = corners[i];
        const OverlayVertex& b = corners[(i + 1) % corners.size()];
        const float depthA = limit - glm::dot(a.position, normal), depthB = limit - glm::dot(b.position, normal);
        if (depthA >= 0) kept.push_back(a);
        // Only an edge that truly crosses the line gets a new corner. One that ends on the line
        // has a product of 0, which avoids a double corner and a division by zero.
        if (depthA * depthB >= 0) continue;
        // With a limit of 10 along x, an edge from 4 to 14 has depths 6 and -4, so t is 0.6 and
        // the cut falls at 10.
        const float t = depthA / (depthA - depthB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    return kept;
}

void OverlayList::SetPainter(Painter painter) { PerRun<PainterSlot>().painter = std::move(painter); }

OverlayList OverlayList::Paint() {
    OverlayList list;
    if (const Painter& painter = PerRun<PainterSlot>().painter) Guarded("painting the UI", [&] { painter(list); });
    return list;
}

void OverlayList::AddRect(const Rect& rect, Color color, const TexturePtr& texture, const Rect& uv) {
    const auto corner = [&](Vec2 at) {
        return OverlayVertex{rect.Min() + rect.Size() * at, uv.Min() + uv.Size() * at, color};
    };
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, texture);
}

void OverlayList::AddQuad(const std::array<OverlayVertex, 4>& corners, const TexturePtr& texture) {
    AddPolygon(corners, texture);
}

void OverlayList::AddPolygon(std::span<const OverlayVertex> corners, const TexturePtr& texture) {
    // An empty span returns here too, which `AreaOf` needs because it reads the first corner.
    if (std::ranges::all_of(corners, [](const OverlayVertex& corner) { return corner.color.a <= 0; })) return;
    Rect area = AreaOf(corners);
    std::vector<OverlayVertex> clipped;
    if (clip_ && !(clip_->Contains(area.Min()) && clip_->Contains(area.Max()))) {
        area = area.Intersection(*clip_);
        for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
            clipped = CutPolygon(corners, axis, glm::dot(clip_->Max(), axis));
            // Negating both the axis and the limit turns "at most" into "at least", which cuts at
            // the lower edge.
            clipped = CutPolygon(clipped, -axis, -glm::dot(clip_->Min(), axis));
            // The span must follow the new vector, since the assignments above replaced the
            // storage it may have pointed to.
            corners = clipped;
        }
    }
    if (area.Empty() || corners.size() < 3) return;

    Batch& batch = BatchFor(texture, area);
    // A fan around the first corner, hence the need for a convex shape: four corners give 0 1 2
    // and 0 2 3.
    for (std::size_t i = 2; i < corners.size(); ++i)
        for (const OverlayVertex* corner : {&corners[0], &corners[i - 1], &corners[i]})
            batch.triangles.push_back({{corner->position, 0}, corner->uv, Pixel::From(corner->color)});
    batch.covered.push_back(area);
}

OverlayList::Batch& OverlayList::BatchFor(const TexturePtr& texture, const Rect& area) {
    // Searches from the newest batch back. Joining an older one draws the shape beneath all
    // batches after it, so the search stops at the first that overlaps `area`. The texture is
    // compared first because order within a batch is kept anyway.
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        if (batch->texture == texture) return *batch;
        if (std::ranges::any_of(batch->covered, [&](const Rect& other) { return other.Overlaps(area); })) break;
    }
    return batches_.emplace_back(Batch{.texture = texture});
}

} // namespace magpie
