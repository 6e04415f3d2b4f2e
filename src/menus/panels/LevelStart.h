#pragma once

// What the menus set before they leave for a level, and how they leave.

#include "heist/flow/SelectedMode.h"

#include <string>
#include <string_view>

namespace magpie {

/// Whether this build holds that scene. When it does not, the log says so.
bool ScenePresent(std::string_view name);
/// Loads through the scene loader when this build holds that scene. When it does not, it says so in the log and
/// returns false, and the caller keeps the player in the menu.
bool LoadSceneIfPresent(std::string_view name);

/// The scene that plays the levels of that mode.
std::string ModeScene(SelectedMode mode);
/// The story intro, which goes on to the mode's scene by itself.
inline constexpr const char* kStoryIntroScene = "StoryScene";

/// Stores the mode and returns the scene to load: the intro while the story has not been seen, which then goes on
/// to the mode's scene by itself, and the mode's own scene otherwise.
std::string IntroOrModeScene(SelectedMode mode);
/// Makes `level` (from 0) of that story mode the one to play, and returns the scene to load: the intro before the
/// mode's first level, while the story has not been seen, and the mode's own scene otherwise.
std::string PrepareStoryLevel(SelectedMode mode, int level);
/// Makes the chosen contract the job to play, and returns its scene.
std::string PrepareContract(int locationID);

} // namespace magpie
