#pragma once

#include "engine/core/Template.h"

namespace magpie::popups {

/// A `KavMessagingSystem` with one panel of each kind, for a scene that wants sliding messages: "Panel_Ok_Cross",
/// "Panel_SideMessageLeftMiddle", "Panel_SideMessageRightMiddle", "EdgeMessageBottomWithButton" and
/// "OnScreenMessageMid".
Template MessagePanels();

} // namespace magpie::popups
