#pragma once

#include "engine/render/Texture.h"

namespace magpie {

/// A vertex of things that are not lit.
struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
};

} // namespace magpie
