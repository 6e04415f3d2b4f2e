/*
 * Plays a short warp by sampling five curves frame by frame: a coroutine writes the field of view,
 * the time scale and three vignette numbers, and the vignette component hands those numbers to its
 * material in the late update. Swapping stays true while the warp runs. Settle puts the end values
 * in place, whether the warp runs out or is disabled half way.
 */
#include "heist/missions/InvisibilitySkill.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"

namespace magpie {

void Vingette::OnEnable() { Owner().Require<Camera>().effect = _material = MakeMaterial({.shader = _shader}); }
void Vingette::OnDisable() { Owner().Require<Camera>().effect = nullptr; }

void Vingette::OnLateUpdate() {
    _material->SetFloat("_MinRadius", MinRadius);
    _material->SetFloat("_MaxRadius", MaxRadius);
    _material->SetFloat("_Saturation", Saturation);
}

void InvisibilitySkill::SwapUniverses() {
    StopAllSequences();
    StartSequence(Swap());
}

void InvisibilitySkill::OnDisable() {
    // Broken off half way, it would leave the game in slow motion.
    StopAllSequences();
    if (Swapping) Settle();
}

Sequence InvisibilitySkill::Swap() {
    Swapping = true;
    // Counts real time, because the loop itself bends the time scale: at 1.2 per second the warp
    // lasts about 0.83 seconds.
    for (float t = 0; t < 1; t += Time::RealDelta() * 1.2f) {
        _cameras->fieldOfView = _fov.Evaluate(t);
        _vingette->MinRadius = _innerVingette.Evaluate(t);
        _vingette->MaxRadius = _outerVingette.Evaluate(t);
        _vingette->Saturation = _saturation.Evaluate(t);
        // A panel that has halted the game meanwhile keeps it halted.
        if (Time::Scale() > 0) Time::SetScale(std::max(_timeScale.Evaluate(t), 0.01f));
        co_await NextFrame();
    }
    Settle();
}

void InvisibilitySkill::Settle() {
    // The loop's last sample lies below 1, so the curve's end value is set here.
    if (_cameras) _cameras->fieldOfView = _fov.Evaluate(1);
    if (_vingette) _vingette->MinRadius = _vingette->MaxRadius = _vingette->Saturation = 1;
    if (Time::Scale() > 0) Time::SetScale(1);
    Swapping = false;
}

} // namespace magpie
