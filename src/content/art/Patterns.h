#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// The pictures behind `Finish`. Each gives the colour at a point of the unit square and repeats without a seam.
/// They are nearly white, so that vertex colours decide the hue.
namespace magpie::patterns {

Color Brick(Vec2 p);
Color Stone(Vec2 p);
Color Planks(Vec2 p);
Color Siding(Vec2 p);
Color Tiles(Vec2 p);
Color Checker(Vec2 p);
Color Wallpaper(Vec2 p);
Color Carpet(Vec2 p);
Color Asphalt(Vec2 p);
Color Paving(Vec2 p);
Color Concrete(Vec2 p);
Color Grass(Vec2 p);
Color Dirt(Vec2 p);
Color Water(Vec2 p);
Color RoofTiles(Vec2 p);
Color Metal(Vec2 p);
Color ChainLink(Vec2 p);

} // namespace magpie::patterns
