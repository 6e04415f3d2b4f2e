#pragma once

#include "engine/core/Component.h"
#include "framework/helpers/ZNTools.h"

namespace magpie {

class EnemyController;
class IOpenWorld;
class Image;

/// The player's alert meter. It drains in a watcher's view and refills outside; when it is empty, that watcher
/// catches the player.
class PlayerDetectionCheck : public Component {
public:
    inline static Ref<PlayerDetectionCheck> ins;

    Ref<Image> AlertbarFiller; ///< 1 is unseen, 0 caught.
    bool IsEnter = false;      ///< Being watched.
    Ref<Object> flashLight;
    TransfromObj _transfromObj; ///< Where the watching began, which is where a revive puts the player.
    float animaTime = 0;        ///< Where the camera's sweep froze.
    Ref<EnemyController> enemyController;

    void TorchTrigger();
    void RevivePlayer();
    void ResetDetection();
    void OnDetectionExit();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    /// Whether the open world's booster hides the player from guards.
    bool Ignored() const;
    void BeginWatch(Collider& view);
    void Drain(float amount, const Object& view);
    void Refill();
    void OnRevived();

    Ref<Collider> watchedBy_;
    Ref<Component> openWorld_;
    bool caughtInView_ = false;
};

} // namespace magpie
