#pragma once

#include "engine/render/FlatVertex.h"
#include "engine/render/Visual.h"

namespace magpie {

/// Collects the quads of effects for one camera.
struct QuadList {
    Vec3 eye, right, up;             ///< The camera's place and axes.
    std::vector<FlatVertex> corners; ///< Four to a quad, in order around it.

    /// A quad that reaches `halfRight` and `halfUp` each way from `center`, showing the whole texture.
    void Add(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color);
};

/// A visual of unlit, two-sided quads that are made afresh for each picture. By default it is transparent.
/// Effects with equal materials that follow each other in depth share a draw call.
class Effect : public Visual {
public:
    virtual void AddQuads(QuadList& quads) const = 0;

protected:
    MaterialPtr DefaultMaterial() const override;
};

} // namespace magpie
