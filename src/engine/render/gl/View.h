#pragma once

#include "engine/render/Camera.h"

namespace magpie {

/// How a scenery is looked at: all that a pass needs to know of a camera.
struct View {
    Vec3 eye;
    Quat rotation = kNoRotation;
    Mat4 projection{1};
    bool orthographic = false;
    Rect pixels; ///< On the surface that is drawn into.
    ClearMode clear = ClearMode::Color;
    Color background;
    LayerMask layers = layers::kAll;
    std::array<float, layers::kCount> layerCullDistances{};
    Ambience ambience;

    Mat4 ToClip() const { return projection * glm::inverse(Compose(eye, rotation)); }
};

} // namespace magpie
