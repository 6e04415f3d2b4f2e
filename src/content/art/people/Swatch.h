#pragma once

#include "content/art/MeshBuilder.h"

namespace magpie::people {

/// The cells of a palette texture, from left to right.
enum class Swatch { Skin, Hair, Top, Trim, Trousers, Shoes, Gear, Hands, Blush, Stubble, White, Dark, Gold, Count };

/// Paints what follows from the wearer's palette. The mesh must come from `SwatchedMesh`.
MeshBuilder& Use(MeshBuilder& b, Swatch swatch, float shade = 1);
MeshPtr SwatchedMesh(std::function<void(MeshBuilder&)> recipe);

} // namespace magpie::people
