/*
 * Pays a level's earnings once more when the level reward event arrives. The tallies are doubled,
 * half of each is paid out as silver or experience, and the level flow is then told to update its
 * result. The silver goes through `VirtualCurrencyManager`, which must exist by then.
 */
#include "economy/experience/PlayerStatsHandler.h"

#include "economy/EconomyHooks.h"
#include "economy/currency/VirtualCurrencyManager.h"
#include "framework/events/EventHandler.h"

namespace magpie {

void PlayerStatsHandler::LevelCompleteReward() {
    // Doubling comes first because `AddReward` pays half: 30 silver becomes a tally of 60 and pays
    // 30.
    for (int* tally : {&levelPlayerXP, &levelLockpickXP, &levelStealthXP, &levelCurrency}) *tally *= 2;
    AddReward();
    // A scene without a level flow still pays the reward.
    if (auto* flow = Object::FindComponent<ILevelFlow>()) {
        flow->SetLevelCompleteReward();
        flow->HideLevelCompleteRewardButton();
    }
}

void PlayerStatsHandler::AddReward() {
    VirtualCurrencyManager::instance->AddSilverCurrency(levelCurrency / 2);
    EventHandler::AddExperience.Send("Stealth", levelStealthXP / 2);
    EventHandler::AddExperience.Send("LockPick", levelLockpickXP / 2);
    EventHandler::AddExperience.Send("Player", levelPlayerXP / 2);
}

void PlayerStatsHandler::OnCreate() {
    if (Settle("[MANAGER]- PLAYER_STATS_HANDLER", Lifetime::Scene)) ResetValues();
}

void PlayerStatsHandler::OnEnable() {
    EventHandler::OnLevelCompleteReward.AddListener(*this, &PlayerStatsHandler::LevelCompleteReward);
}

void PlayerStatsHandler::OnDisable() {
    EventHandler::OnLevelCompleteReward.RemoveListener(*this, &PlayerStatsHandler::LevelCompleteReward);
}

} // namespace magpie
