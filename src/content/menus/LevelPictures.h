#pragma once

// The pictures on the cards of levels: each level seen in its own place, from the side that the player comes from,
// looking at where the first task is. A picture is set up when first asked for and rendered when first shown, once
// a run, so a list of many levels costs only what is on screen.

#include "engine/storage/Json.h"
#include "engine/ui/Image.h"
#include "heist/flow/SelectedMode.h"

namespace magpie::content {

/// Of a level of stealth, crazy theft or outdoor theft, from 0; the last level for a number beyond it.
Sprite HeistLevelPicture(SelectedMode mode, int level);

/// Of a place as docs/places.md describes it, seen from `from` towards `at` (both on the ground, in metres), with
/// the camera raised by how far apart they are. `key` names it in the cache of this run.
Sprite PlacePicture(const std::string& key, const Json& place, Json from, Json at);

} // namespace magpie::content
