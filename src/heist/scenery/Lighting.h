#pragma once

// Small behaviours of lights and cameras.

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace magpie {

class Light;

/// Gives its camera a drawing distance for each of the five scenery layers.
class camera_culling : public Component {
public:
    static constexpr int kBuildingsLayer = 31, kBaseLayer = 30, kPropsLayer = 29, kTreesLayer = 28,
                         kGasStationLayer = 27;

    float BuildingsDistance = 0, BaseDistance = 0, PropsDistance = 0, TreesDistance = 0, GasStationDistance = 0;

    void OnUpdate() override;
};

/// Lets its light wander between two intensities. The light must not be a baked one.
class LightFlicker : public Component {
public:
    static constexpr float Tolerance = 0.0001f;

    float MinLightIntensity = 0.6f;
    float MaxLightIntensity = 1;
    float AccelerateTime = 0.15f;

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    float _targetIntensity = 1;
    float _lastIntensity = 1;
    float _timePassed = 0;
    Ref<Light> _lt;
    /// Its own stream: a lamp's wavering must not change the draws that the play depends on.
    Rng _rng;
};

/// Keeps its light on only while the player is near.
class LightOptimize : public Component {
public:
    float availableDistance = 0;
    float Distance = 0;
    Ref<Light> Lightcomponent;
    Ref<Object> Player;

    void OnUpdate() override;
};

/// The shape of a beam of light.
struct LightbeamSettings {
    float RadiusTop = 1;
    float RadiusBottom = 5;
    float Length = 10;
    int Subdivisions = 25;
    int SubdivisionsHeight = 6;
};

} // namespace magpie
