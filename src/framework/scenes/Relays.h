#pragma once

#include "engine/core/Component.h"

namespace magpie::ZNGS {

using TriggerAction = std::function<void(Collider& other)>;
using CollisionAction = std::function<void(const Collision& collision)>;

/// Passes its object's trigger contacts to actions. `ZNTrigger` adds it.
class QVTrigger : public Component {
public:
    TriggerAction enter, stay, exit;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Passes its object's collisions to actions. `ZNCollision` adds it.
class QVCollision : public Component {
public:
    CollisionAction enter, stay, exit_;

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

/// Attaches an action to a trigger at run time. An object holds one action for each phase; a new one replaces it.
namespace ZNTrigger {
void OnEnter(Collider& collider, TriggerAction action);
/// Kept without a caller: a phase that no trigger or collision of this game listens for.
void OnStay(Collider& collider, TriggerAction action);
/// Kept without a caller: a phase that no trigger or collision of this game listens for.
void OnExit(Collider& collider, TriggerAction action);
} // namespace ZNTrigger

/// The same for collisions.
namespace ZNCollision {
void OnEnter(Collider& collider, CollisionAction action);
/// Kept without a caller: a phase that no trigger or collision of this game listens for.
void OnStay(Collider& collider, CollisionAction action);
/// Kept without a caller: a phase that no trigger or collision of this game listens for.
void OnExit(Collider& collider, CollisionAction action);
} // namespace ZNCollision

} // namespace magpie::ZNGS
