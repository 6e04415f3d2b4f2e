/*
 * Puts the chosen character into the level, leads the player from one checkpoint marker to the
 * next and pays the coins earned on the way. ActivePlayerController has to be enabled before
 * SpawnPlayer can move anyone, since it sets the current player. Checkpoint rewards go through
 * PayCoins, the same function that enemy pickups use.
 */
#include "modes/prison/LevelController.h"

#include "economy/currency/coinmanager.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "heist/HeistHooks.h"
#include "heist/Switching.h"
#include "kits/characters/ThirdPersonCharacter.h"
#include "modes/prison/PrisonGameManager.h"

namespace magpie {
namespace {

constexpr int kMarkerReward = 5;
/// The coins that fly to the counter for a reward: more than it pays, so that it reads as a shower.
constexpr int kFlownCoins = 10;

} // namespace

// Every character is switched off before the chosen one goes on, so just one is active, and the
// manager is handed that one's controls.
void ActivePlayerController::OnEnable() {
    const int chosen = Wardrobe::PlayingCharacter(int(playerArray.size()));
    for (const Ref<Object>& character : playerArray) Switch(character, false);
    currentPlayer = EntryAt(playerArray, chosen);
    currentAnimCam = EntryAt(playerAnimCam, chosen);
    Switch(currentPlayer, true);
    if (PrisonGameManager* manager = PrisonGameManager::ins.Get(); manager && currentPlayer)
        manager->cf2Script = currentPlayer->Get<ThirdPersonUserControl>();
}

void ActivePlayerController::RunGen(bool l) {
    PrisonGameManager* manager = PrisonGameManager::ins.Get();
    if (manager && manager->runSound) l ? manager->runSound->Play() : manager->runSound->Stop();
    if (currentPlayer)
        if (auto* character = currentPlayer->Get<ThirdPersonCharacter>()) character->run = l;
}

void LevelController::OnEnable() {
    ins = this;
    Switch(Particles, false);
    // Lights the first marker without paying for it.
    NextCheckPoint(false);
}

// `particlesCount` is the index of the next marker to light. With three markers, three calls light
// 0, 1 and 2 in turn, and a fourth pays and hides them all.
void LevelController::NextCheckPoint(bool isPointPicked) {
    const int count = int(Particles.size());
    if (particlesCount < count) {
        if (isPointPicked) CurrencyReward();
        Switch(Particles[std::size_t(particlesCount)], true);
        if (particlesCount > 0) Switch(Particles[std::size_t(particlesCount - 1)], false);
        ++particlesCount;
        if (multipleCheckpoint && particlesCount == firstTargetCPoints && Particles.front())
            if (Object* group = Particles.front()->Parent()) group->SetActive(false);
        return;
    }
    if (isPointPicked) CurrencyReward();
    Switch(Particles, false);
}

void LevelController::EnableEnemies() { Switch(enemies, true); }

void LevelController::SpawnPlayer() {
    if (!ActivePlayerController::ins || !levelSpawn) return;
    const Ref<Object>& player = ActivePlayerController::ins->currentPlayer;
    if (!player) return;
    player->SetPosition(levelSpawn->Position());
    player->SetRotation(levelSpawn->Rotation());
}

void LevelController::CurrencyReward() {
    if (PrisonGameManager* manager = PrisonGameManager::ins.Get()) Switch(manager->CoinsAnimation, true);
    prison::PayCoins(kMarkerReward);
}

void prison::PayCoins(int coins) {
    // The wallet is credited first and exactly; the flying coins and the counter are display and
    // may be absent.
    CoinWallet::Add(coins);
    if (auto* flight = Object::FindComponent<ICoinFlight>()) flight->AnimateCoins(kFlownCoins);
    if (PrisonGameManager* manager = PrisonGameManager::ins.Get()) manager->ShowCoins(true, coins);
}

} // namespace magpie
