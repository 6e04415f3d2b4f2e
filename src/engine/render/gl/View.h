#pragma once

#include "engine/render/Camera.h"

namespace magpie {

/// How a scenery is looked at: all that a pass needs to know of a camera.
struct View {
    /// The height in pixels that sizes on the screen are given for.
    static constexpr float kReferenceHeight = 720;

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
    /// Pixels that later views paint over; nothing needs to be drawn there.
    std::vector<Rect> covered;

    /// The eye as a point; for an orthographic view, the direction towards it.
    Vec4 Origin() const { return orthographic ? Vec4{rotation * -kForward, 0} : Vec4{eye, 1}; }
    Mat4 ToClip() const { return projection * glm::inverse(Compose(eye, rotation)); }
};

} // namespace magpie
