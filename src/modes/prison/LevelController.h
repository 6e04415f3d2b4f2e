#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace magpie {

/// Switches on the character chosen in the shop, and tells every prison component which one it is.
class ActivePlayerController : public Component {
public:
    inline static Ref<ActivePlayerController> ins;

    std::vector<Ref<Object>> playerArray;   ///< By character number.
    std::vector<Ref<Object>> playerAnimCam; ///< The celebration camera of each.
    Ref<Object> currentPlayer, currentAnimCam;

    /// The run button's press and release.
    void RunGen(bool l);

    void OnCreate() override { ins = this; }
    void OnEnable() override;
};

/// One prison level's own state: its checkpoint markers, enemies, spawn point and coin rewards. The root of the
/// level being played holds the one that `ins` names.
class LevelController : public Component {
public:
    inline static Ref<LevelController> ins;

    std::vector<Ref<Object>> enemies;   ///< Inactive until the objective is confirmed.
    std::vector<Ref<Object>> Particles; ///< The checkpoint markers, in the order that they are visited.
    int particlesCount = 0;             ///< How many markers have been shown.
    Ref<Object> levelSpawn;
    bool multipleCheckpoint = false;
    int firstTargetCPoints = 0;

    void NextCheckPoint(bool isPointPicked);
    void EnableEnemies();
    void SpawnPlayer();
    void CurrencyReward();

    void OnCreate() override { ins = this; }
    void OnEnable() override;
};

namespace prison {

/// Adds `coins` to the wallet, with a shower of coins flying to the counter and the counter counting up.
void PayCoins(int coins);

} // namespace prison

} // namespace magpie
