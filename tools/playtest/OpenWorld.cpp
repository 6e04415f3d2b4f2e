// The open world: the bot takes the quest on offer, walks to its item past the guards' eyes and steals it.

#include "content/openworld/OpenWorld.h"
#include "Modes.h"
#include "Pilot.h"
#include "economy/currency/coinmanager.h"
#include "engine/Core.h"
#include "heist/Sneak.h"
#include "heist/player/PlayerSpawner.h"
#include "modes/openworld/QuestSystem.h"

namespace magpie::playtest {
namespace {

/// Seconds that a quest may take from the end of the last one: the countdown, the walk across the city, and an ad
/// break on the way.
constexpr float kQuestSeconds = 150;
/// Near enough to the item for the steal button.
constexpr float kReach = 1.4f;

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
    return quests->questNo != quest && CoinWallet::Balance() > coins ? Outcome::Complete : Outcome::Stuck;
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
