#pragma once

#include "engine/core/EventList.h"
#include "engine/core/Object.h"

namespace magpie::content {

/// Adds the top-down mode's level screen, inactive, as the last child of `parent`, and returns its root. Its back
/// button ("Back") hides the screen and then runs `back`.
Object& BuildTopDownLevelSelection(Object& parent, Action back);

} // namespace magpie::content
