#pragma once

#include "engine/render/Scenery.h"
#include "engine/render/gl/Sky.h"

#include <set>

namespace magpie {

/// The textures that drawing a scenery may read.
std::set<TexturePtr> TexturesOf(const Scenery& scenery);

/// Renders those of `textures` that are pictures and have not been rendered yet. Call it between passes.
void DevelopPictures(Gpu& gpu, Sky& sky, const std::set<TexturePtr>& textures);

} // namespace magpie
