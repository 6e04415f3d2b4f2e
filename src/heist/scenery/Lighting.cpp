/*
 * Tunes cameras and lamps while the game runs: drawing distances by layer, a wavering intensity,
 * and a light switched by the player's distance. The three components share no state. Their
 * settings are read again as they work, so a changed value takes effect without a restart.
 */
#include "heist/scenery/Lighting.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "framework/state/DevGameConstants.h"

namespace magpie {

void camera_culling::OnUpdate() {
    auto& distances = Owner().Require<Camera>().layerCullDistances;
    // Clearing first leaves a distance on the five layers below and on no other.
    distances = {};
    distances[kBuildingsLayer] = BuildingsDistance;
    distances[kBaseLayer] = BaseDistance;
    distances[kPropsLayer] = PropsDistance;
    distances[kTreesLayer] = TreesDistance;
    distances[kGasStationLayer] = GasStationDistance;
}

void LightFlicker::OnStart() {
    _lt = Owner().Require<Light>();
    _lastIntensity = _lt->intensity;
    // Seeded by where it hangs, so that two lamps waver apart and each the same in every run.
    const Vec3 at = Owner().Position() * 100.f;
    // The OR with 1 keeps the seed from being zero, as it would be for a lamp at the origin.
    _rng = Rng{
        std::uint64_t(std::int64_t(at.x) * 73856093 ^ std::int64_t(at.y) * 19349663 ^ std::int64_t(at.z) * 83492791) |
        1};
    OnPhysicsStep();
}

void LightFlicker::OnPhysicsStep() {
    _timePassed += Time::Delta();
    // Halfway through AccelerateTime, at 0.075 of 0.15 seconds, a lamp going from 0.6 to 1 stands
    // at 0.8. The next target is drawn only once this one is reached within Tolerance.
    _lt->intensity = Lerp(_lastIntensity, _targetIntensity, _timePassed / AccelerateTime);
    if (std::abs(_lt->intensity - _targetIntensity) >= Tolerance) return;
    _lastIntensity = _lt->intensity;
    _targetIntensity = _rng.Range(MinLightIntensity, MaxLightIntensity);
    _timePassed = 0;
}

void LightOptimize::OnUpdate() {
    // The spawner may switch the player on after this has started.
    if (!Player) Player = Object::FindWithTag(DevGameConstants::PLAYER_TAG);
    if (!Lightcomponent) Lightcomponent = Owner().Require<Light>();
    if (!Player) return;
    Distance = magpie::Distance(Player->Position(), Owner().Position());
    if (Distance != availableDistance) Lightcomponent->SetEnabled(Distance < availableDistance);
}

} // namespace magpie
