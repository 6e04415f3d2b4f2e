/*
 * Turns a table of recipes into one shared material per Finish. The table, the textures and the
 * materials all use the enum's value as their index.
 */
#include "content/art/Finish.h"

#include "content/art/Patterns.h"
#include "engine/core/RunState.h"

namespace magpie {
namespace {

struct Recipe {
    Color (*pattern)(Vec2) = nullptr;
    float repeat = 1;
    int pixels = 256;
    Blend blend = Blend::Opaque;
};

// The rows must follow the order of Finish. A missing last row would still compile and give a
// plain, opaque finish.
constexpr Recipe kRecipes[std::size_t(Finish::Count)] = {
    {},
    {patterns::Brick, 1.6f},
    {patterns::Stone, 2.2f},
    {patterns::Planks, 1.8f},
    {patterns::Siding, 1.9f, 128},
    {patterns::Tiles, 1.6f},
    {patterns::Checker, 2.8f},
    {patterns::Wallpaper, 1.6f},
    {patterns::Carpet, 2},
    {patterns::Asphalt, 5},
    {patterns::Paving, 2.8f},
    {patterns::Concrete, 3},
    {patterns::Grass, 6},
    {patterns::Dirt, 5},
    {patterns::Water, 12},
    {patterns::RoofTiles, 2.4f},
    {patterns::Metal, 2.4f, 128},
    {patterns::ChainLink, 1, 128, Blend::Transparent},
    {.blend = Blend::Transparent},
};

// Drawn once and kept for the whole program, while the materials are made anew for each run.
// Finishes without a pattern hold a null, so that the places still match.
const std::vector<TexturePtr>& Textures() {
    static const auto textures = [] {
        std::vector<TexturePtr> made;
        for (const Recipe& recipe : kRecipes)
            made.push_back(recipe.pattern ? Texture::FromFunction(IVec2{recipe.pixels}, recipe.pattern) : nullptr);
        return made;
    }();
    return textures;
}

struct FinishSet {
    FinishSet() {
        for (std::size_t i = 0; i < std::size(kRecipes); ++i)
            materials.push_back(MakeMaterial({.texture = Textures()[i], .blend = kRecipes[i].blend}));
        materials[std::size_t(Finish::ChainLink)]->doubleSided = true;
    }

    std::vector<MaterialPtr> materials;
};

} // namespace

const std::vector<MaterialPtr>& FinishMaterials() { return PerRun<FinishSet>().materials; }

float RepeatOf(Finish finish) { return kRecipes[std::size_t(finish)].repeat; }

} // namespace magpie
