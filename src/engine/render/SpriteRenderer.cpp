/*
 * Turns a sprite into a single quad, spanned by the list's axes when it is a billboard and by the
 * object's own otherwise.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Object.h"

namespace magpie {

SpriteRenderer::SpriteRenderer(TexturePtr texture, Vec2 spriteSize, Blend blend) : size(spriteSize) {
    SetMaterial(MakeMaterial({.shader = Shader::Unlit, .texture = std::move(texture), .blend = blend}));
}

void SpriteRenderer::AddQuads(QuadList& quads) const {
    const Object& owner = Owner();
    // A width of 2 at a scale of 3 reaches 3 to each side.
    const Vec2 half = size * Vec2{owner.WorldScale()} / 2.f;
    quads.Add(owner.Position(), (billboard ? quads.right : owner.Right()) * half.x,
              (billboard ? quads.up : owner.Up()) * half.y, color);
}

} // namespace magpie
