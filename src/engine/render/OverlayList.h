#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/FlatVertex.h"

#include <array>
#include <optional>
#include <span>

namespace magpie {

/// A corner in screen pixels from the bottom left.
struct OverlayVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// The part of a convex shape for which `dot(position, normal) <= limit`.
std::vector<OverlayVertex> CutPolygon(std::span<const OverlayVertex> corners, Vec2 normal, float limit);

/// The flat shapes drawn over the world, later ones on top. Shapes with the same texture share a draw call unless
/// another texture lies between them and overlaps, and clipping costs none. An empty texture is plain colour,
/// which is the cheapest to fill.
class OverlayList {
public:
    struct Batch {
        TexturePtr texture;
        std::vector<FlatVertex> triangles;
        std::vector<Rect> covered;
    };
    using Painter = std::function<void(OverlayList&)>;

    /// Names who fills the list, for the rest of this run. It is called for each frame that is drawn, and only then.
    static void SetPainter(Painter painter);
    /// What the painter paints now.
    static OverlayList Paint();

    /// Cuts what is added from now on to a rectangle, or not at all.
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }
    void AddRect(const Rect& rect, Color color, const TexturePtr& texture = {}, const Rect& uv = {0, 0, 1, 1});
    /// The corners go around the quad, either way.
    void AddQuad(const std::array<OverlayVertex, 4>& corners, const TexturePtr& texture = {});
    /// Any convex shape.
    void AddPolygon(std::span<const OverlayVertex> corners, const TexturePtr& texture = {});

    const std::vector<Batch>& Batches() const { return batches_; }

private:
    Batch& BatchFor(const TexturePtr& texture, const Rect& area);

    std::vector<Batch> batches_;
    std::optional<Rect> clip_;
};

} // namespace magpie
