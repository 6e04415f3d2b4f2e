// The open world: the bot takes the quest on offer, walks to its item past the guards' eyes and steals it.

#include "content/openworld/OpenWorld.h"
#include "Modes.h"
#include "Pilot.h"
#include "economy/currency/coinmanager.h"
#include "engine/Core.h"
#include "heist/Sneak.h"
#include "heist/player/PlayerSpawner.h"
#include "heist/watchers/EnemyController.h"
#include "modes/openworld/QuestSystem.h"

namespace magpie::playtest {
namespace {

/// Seconds that a quest may take from the end of the last one: the countdown, the walk across the city, and an ad
/// break on the way.
constexpr float kQuestSeconds = 150;
/// Near enough to the item for the steal button.
constexpr float kReach = 1.4f;

/// How near a guard may walk to where the bot waits for the next quest.
constexpr float kGuardDistance = 14;

bool GuardNear() {
    const Object* thief = PlayerSpawner::Player().Get();
    return thief &&
           std::ranges::any_of(Object::FindComponents<EnemyController>(), [thief](const EnemyController* guard) {
               return !guard->isDead &&
                      Distance(Flat(guard->Owner().Position()), Flat(thief->Position())) < kGuardDistance;
           });
}

/// Where the thief came into the city, out of every guard's way.
Vec3 Entrance() {
    const PlayerSpawner* spawner = PlayerSpawner::ins.Get();
    const Object* spawn =
        spawner && !spawner->playerPositions.empty() ? spawner->playerPositions.front().spawnPosition.Get() : nullptr;
    return spawn ? Flat(spawn->Position()) : Vec3{};
}

/// Plays one quest: waits for the offer, starts it, walks to the item and steals it. Complete once it is paid.
Outcome PlayQuest(Session& session) {
    Pilot pilot{session};
    pilot.dismiss = {"DialogCancel", "CloseRwdPanel:0", "CloseRwdPanel:1", "CloseAdNotAvailable"};
    const double end = session.Seconds() + kQuestSeconds;
    const QuestSystem* quests = QuestSystem::instance.Get();
    const auto started = [&] { return quests && quests->CurrentPhase() == QuestSystem::Phase::Active; };
    // A quest that was started before the bot took over is played on.
    while (session.Seconds() < end && !started()) {
        session.TryTap("StartQuest");
        pilot.Step();
    }
    if (!started() || !quests->currentItem) return Outcome::Stuck;
    const int quest = quests->questNo;
    const int coins = CoinWallet::Balance();
    Sneak sneak{pilot};
    if (sneak.To({.point = Flat(quests->currentItem->Position()), .reach = kReach}) != Sneak::Result::Arrived)
        return Outcome::Stuck;
    // The steal button shows once the item is within reach.
    while (session.Seconds() < end && !session.TryTap("StealItem")) {
        if (quests->currentItem) pilot.HeadFor(quests->currentItem->Position(), quests->currentItem->Position(), 0.3f);
        pilot.Step();
    }
    pilot.Push({});
    pilot.Step();
    const bool paid = quests->questNo != quest && CoinWallet::Balance() > coins;
    // The countdown to the next offer is spent standing still, which within a guard's sight ends in an arrest.
    if (paid && GuardNear()) sneak.To({.point = Entrance(), .reach = 1.5f});
    return paid ? Outcome::Complete : Outcome::Stuck;
}

} // namespace

GameMode OpenWorldMode() {
    return {.name = "openworld",
            .levelCount = 1,
            .prepare = [](int) { return content::PrepareOpenWorld(); },
            .isRunning =
                [] {
                    return Scenes::ActiveName() == "ContractScene" && StoredMode() == SelectedMode::OpenWorld &&
                           PlayerSpawner::Player();
                },
            .play = PlayQuest};
}

} // namespace magpie::playtest
