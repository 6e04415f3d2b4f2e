#pragma once

// The things that blow up or break in a level.

#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"

namespace magpie {

class RigidBody;

/// A vault whose door is a heap of kinematic bodies among its children, waiting for the blast.
class VaultDoorHandler : public Component {
public:
    /// In world space. The pieces fly away from it.
    static constexpr Vec3 kBlastOrigin{0, 0, 1};

    std::vector<Ref<RigidBody>> vaultRigidbodyList;
    float force = 0;
    float radious = 0;
    float timeToBlast = 0;
    Ref<Object> explosionObject, explosionBombObject, InnerDoor;

    /// Sets the charge, which shows after three seconds and goes off after `timeToBlast`.
    void InvokeBlastVault();
    void ActiveBomb();
    void ActiveExplosion();
    void BlastVault();
    /// Only throws the pieces.
    void BlastVaultLevelSix();
    /// Kept without a caller: a step of the charge that no mission of this game calls.
    void ResetFillBarImage() {}

    void OnStart() override;
};

/// A charge that goes off as soon as it starts, and again every `fireRate` seconds unless `blast` is set.
class Bomb : public Component {
public:
    Template explodEffect;
    bool blast = false;
    int radious = 5;
    float force = 700;
    float nextFire = 0;
    float fireRate = 0;
    std::vector<Ref<Collider>> colider; ///< What the last explosion reached.

    void OnStart() override { Explode(); }
    void OnUpdate() override;

private:
    void Explode();
};

/// A prop that flies to pieces when it is hit hard or the player walks into it.
class BreakableObject : public Component {
public:
    Template fragments; ///< With a body on each piece.
    float waitForDestroy = 2;
    float explosiveForce = 350;
    float durability = 5; ///< The speed of impact that it survives.
    AudioClipPtr breakSound;
    Template breakEffect;
    bool isbroken = false;

    void BreakIt();

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Hit(const Collision& collision);
    Sequence Break();
    void Scatter(Object& pieces);
};

} // namespace magpie
