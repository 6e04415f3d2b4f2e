/*
 * Chooses the player's character, stands it at a spawn point and switches on the guards of the
 * same house. OnCreate has to come first, as it fills currentPlayer; OnEnable then settles the
 * house number, and OnStart relies on both. Numbered levels find their spawn point by index, while
 * other modes draw one at random from the points of the house.
 */
#include "heist/player/PlayerSpawner.h"

#include "economy/contracts/ContractManager.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/Core.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/SelectedMode.h"
#include "kits/characters/FirstPersonController.h"
#include "kits/characters/ThirdPersonCharacter.h"

namespace magpie::DevArchitecture {
namespace {

int ContractHouse(int fallback) {
    // The contract's location overrides the house number set in the scene, which counts only where
    // there is no contract manager.
    return ContractManager::instance ? ContractManager::instance->contract->locationID : fallback;
}

} // namespace

void PlayerSpawner::OnCreate() {
    ins = this;
    currentIndex = ChosenCharacter(int(playerObject.size()));
    currentPlayer = EntryAt(playerObject, currentIndex);
}

int PlayerSpawner::ChosenCharacter(int count) { return Wardrobe::PlayingCharacter(count); }

void PlayerSpawner::OnEnable() { houseNo = ContractHouse(houseNo); }

void PlayerSpawner::OnStart() {
    for (const Ref<Object>& character : playerObject) Switch(character, character == currentPlayer);
    // Test mode still switches the chosen character on, but skips both the placing and the mouse
    // look.
    if (testMode) return;
    SpawnPlayer();
    if (FirstPersonController::ins) FirstPersonController::ins->SetMouseLook();
}

void PlayerSpawner::SpawnPlayer() {
    // The stored level moves on only at the level's end: read again mid-level, it would take the chain back to its
    // first set, whose targets are gone, and leave the level with nothing to do.
    if (!std::exchange(spawned_, true))
        DevGameConstants::levelNumber = StoryLevels::Current(int(playerPositions.size()));
    if (playerPositions.empty()) return;
    if (PlayingNumberedLevel()) {
        // With three positions, a level number of 7 gives index 2 and -1 gives index 0. An empty
        // list has to be turned away before this, as the upper bound would be -1.
        const int set = std::clamp(DevGameConstants::levelNumber, 0, int(playerPositions.size()) - 1);
        return PlaceAt(*playerPositions[std::size_t(set)].spawnPosition);
    }

    std::vector<PlayerPosition> ofHouse = playerPositions;
    std::erase_if(ofHouse, [this](const PlayerPosition& point) { return point.houseNo != houseNo; });
    // A house without a point of its own falls back on the points of all houses.
    PlaceAt(*Random().Pick(ofHouse.empty() ? playerPositions : ofHouse).spawnPosition);
}

void PlayerSpawner::PlaceAt(const Object& point) const {
    currentPlayer->SetPosition(point.Position());
    currentPlayer->SetRotation(point.LocalRotation());
}

void PlayerSpawner::TorchGen() { currentPlayer->Require<ThirdPersonCharacter>().Torch(); }
void PlayerSpawner::RunGen(bool run) { currentPlayer->Require<ThirdPersonCharacter>().run = run; }

void GuardSpawner::OnEnable() { houseNo = ContractHouse(houseNo); }

void GuardSpawner::SpawnGuards() {
    // Entries may share a house number, and each one that matches is switched on.
    for (const Guards& guards : guardsList)
        if (guards.houseNo == houseNo) Switch(guards.guardPrefab, true);
}

} // namespace magpie::DevArchitecture
