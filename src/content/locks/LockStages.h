#pragma once

// The close-ups of the four lock mini-games. Each is a template that stands on a backdrop of its own, seen by its own
// camera on the close-up layer, with its overlay of instructions.

#include "content/locks/Lockables.h"
#include "engine/core/Template.h"

namespace magpie::lockables {

/// The number of wire-panel layouts; a panel's difficulty picks one.
inline constexpr int kPanelLayouts = 3;

Template PinLockTemplate();
/// `layout` from 1 to `kPanelLayouts`.
Template PanelLockTemplate(int layout);
Template SafeLockTemplate();
Template BombLockTemplate();
/// The template for a plan.
Template LockTemplate(const LockPlan& plan);

} // namespace magpie::lockables
