/*
 * Gives the game-wide events their storage. Components add listeners, and a send runs them at once
 * on the sender's call stack. Each event's constructor also registers a clean-up, so the listeners
 * of one run do not carry over into the next.
 */
#include "framework/events/EventHandler.h"

namespace magpie {

// These are constructed during static initialisation, whose order between source files is not
// fixed, so another file's static initialiser must not add listeners or send here.
GameEvent<> EventHandler::OnStart;
GameEvent<int> EventHandler::OnDeath;
GameEvent<> EventHandler::OnGamePaused;
GameEvent<> EventHandler::OnGameResume;
GameEvent<> EventHandler::OnEnemyDead;
GameEvent<> EventHandler::OnLevelComplete;
GameEvent<> EventHandler::OnLevelFail;
GameEvent<> EventHandler::OnPlayerSpawn;
GameEvent<Object*> EventHandler::OnPlayerTransform;
GameEvent<Camera*> EventHandler::OnCameraChange;
GameEvent<int> EventHandler::OnWeaponBuild;
GameEvent<> EventHandler::OnPartsPerchased;
GameEvent<int> EventHandler::OnBoostPurchased;
GameEvent<> EventHandler::OnCurrencyUpdate;
GameEvent<> EventHandler::ContractTutorial;
// The string reaches the listeners by reference, so one that needs it after the send must copy it.
GameEvent<const std::string&, int> EventHandler::AddExperience;
GameEvent<> EventHandler::ButtonSound;
GameEvent<int> EventHandler::ShowInterstitial;
GameEvent<const std::string&> EventHandler::AnalyticsEvent;
GameEvent<int> EventHandler::OnSkillUp;
GameEvent<> EventHandler::OnLockPickSkillLevelUp;
GameEvent<> EventHandler::OnStealthSkillLevelUp;
GameEvent<> EventHandler::OnPerkPointUpdate;
GameEvent<> EventHandler::OnPlayerLevelUp;
GameEvent<> EventHandler::OnDetectionAreaEnter;
GameEvent<> EventHandler::OnDetectionAreaExit;
GameEvent<int> EventHandler::OnRayCastHit;
GameEvent<int> EventHandler::OnRayCastExit;
GameEvent<> EventHandler::OnPerkBuy;
GameEvent<> EventHandler::OnPlayerDetectionReward;
GameEvent<> EventHandler::OnLevelTimeUpReward;
GameEvent<> EventHandler::OnPlayerMovesUpReward;
GameEvent<> EventHandler::OnLockPickReward;
GameEvent<> EventHandler::OnLevelCompleteReward;
GameEvent<> EventHandler::OnPerkRequirementReward;
GameEvent<bool> EventHandler::OnTrainingCashReward;
GameEvent<> EventHandler::OnDisableGUI;
GameEvent<> EventHandler::OnEnableGUI;

} // namespace magpie
