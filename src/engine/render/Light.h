#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <vector>

namespace magpie {

enum class LightType { Point, Spot };

/// A lamp at its object's place; a spot shines along the object's forward axis.
class Light : public Component {
public:
    Light() = default;
    Light(Color lightColor, float lightRange, float lightIntensity = 1)
        : color(lightColor), range(lightRange), intensity(lightIntensity) {}

    LightType type = LightType::Point;
    Color color{1, 0.78f, 0.48f};
    float range = 8;      ///< Metres. The light has faded to nothing there, and to about half at half of it.
    float intensity = 1;  ///< 1 shows a near surface in its full colour.
    float spotAngle = 50; ///< The whole width of the cone.
    /// Baked lamps are free to draw, any number of them, and occluders stop them; keep them out of occluders.
    /// Switching one bakes its surroundings again. Turn this off for what moves or flickers, such as a torch:
    /// those shine through walls, and only the two that matter most light any one surface.
    bool baked = true;
    float halo = 0; ///< The radius in metres of a glow in the air around the lamp.

    /// The enabled ones of this run.
    static std::vector<Light*> All();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t ticket_ = 0;
};

} // namespace magpie
