#pragma once

// Lock levels. They read the player's experience and, so far, change nothing about a lock.

#include "framework/DevBehaviour.h"

namespace magpie {
class PlayerXP;

namespace DevArchitecture {

class LockSystem : public DevBehaviour {
public:
    int baseLevel = 1;
    int currentLevel = 1;
    int xpToReward = 0;
    Ref<PlayerXP> playerXP;

    /// Kept without a caller: the lock level and its reward do not change with the player's experience in this game.
    void AdjustLockLevel() {}
    /// Kept without a caller: the lock level and its reward do not change with the player's experience in this game.
    void AdjustLockXPReward() {}

    void OnEnable() override;
};

class DoorLock : public LockSystem {};
class SafeLock : public LockSystem {};

} // namespace DevArchitecture
} // namespace magpie
