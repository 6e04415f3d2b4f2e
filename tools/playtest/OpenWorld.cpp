// The open world, as far as it goes: the city street, which the bot strolls.

#include "content/openworld/OpenWorld.h"
#include "Modes.h"
#include "Pilot.h"
#include "engine/Core.h"
#include "heist/player/PlayerSpawner.h"

namespace magpie::playtest {
namespace {

/// Along both pavements and up the side road, back to the spawn.
constexpr std::array<Vec3, 8> kStroll{
    {{12, 0, 5}, {13, 0, 20}, {16, 0, 5}, {32, 0, 5}, {32, 0, -5}, {-32, 0, -5}, {-32, 0, 5}, {-6, 0, 4.8f}}};

/// There is no quest yet to play, so the bot walks the street once and reports that nothing could be completed.
Outcome Stroll(Session& session) {
    Pilot pilot{session};
    for (const Vec3 point : kStroll)
        if (!pilot.WalkTo(point, 1)) return Outcome::Stuck;
    return Outcome::Stuck;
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
            .play = Stroll};
}

} // namespace magpie::playtest
