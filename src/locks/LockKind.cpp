/*
 * Carries a lock's outcome back to its container and returns the player to the level.
 * `OpenContainer` and `FailContainer` do not check `Decide` themselves, so a lock must call it
 * first and go on only if it returns true.
 */
#include "locks/LockKind.h"

#include "engine/Core.h"
#include "heist/Switching.h"
#include "locks/PKBombLock.h"
#include "locks/PKContainer.h"
#include "locks/PKLock.h"
#include "locks/PKPanelLock.h"
#include "locks/PKSafeLock.h"

namespace magpie::PKToolkit {

bool LockKind::Decide() {
    if (decided_) return false;
    decided_ = true;
    return true;
}

PKContainer* LockKind::Container() const { return lockParent ? lockParent->Get<PKContainer>() : nullptr; }

void LockKind::WakeContainer() const {
    if (lockParent) lockParent->SetActive(true);
}

bool LockKind::OpenContainer() const {
    PKContainer* container = Container();
    if (!container) return false;
    WakeContainer();
    // Must come before `Activate`, which would otherwise meet a container that is still locked.
    container->locked = false;
    container->Activate();
    return true;
}

void LockKind::FailContainer() const {
    if (PKContainer* container = Container()) {
        WakeContainer();
        container->FailActivate();
    }
}

void LockKind::LeaveToLevel() {
    Switch(activator, true);
    WakeContainer();
    Owner().Destroy();
}

void LockKind::Abandon() {
    // The result is ignored: even after an earlier outcome, the player and the container are
    // switched back on.
    Decide();
    Switch(activator, true);
    WakeContainer();
    if (PKContainer* container = Container()) container->AbandonLock();
}

// The order settles which lock counts when an object has several; null when it has none.
LockKind* FirstLockKind(const Object& object) {
    if (auto* pin = object.Get<PKLock>()) return pin;
    if (auto* safe = object.Get<PKSafeLock>()) return safe;
    if (auto* bomb = object.Get<PKBombLock>()) return bomb;
    return object.Get<PKPanelLock>();
}

} // namespace magpie::PKToolkit
