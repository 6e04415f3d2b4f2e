#pragma once

#include "engine/core/Layers.h"
#include "engine/math/Shapes.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Material.h"

#include <array>

namespace magpie {

/// What a camera puts behind the things it sees. `DepthOnly` keeps the picture of the cameras before it.
enum class ClearMode { Sky, Color, DepthOnly };

/// Looks along its object's forward axis. Everything here works without a graphics device.
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    float fieldOfView = 60; ///< Vertical.
    float nearClip = 0.1f;
    float farClip = 300;
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height of the view, in metres.
    /// Cameras draw in rising order. One that a later camera covers entirely costs nothing.
    float depth = 0;
    ClearMode clear = ClearMode::Sky;
    Color background = colors::kBlack;
    /// The layers whose visuals and lights it sees.
    LayerMask cullingMask = ~layers::Mask(layers::kCloseUp, layers::kMinimap);
    /// Metres beyond which a layer is not drawn; 0 leaves it to `farClip`.
    std::array<float, layers::kCount> layerCullDistances{};
    Rect viewport{0, 0, 1, 1}; ///< As fractions of the screen or the target.
    /// A `Texture::RenderTarget` to draw into in place of the screen. It is drawn only in frames that show it.
    TexturePtr target;
    /// Takes the place of the scene's ambience for all but baked light: for close-ups, previews and maps.
    std::optional<Ambience> ambience;
    bool shadows = true; ///< Turn it off for maps and close-ups.
    /// A material with `Shader::Vignette` that the finished picture is copied through; may be empty.
    MaterialPtr effect;

    /// The enabled camera whose object is tagged `kMainTag`, or null. Of several, the one enabled first.
    static Camera* Main();
    /// The enabled ones, in drawing order.
    static std::vector<Camera*> All();

    /// The viewport in pixels.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // In these, x and y are pixels from the bottom left, or fractions of the viewport, and z is the distance in
    // front of the camera in metres: negative behind it.

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec2 ScreenToViewport(Vec2 point) const;
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 point) const;
    Ray ViewportRay(Vec2 point) const;
    /// Whether any of the box may lie in view, walls aside.
    bool Sees(const Bounds& bounds) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t ticket_ = 0;
};

} // namespace magpie
