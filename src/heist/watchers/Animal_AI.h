#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace magpie {

class Animator;
class AudioSource;

/// A guard dog: runs at a player who comes near, and trots home otherwise. It goes straight, so give it open ground,
/// or a `CharacterController` to stop it at walls.
class Animal_AI : public Component {
public:
    Ref<Object> target;
    Vec3 initialPos;        ///< Home.
    Ref<AudioSource> audio; ///< The bark, which plays while it is enabled.
    int range = 6;
    float rootationspeed = 0.1f; ///< The share of its turn that it makes each frame.
    float walkspeed = 0.04f;     ///< Metres for each frame.
    float near = 1.2f;           ///< It attacks from here.
    float alertSpeed = 0;        ///< How much of the player's meter each physics step in its cone takes.
    int enemypower = 0;          ///< Hits of fire taken.
    bool kill = false;
    bool startwaitbool = false;
    Ref<Animator> anim;

    void CatchingPlayer();

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Sequence StartWait();
    void Chase();
    void GoHome();
    void Face(Vec3 point);
    void Step();
    void Animate(bool idle, bool walk, bool swing);
    void Bark(bool barking);

    float calmUntil_ = 0; ///< After a revive it leaves the player a head start.
};

} // namespace magpie
