#pragma once

#include "framework/state/PrefsHandler.h"

namespace magpie {

/// The values of the preference "selectmode".
enum class SelectedMode { Stealth, CrazyTheft, OpenWorld, OutdoorTheft, TopDown, Prison };

/// `Stealth` while none is stored.
SelectedMode StoredMode();
void StoreMode(SelectedMode mode);

/// The story levels of the heist modes.
namespace StoryLevels {
/// The preference that holds the first objective set of the level to play, from 0.
inline constexpr const char* kCurrentKey = "CurrentHouseLevel";

/// The stored level, brought into a set of `count` levels.
int Current(int count);
int CountOf(SelectedMode mode);
/// The index of the highest level that is open in that mode.
const PrefsHandler::Number& UnlockedOf(SelectedMode mode);
} // namespace StoryLevels

/// Whether the scene runs in `GamePlayMode::StoryMode`, the only one with an objective chain.
bool InStory();
/// Whether the scene runs a contract, which pays once and has no next level.
bool InContract();
/// Whether the scene runs a numbered level, as opposed to a contract or the open world.
bool PlayingNumberedLevel();

} // namespace magpie
