/*
 * Lets one mesh be worn in many colour schemes. Use paints a swatch's number in place of a colour,
 * SwatchedMesh turns that number into a texture coordinate once the recipe has run, and
 * PaletteTexture supplies a strip with one cell for each swatch. The three agree only through the
 * order of the Swatch enum.
 */
#include "content/art/people/Swatch.h"

#include "content/art/people/PersonLook.h"

#include <map>

namespace magpie::people {
namespace {

constexpr int kSwatches = int(Swatch::Count);
constexpr int kCell = 4; // Texels; wide enough that filtering never mixes neighbours.

// The entries must keep the order of Swatch, as they are looked up by position. A `gloves` value
// of 0 means bare hands, which take the skin's colour.
std::array<Color, kSwatches> ColorsOf(const Palette& p) {
    const auto hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
    const Color skin = hex(p.skin);
    return {skin,
            hex(p.hair),
            hex(p.top),
            hex(p.trim),
            hex(p.trousers),
            hex(p.shoes),
            hex(p.gear),
            p.gloves ? hex(p.gloves) : skin,
            skin * Color{1, 0.85f, 0.82f},
            Lerp(skin, hex(0x3A3440), 0.3f),
            hex(0xFFFFFF),
            hex(0x1B1A24),
            hex(0xFFC53D)};
}

/// The tips of smooth solids leave triangles with no area, a tenth of a figure's count.
void DropSlivers(MeshData& data) {
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return data.vertices[data.indices[i + n]].position; };
        // Compares positions rather than indices, since separate vertices can share a place. The
        // vertices themselves stay.
        if (corner(0) != corner(1) && corner(1) != corner(2) && corner(2) != corner(0))
            kept.insert(kept.end(), &data.indices[i], &data.indices[i] + 3);
    }
    data.indices = std::move(kept);
    data.parts.clear();
}

} // namespace

// The builder has no texture coordinates of its own, so the swatch travels in the paint's green channel.
MeshBuilder& Use(MeshBuilder& b, Swatch swatch, float shade) { return b.Paint(Color{shade, float(swatch), 0}); }

MeshPtr SwatchedMesh(std::function<void(MeshBuilder&)> recipe) {
    return Mesh::Deferred([recipe = std::move(recipe)] {
        MeshBuilder builder;
        recipe(builder.Smooth());
        MeshData data = builder.Data();
        for (Vertex& vertex : data.vertices) {
            // Aims at the middle of the cell: Top, number 2, gets 2.5 / 13, about 0.19. This must
            // come before the next line, which overwrites the green channel and leaves only the
            // shade.
            vertex.uv = {(vertex.color.g + 0.5f) / kSwatches, 0.5f};
            vertex.color = colors::kWhite.Shaded(vertex.color.r);
        }
        DropSlivers(data);
        return data;
    });
}

TexturePtr PaletteTexture(const Palette& palette) {
    static std::map<Palette, TexturePtr> textures;
    TexturePtr& texture = textures[palette];
    if (!texture) {
        const auto colorAt = [cells = ColorsOf(palette)](Vec2 uv) { return cells[std::size_t(uv.x * kSwatches)]; };
        texture = Texture::FromFunction({kSwatches * kCell, 1}, colorAt, kFlatSampling);
    }
    return texture;
}

MaterialPtr PaletteMaterial(const Palette& palette) {
    const TexturePtr texture = PaletteTexture(palette);
    // The same texture colours the emission, so each swatch glows faintly in its own colour.
    return MakeMaterial({.texture = texture, .emission = {0.16f, 0.14f, 0.13f}, .emissionMap = texture});
}

} // namespace magpie::people
