#pragma once

#include "economy/Manager.h"
#include "economy/experience/XPTracks.h"

namespace magpie {

/// The three tracks that training and perks work on; kept across scenes. What play earns goes to `XPSystem` instead.
class XPManager : public Manager<XPManager> {
public:
    Ref<PlayerXP> playerXP;
    Ref<StealthXP> stealthXP;
    Ref<LockPickXP> lockPickXP;

    int GetPlayerLevel() const { return playerXP->GetLevel(); }
    int GetPlayerXP() const { return playerXP->GetXP(); }
    int GetPlayerMaxLevel() const { return playerXP->GetPlayerMaxLevel(); }
    int GetPlayerXPToLevelUp() const { return playerXP->GetXPToLevelUp(); }
    int GetPlayerBaseXP() const { return playerXP->GetPlayerBaseXP(); }

    int GetPlayerLockPickLevel() const { return lockPickXP->GetLevel(); }
    int GetPlayerLockpickXP() const { return lockPickXP->GetXP(); }
    /// Kept without a caller: an experience operation that no screen of this game calls.
    int GetPlayerLockpickMaxLevel() const { return lockPickXP->GetMaxLevel(); }
    int GetPlayerLockpickXPToLevelUP() const { return lockPickXP->GetXPLevelUp(); }

    int GetPlayerStealthLevel() const { return stealthXP->GetLevel(); }
    int GetPlayerStealthXP() const { return stealthXP->GetXP(); }
    /// Kept without a caller: an experience operation that no screen of this game calls.
    int GetPlayerStealthMaxLevel() const { return stealthXP->GetMaxLevel(); }
    int GetPlayerStealthXPToLevelUP() const { return stealthXP->GetXPLevelUp(); }

    /// Kept without a caller: an experience operation that no screen of this game calls.
    void AddPlayerXP(int value) { playerXP->AddXP(value); }
    void AddLockPickXP(int value) { lockPickXP->AddXP(value); }
    void AddStealthXP(int value) { stealthXP->AddXP(value); }
    /// Exactly one level-up.
    /// Kept without a caller: an experience operation that no screen of this game calls.
    void AddLockPickLevel() { AddLockPickXP(GetPlayerLockpickXPToLevelUP() - GetPlayerLockpickXP()); }
    /// Exactly one level-up.
    /// Kept without a caller: an experience operation that no screen of this game calls.
    void AddStealthLevel() { AddStealthXP(GetPlayerStealthXPToLevelUP() - GetPlayerStealthXP()); }

    void OnCreate() override { Settle("[MANAGER]- XP_MANAGER", Lifetime::Run); }
};

} // namespace magpie
