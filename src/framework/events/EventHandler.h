#pragma once

#include "framework/events/GameEvent.h"

#include <string>

namespace magpie {

class Camera;
class Object;

/// The game-wide event bus: how components that hold no reference to each other talk.
struct EventHandler {
    EventHandler() = delete;

    static GameEvent<> OnStart;
    static GameEvent<int> OnDeath;
    static GameEvent<> OnGamePaused;
    static GameEvent<> OnGameResume;
    static GameEvent<> OnEnemyDead;
    static GameEvent<> OnLevelComplete;
    static GameEvent<> OnLevelFail;
    static GameEvent<> OnPlayerSpawn;
    static GameEvent<Object*> OnPlayerTransform;
    static GameEvent<Camera*> OnCameraChange;
    static GameEvent<int> OnWeaponBuild;
    static GameEvent<> OnPartsPerchased;
    static GameEvent<int> OnBoostPurchased;
    static GameEvent<> OnCurrencyUpdate;
    static GameEvent<> ContractTutorial;
    static GameEvent<const std::string&, int> AddExperience; ///< The experience record's name, and the amount.
    static GameEvent<> ButtonSound;
    static GameEvent<int> ShowInterstitial; ///< A slot number.
    static GameEvent<const std::string&> AnalyticsEvent;
    static GameEvent<int> OnSkillUp; ///< The experience that the skill's new level is worth.
    static GameEvent<> OnLockPickSkillLevelUp;
    static GameEvent<> OnStealthSkillLevelUp;
    static GameEvent<> OnPerkPointUpdate;
    static GameEvent<> OnPlayerLevelUp;
    static GameEvent<> OnDetectionAreaEnter;
    static GameEvent<> OnDetectionAreaExit;
    static GameEvent<int> OnRayCastHit; ///< The catalogue id of the item under the reticle.
    static GameEvent<int> OnRayCastExit;
    static GameEvent<> OnPerkBuy;
    static GameEvent<> OnPlayerDetectionReward;
    static GameEvent<> OnLevelTimeUpReward;
    static GameEvent<> OnPlayerMovesUpReward;
    static GameEvent<> OnLockPickReward;
    static GameEvent<> OnLevelCompleteReward;
    static GameEvent<> OnPerkRequirementReward;
    static GameEvent<bool> OnTrainingCashReward;
    static GameEvent<> OnDisableGUI;
    static GameEvent<> OnEnableGUI;
};

} // namespace magpie
