/*
 * Turns a string into textured quads in world space. The text is laid out in pixels, each glyph is
 * looked up in one atlas shared by all world text, and its corners are placed along two axes
 * around the object's position.
 */
#include "engine/ui/WorldText.h"

#include "engine/core/Object.h"
#include "engine/text/Atlas.h"
#include "engine/text/TextBlock.h"

namespace magpie {
namespace {

constexpr int kGlyphPixels = 64;

Atlas& WorldAtlas() {
    static Atlas atlas{true};
    return atlas;
}

} // namespace

MaterialPtr WorldText::DefaultMaterial() const {
    static const MaterialPtr material = std::make_shared<Material>(*Effect::DefaultMaterial());
    // Set on every call, so the one shared material follows the atlas's page.
    material->texture = WorldAtlas().Page();
    return material;
}

void WorldText::AddQuads(QuadList& quads) const {
    const TextBlock& block = TextBlock::Cached(block_, text, {font, kGlyphPixels, kGlyphPixels});
    // Metres per layout pixel: a height of 0.3 gives 0.3 / 64, about 0.0047, before the object's
    // own scale.
    const Vec3 scale = Owner().WorldScale() * (height / kGlyphPixels);
    const Vec3 right = (faceCamera ? quads.right : Owner().Right()) * scale.x;
    const Vec3 up = (faceCamera ? quads.up : Owner().Up()) * scale.y;
    const Vec3 center = Owner().Position();
    for (const TextBlock::Glyph& glyph : block.glyphs) {
        const Atlas::Stamp& stamp = WorldAtlas().Glyph(glyph.id, kGlyphPixels);
        if (stamp.pixels.Empty()) continue;
        for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
            const Vec2 at = glyph.pen + stamp.pixels.Min() + stamp.pixels.Size() * corner;
            quads.corners.push_back({center + right * at.x + up * at.y, stamp.uv.Min() + stamp.uv.Size() * corner,
                                     Pixel::From(glyph.color.value_or(color))});
        }
    }
}

} // namespace magpie
