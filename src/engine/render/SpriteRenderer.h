#pragma once

#include "engine/render/Effect.h"

namespace magpie {

/// A flat picture in the world, showing its material's texture: markers, glints, glows.
class SpriteRenderer : public Effect {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(TexturePtr texture, Vec2 spriteSize = Vec2{1}, Blend blend = Blend::Transparent);

    Vec2 size{1}; ///< Metres, before the object's scale.
    Color color;
    bool billboard = true; ///< Faces the camera; otherwise it lies in the object's XY plane.

    void AddQuads(QuadList& quads) const override;
};

} // namespace magpie
