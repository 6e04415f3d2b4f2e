#pragma once

#include "economy/Manager.h"

namespace magpie {
namespace DevArchitecture {

/// What the player has earned in this level, for the result panel and the double reward. It is bookkeeping only:
/// whoever grants a reward pays it, and adds the same amount here.
class PlayerStatsHandler : public Manager<PlayerStatsHandler> {
public:
    int levelPlayerXP = 0;
    int levelLockpickXP = 0;
    int levelStealthXP = 0;
    int levelCurrency = 0; ///< Silver.

    void ResetValues() { levelPlayerXP = levelLockpickXP = levelStealthXP = levelCurrency = 0; }
    /// Pays the level's earnings a second time and doubles the tallies. Runs on `OnLevelCompleteReward`.
    void LevelCompleteReward();
    /// Pays half of each tally.
    void AddReward();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace DevArchitecture

using DevArchitecture::PlayerStatsHandler;

} // namespace magpie
