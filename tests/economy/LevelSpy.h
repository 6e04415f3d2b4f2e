#pragma once

#include "economy/EconomyHooks.h"
#include "engine/core/Component.h"

namespace magpie {

/// Stands in for a heist level, and counts what the economy asks of it.
struct LevelSpy : Component, ILevelFlow, IFinishPoint {
    int cutScenes = 0, alerts = 0, finishPoints = 0;

    void ShowCarStealCutScene() override { ++cutScenes; }
    void SetLevelCompleteReward() override {}
    void HideLevelCompleteRewardButton() override {}
    void ShowAlertPanel() override { ++alerts; }
    void ActivateFinishPoint() override { ++finishPoints; }
};

} // namespace magpie
