#pragma once

#include "engine/render/Effect.h"
#include "engine/render/Frustum.h"
#include "engine/render/bake/Occlusion.h"
#include "engine/render/gl/Sky.h"
#include "engine/render/gl/SurfacePainter.h"

namespace magpie {

/// One view of a scenery. It culls, then draws what is opaque from near to far, the ground, the sky, and what is
/// see-through from far to near.
class ScenePass {
public:
    /// `shadows` may be null.
    ScenePass(Gpu& gpu, const View& view, const Scenery& scenery, StaticWorld& world, const ShadowMap* shadows);

    /// Into the framebuffer that is bound.
    void Draw(Sky& sky);

private:
    /// A static batch, a part of a moving model, or the quads of an effect.
    struct Item {
        MaterialPtr material;
        float order = 0;
        const StaticWorld::Cell* cell = nullptr;
        Indices indices; ///< Into the cell. With no material, they are its distant triangles.
        Bounds bounds;
        const Model* model = nullptr;
        std::size_t part = 0;
        std::vector<FlatVertex> corners;
    };

    bool Sees(const Bounds& bounds, int layer, bool fogged = true) const;
    std::vector<Lamp> VisibleLiveLamps() const;
    QuadList NewQuads() const;
    void Queue(Item item, const Bounds& bounds);
    TriangleSet::Viewer Viewer() const;
    void QueueStatic();
    void QueueMoving();
    void QueueEffects();
    void Clear() const;
    void DrawItems(std::vector<Item>& items);
    void DrawHalos();

    Gpu& gpu_;
    const View& view_;
    const Scenery& scenery_;
    StaticWorld& world_;
    Frustum frustum_;
    Occlusion occlusion_;
    SurfacePainter painter_;
    std::vector<Item> opaque_, blended_;
    QuadList contactShadows_;
};

} // namespace magpie
