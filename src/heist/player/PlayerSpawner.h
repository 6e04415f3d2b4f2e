#pragma once

#include "framework/DevBehaviour.h"
#include "heist/Switching.h"

namespace magpie {
namespace DevArchitecture {

struct PlayerPosition {
    int houseNo = 0;
    Ref<Object> spawnPosition;
};

/// Switches the chosen character on and stands it at the level's start. The rest of the scene reaches the player
/// through it.
class PlayerSpawner : public DevBehaviour {
public:
    inline static Ref<PlayerSpawner> ins;

    ObjectList playerObject; ///< By character number. Only the chosen one has to exist.
    Ref<Object> currentPlayer;
    bool testMode = false; ///< Leaves the character where it stands.
    int currentIndex = 0;
    /// A numbered level takes the entry at its index, a contract any entry of its house.
    std::vector<PlayerPosition> playerPositions;
    Ref<Object> playerBankPosition;
    int houseNo = 1;

    /// The stored character number, brought to the nearest of `count` characters; the first while that one is not
    /// hired.
    static int ChosenCharacter(int count);
    /// The chosen character; empty in a scene without a spawner.
    static Ref<Object> Player() { return ins ? ins->currentPlayer : nullptr; }

    /// Puts the character at the spawn point of the level's set. The first time it takes the set from the stored
    /// level; later, as when the thief gets out of a car, from the objective chain, which the stored level trails.
    void SpawnPlayer();
    /// Kept without a caller: a spawn operation that no level of this game asks for.
    void SetPlayerBankPosition() { PlaceAt(*playerBankPosition); }
    /// Kept without a caller: a spawn operation that no level of this game asks for.
    void TorchGen();
    void RunGen(bool run);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void PlaceAt(const Object& point) const;

    bool spawned_ = false;
};

/// A guard, or a group of them, and the house that they watch.
struct Guards {
    int houseNo = 0;
    Ref<Object> guardPrefab;
};

/// Switches on the guards of the contract's house.
class GuardSpawner : public DevBehaviour {
public:
    std::vector<Guards> guardsList;
    int houseNo = 1;

    void SpawnGuards();

    void OnEnable() override;
    void OnStart() override { SpawnGuards(); }
};

} // namespace DevArchitecture

using DevArchitecture::Guards;
using DevArchitecture::GuardSpawner;
using DevArchitecture::PlayerPosition;
using DevArchitecture::PlayerSpawner;

} // namespace magpie
