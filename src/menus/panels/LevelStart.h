#pragma once

// What the menus set before they leave for a level, and how they leave.

#include "heist/flow/SelectedMode.h"
#include "heist/intro/StoryTold.h"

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
/// How the levels of the story modes lie among their objective sets, which the unlocked counts and
/// "CurrentHouseLevel" count: one level can hold several sets. The scenes that play the levels know this; the menus
/// ask it here.
class LevelSets {
public:
    virtual ~LevelSets() = default;
    virtual int LevelCount(SelectedMode mode) const = 0;
    /// Of `level`, from 0.
    virtual int FirstSet(SelectedMode mode, int level) const = 0;
    /// The level that holds `set`; a set past the last belongs to the last level.
    virtual int LevelOfSet(SelectedMode mode, int set) const = 0;

    /// The highest level of that mode that is open: the last whose first set is unlocked.
    int UnlockedLevel(SelectedMode mode) const;
};
/// Each level one set, as many as the menus have cards for; for menus built without the levels.
const LevelSets& OneSetPerLevel();

/// Makes `level` (from 0) of that story mode the one to play, and returns the mode's scene.
std::string PrepareStoryLevel(SelectedMode mode, int level, const LevelSets& sets);
/// `scene`, or the story intro when `level` (from 0) is the first of a story mode and the story is yet untold; the
/// intro goes on to the mode's scene, so the level prepared before it is still the one played. Marks it told.
std::string ThroughStoryIntro(SelectedMode mode, int level, std::string scene);
/// Makes the current contract, as the board or the briefing chose it, the job to play, and returns its scene. The
/// record stays the one chosen, so that its completion retires the stored copy.
std::string PrepareContract(int locationID);

} // namespace magpie
