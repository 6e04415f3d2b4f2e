#pragma once

#include "engine/math/Math.h"

namespace magpie {

/// The side of the moon's shadow map: 512, 1024, 1536 or 2048 texels.
enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// What the picture may cost. Changes show in the next frame.
struct QualitySettings {
    bool shadows = true;
    ShadowResolution shadowResolution = ShadowResolution::VeryHigh;
    float shadowDistance = 40;       ///< Metres ahead of the camera that have moon shadows, at least.
    float shadowNearPlaneOffset = 1; ///< Extra metres towards the moon in which things still cast.
    int shadowCascades = 2;          ///< One map serves all distances; with fewer than 2 its edges are not smoothed.
    int textureMipmapLimit = 0;      ///< How many of their finest levels mipmapped textures leave out.
    bool anisotropic = false;        ///< Sharper textures at grazing angles.
    int antiAliasing = -1; ///< Samples for each pixel, none below 2. Negative: only if the device has them for free.
    int verticalSync = 0;  ///< The swap interval that the window asks for.
};

namespace Quality {
/// This run's settings, to read or change.
QualitySettings& Settings();
/// The size in pixels at which the world is drawn before it is stretched over the screen. The UI stays sharp, and
/// screen positions keep their meaning.
IVec2 Resolution();
/// Only the height counts: the shape is always the screen's, and the size at most the screen's.
void SetResolution(IVec2 pixels);
} // namespace Quality

} // namespace magpie
