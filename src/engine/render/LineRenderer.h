#pragma once

#include "engine/render/Effect.h"

namespace magpie {

/// A ribbon through a list of points. The texture's u counts metres along it, and v runs across.
class LineRenderer : public Effect {
public:
    std::vector<Vec3> points;
    bool worldSpace = true; ///< Otherwise the points are local to the object.
    float width = 0.1f;     ///< Metres.
    Color startColor;
    Color endColor;
    bool flat = false; ///< Lies level, like paint on a road; otherwise it turns to the camera.
    bool loop = false;

    /// Grows `points` when it is too short.
    void SetPoint(int index, Vec3 point);

    void AddQuads(QuadList& quads) const override;
};

} // namespace magpie
