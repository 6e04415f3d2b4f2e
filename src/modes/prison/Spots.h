#pragma once

// The places in a prison level where the player steps in to do something: checkpoints, the laser switch, the key,
// the grenade and the time bomb.

#include "engine/core/Object.h"

namespace magpie {

class Button;
class ParticleEmitter;
class RigidBody;
class Text;

/// Pays the marker reward whenever the player reaches a checkpoint marker (tagged "Intractive").
class CheckPointsManager : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A checkpoint: it leads on to the next or ends the level.
class CheckPointController : public Component {
public:
    Ref<Object> NextCheckPoint;
    bool lastCheckPoint = false;
    bool isLaserLevel = false;

    void EnableNextPoint();
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The switch that turns the lasers off.
class DeactivateLasers : public Component {
public:
    Ref<Object> disableLaserBtn;
    Ref<Object> NextCheckPoint;
    std::vector<Ref<Object>> ui;

    void EnableNextPoint();
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

private:
    void Leave();
    bool inside_ = false;
};

/// Where the time bomb is planted.
class EnablePlantBombBtn : public Component {
public:
    Ref<Object> BombButton;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The key at the level's final point.
class FinalPointLevel1 : public Component {
public:
    Ref<Button> pickKey;
    Ref<Object> blackscrn;
    std::vector<Ref<Object>> ui;

    void OnTriggerEnter(Collider& other) override;
};

/// Where the bomb is picked up.
class PickGrenade : public Component {
public:
    Ref<Object> nextPoint;
    Ref<Object> pickBombBtn;

    void OnTriggerEnter(Collider& other) override;
};

/// Where a grenade is picked up.
class PickUpGrenade : public Component {
public:
    Ref<Button> pickGrenade;
    Ref<Object> blackscrn;
    std::vector<Ref<Object>> ui;

    void OnTriggerEnter(Collider& other) override;
};

/// The wall that the time bomb blows open.
class ExplodeWall : public Component {
public:
    float force = 100;
    Ref<Object> ForcePosition;
    Ref<RigidBody> rb;

    void Explode();
    void OnStart() override;
};

/// A grenade, or a time bomb that counts down on its own text, blows the wall and completes the level.
class GrenadeFunctionality : public Component {
public:
    bool isTimeBomb = false;
    float delay = 3;
    Ref<Text> timer;
    float countdown = 0;
    bool HasExploded = false;
    Ref<ParticleEmitter> ExplosionEffect;
    float radius = 5;
    float force = 700;
    Ref<Object> Player;

    void OnStart() override;
    void OnUpdate() override;

private:
    void Explode();
};

} // namespace magpie
