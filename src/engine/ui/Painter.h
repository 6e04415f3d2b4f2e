#pragma once

#include "engine/render/OverlayList.h"
#include "engine/text/Atlas.h"
#include "engine/ui/UiSnapshot.h"

namespace magpie {

/// Draws one graphic. It takes the units of the graphic's own box, and applies the place, fade and button state that
/// the graphic inherits.
class Painter {
public:
    /// Draws all canvases.
    static void PaintAll(OverlayList& overlay);

    Painter(OverlayList& overlay, const UiNode& node);

    /// From now on draws only the convex part for which `dot(point, normal) <= limit` in each call.
    void Cut(Vec2 normal, float limit) { cuts_.push_back({normal, limit}); }
    void ClearCuts() { cuts_.clear(); }
    /// From now on multiplies colours by `tint` at the bottom of the box, fading to no change at its top.
    void SetBottomTint(Color tint) { bottomTint_ = tint; }

    void Quad(const Rect& rect, Color color, const TexturePtr& texture = {}, const Rect& uv = {0, 0, 1, 1});
    /// With `outline` above 0 only a rim is drawn.
    void RoundedRect(const Rect& rect, float radius, Color color, float outline = 0);
    void RoundedPicture(const Rect& rect, float radius, Color color, const TexturePtr& texture, const Rect& uv);
    /// The soft edge around a rounded rectangle. Its middle is left out unless `underSeeThrough`: below an opaque
    /// graphic it would never show, below a see-through one its absence would.
    void Shadow(const Rect& rect, float radius, float spread, float opacity, bool underSeeThrough = false);
    void Glyph(GlyphId glyph, float size, Vec2 pen, Color color);
    /// As large as fits `rect`, and centred by its ink.
    void Icon(char32_t icon, const Rect& rect, Color color);

private:
    struct HalfPlane {
        Vec2 normal;
        float limit;
    };

    void Polygon(std::span<const OverlayVertex> corners, const TexturePtr& texture);
    void Emit(std::span<const OverlayVertex> corners, const TexturePtr& texture);
    void FromCorner(const Rect& rect, float radius, float outline, float blur, Color color, bool middle = true);
    Color Shade(Color color, float height) const;

    OverlayList& overlay_;
    const UiNode& node_;
    UiBox box_;
    float scale_; ///< The pixels to a unit that images are rasterised for.
    Color bottomTint_;
    std::vector<HalfPlane> cuts_;
    std::vector<OverlayVertex> placed_;
};

} // namespace magpie
