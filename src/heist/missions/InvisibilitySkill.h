#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/RunState.h"
#include "engine/render/Material.h"

namespace magpie {

class Camera;

/// Darkens the edges of its camera's picture and drains its colour.
class Vingette : public Component {
public:
    Shader _shader = Shader::Vignette;
    float MinRadius = 0.3f;
    float MaxRadius = 1;
    float Saturation = 1;

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    MaterialPtr _material;
};

/// The brief warp of view and time as the player fades from sight. It plays whenever it is enabled.
class InvisibilitySkill : public Component {
public:
    inline static bool Swapping = false;

    Ref<Vingette> _vingette;
    Curve<float> _innerVingette, _outerVingette, _saturation, _fov, _timeScale; ///< Each from time 0 to 1.
    Ref<Camera> _cameras;

    void SwapUniverses();

    void OnEnable() override { SwapUniverses(); }
    void OnDisable() override;

private:
    Sequence Swap();
    void Settle();

    inline static const ResetEachRun reset{Swapping};
};

} // namespace magpie
