#pragma once

#include "economy/Manager.h"
#include "engine/device/DateTime.h"

namespace magpie {

class Text;

namespace DevArchitecture {
enum class eEnergyDeductionType { UncompletedLevel, CompletedLevel };
}
using DevArchitecture::eEnergyDeductionType;

/// An energy counter that refills by the clock, also while the game is closed.
class EnergyHandler : public Manager<EnergyHandler> {
public:
    static constexpr const char* EXIT_TIME_KEY = "ExitTime";
    static constexpr const char* CURRENT_ENERGY_KEY = "CurrentEnergy";
    static constexpr const char* NEED_TO_REFILL_KEY = "NeedToRefill";
    static constexpr const char* SECONDS_TO_REFILL_KEY = "SecondsToRefill";

    Ref<Text> energyText, recoveryTimeText;
    Ref<Object> energyTimePanel, energyValuePanel; ///< The HUD shows one of them at a time.
    Ref<Text> energyPanelCurrentEnergyText, energyPanelRecoveryTimeText, energyPanelRemainingEnergyText;
    Ref<Text> energyPanelPlayableEnergyText, energyPanelPlayableEnergyPriceText, energyPanelFullEnergyPriceText;

    int energyRefillTime = 0; ///< Minutes for each point.
    int maxEnergy = 0;
    int currentEnergy = 0;
    int uncompletedEnergyValue = 0;
    int completedEnergyValue = 0;
    int perSellEnergyPrice = 0;

    DateTime exitTime; ///< Where the clock stood in the data that was loaded.
    DateTime presentTime, previousTime;
    std::int64_t prevTimeTemp = 0, currTimeTemp = 0; ///< The same two, in whole seconds.
    bool needToRefill = false;
    int secondsToRefill = 0; ///< To the next point.

    /// Kept without a caller: no way into play of this game spends energy.
    void DeductEnergy(eEnergyDeductionType type);
    /// Kept without a caller: no way into play of this game asks for energy first.
    bool IsPlayableEnergy(eEnergyDeductionType type) const { return currentEnergy >= CostOf(type); }
    void UpdateEnergyPrice();
    /// Moves the clock on, and gives the whole seconds that passed: at most those that a full refill takes.
    int TimeFrameBetweenFrames();
    void LoadEnergyData();
    void SaveEnergyData() const;
    /// Forgets what is stored.
    void Delete();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    int CostOf(eEnergyDeductionType type) const;
    int SecondsPerPoint() const { return energyRefillTime * 60; }
    void ShowFigures();
    std::string Countdown() const;
};

} // namespace magpie
