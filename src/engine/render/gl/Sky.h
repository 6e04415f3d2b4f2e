#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/gl/Gpu.h"

namespace magpie {

/// The gradient, stars, moon and far skyline. All of it is coloured geometry, which fills faster than any texture.
class Sky {
public:
    /// Paints the pixels that nothing has been drawn on. `toClip` turns directions, and does not move them.
    void Draw(Gpu& gpu, const Ambience& ambience, const Mat4& toClip);
    /// All that lies below the horizon, which the dome leaves to the clear.
    static Color Below(const Ambience& ambience) { return ambience.fog.WithAlpha(1); }

private:
    std::optional<Ambience> builtFor_;
    Geometry geometry_;
    std::vector<Bounds> quads_; ///< Around each quad's corners.
};

} // namespace magpie
