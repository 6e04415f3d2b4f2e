#pragma once

#include "Session.h"

namespace magpie::playtest {

enum class Outcome { Complete, Failed, Stuck };

/// What the driver knows of one game mode.
struct GameMode {
    std::string name; ///< As `level` takes it.
    int levelCount;
    /// Sets what the menus would for that level, counted from 1, and returns the scene to load.
    std::function<std::string(int level)> prepare;
    /// Whether a level of this mode is on screen.
    std::function<bool()> isRunning;
    /// Plays the level to its end through touches and keys alone. It need not watch the time.
    std::function<Outcome(Session&)> play;
    /// For a mode whose levels come in variants (a contract's item): makes `level`'s next load play that one.
    std::function<void(int level, int variant)> choose = {};
};

GameMode OpenWorldMode();
/// The small checkpoint game of "Manu" and "GamePlay".
GameMode TemplateMode();

/// The mode whose level is on screen, or null.
const GameMode* RunningMode();
/// The character or vehicle that the player controls, or null.
Object* FindPlayer();

} // namespace magpie::playtest
