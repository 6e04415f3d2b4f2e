#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace magpie {

class Animator;
class CharacterController;
class Health;

/// A foe of the top-down character. It stands guard until it sees the character near, then runs at it and strikes
/// while in reach. It falls when its `Health` on the same object runs out.
class SimpleEnemy : public Component {
public:
    static constexpr const char* kTag = "enemy";

    float sightRange = 6;
    float speed = 2.6f;
    float reach = 1.1f;
    float damage = 0.1f; ///< Of the character's health, at each blow.
    float attackInterval = 1;
    Ref<Animator> animator; ///< When empty, the first on or below the object.
    AudioClipPtr blowSound;
    AudioClipPtr fallSound;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Strike(Health& target);
    void Fall();

    Ref<CharacterController> controller_;
    Ref<Health> health_;
    Vec3 home_;
    float cooldown_ = 0;
    bool chasing_ = false;
    bool fallen_ = false;
};

} // namespace magpie
