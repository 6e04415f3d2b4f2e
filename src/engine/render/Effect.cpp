/*
 * Builds effect quads corner by corner and supplies the one default material they share.
 */
#include "engine/render/Effect.h"

namespace magpie {

void QuadList::Add(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color) {
    const Pixel pixel = Pixel::From(color);
    // Maps 0 and 1 to -1 and +1: (0, 1) lands at center - halfRight + halfUp.
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        corners.push_back({center + halfRight * (uv.x * 2 - 1) + halfUp * (uv.y * 2 - 1), uv, pixel});
}

MaterialPtr Effect::DefaultMaterial() const {
    static const MaterialPtr plain = MakeMaterial({.shader = Shader::Unlit, .blend = Blend::Transparent});
    return plain;
}

} // namespace magpie
