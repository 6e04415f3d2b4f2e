#pragma once

#include "engine/render/Material.h"

#include <vector>

namespace magpie {

/// What a surface is made of: one shared material each. Their textures are nearly white and take their hue from
/// the vertex colours.
enum class Finish {
    Plain,
    Brick,
    Stone,
    Planks,
    Siding,
    Tiles,
    Checker,
    Wallpaper,
    Carpet,
    Asphalt,
    Paving,
    Concrete,
    Grass,
    Dirt,
    Water,
    RoofTiles,
    Metal,     ///< Corrugated sheet.
    ChainLink, ///< See-through, and seen from both sides.
    Glass,     ///< As transparent as the vertex alpha.
    Count
};

/// This run's materials, in the order of `Finish`. Everything shares them: change only a copy.
const std::vector<MaterialPtr>& FinishMaterials();
inline const MaterialPtr& MaterialOf(Finish finish) { return FinishMaterials()[std::size_t(finish)]; }
/// The metres after which the texture repeats.
float RepeatOf(Finish finish);

} // namespace magpie
