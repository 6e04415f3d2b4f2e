#pragma once

// The HUD of a first-person heist level, its reticle and every panel of the level, wired to the level flow.

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/UiRect.h"

#include <string>

namespace magpie {
namespace DevArchitecture {
class CrossHairController;
}
using DevArchitecture::CrossHairController;
class GamePlayManager;
class Object;
class ShortTutorial;
} // namespace magpie

namespace magpie::content {

/// The preference that is 1 once the player has been through the first level's tutorial.
inline constexpr const char* kHeistTutorialPref = "ShortTutorial";
/// 1 once the guide to what can be stolen has shown.
inline constexpr const char* kLootGuidePref = "LootGuideSeen";

/// Builds the controls, the HUD and the panels, the reticle, the countdown and the tutorial, and hands them to
/// `level`. The player's alert meter is wired too. The objective line shows `firstLine` until the first objective set
/// is armed, and the reticle's ray reaches `reach` metres from the camera.
CrossHairController& BuildHeistHud(GamePlayManager& level, Object& player, std::string firstLine, float reach);
/// Only the pause panel with its button on `controls` at `pauseAt`, and the panels of a lost level, the arrest's and
/// the revive's, for a scene that brings its own HUD.
void BuildOutcomePanels(GamePlayManager& level, Object& controls, const Placement& pauseAt);
/// The button that shows, after a video, the arrows along the way to the current target of a story level.
void BuildHintButton(GamePlayManager& level);
/// The alert meter on `plate`: an eye at `eye` and, at `track`, the bar that `player`'s detection meter empties.
void AlertMeter(Object& plate, Object& player, const Placement& eye, const Placement& track);
/// In the first level, a timed word of help when the player first comes within sight of the guard who stands `at`.
void BuildGuardHelp(GamePlayManager& level, Vec3 at);

} // namespace magpie::content
