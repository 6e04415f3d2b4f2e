#pragma once

// The on-screen controls and markers of a level, in the theme.

#include "content/ui/Widgets.h"
#include "kits/markers/HudMarkers.h"
#include "kits/touch/TouchControls.h"

namespace magpie::ui {

/// Named "Joystick", at the bottom left.
Joystick& MoveStick(Object& parent);
/// Named "LookPad": invisible and as large as its parent, so build it before everything else.
LookPad& LookArea(Object& parent);

/// The places of action buttons at the bottom right, nearest to the thumb first. Slot 0 is the large one; 0 to 8.
Placement ActionSlot(int slot);
/// A round, translucent button with an optional caption. `TouchInput` reports it under `name`, and it has `onClick`,
/// `onPress` and `onRelease` like any other. It makes no click sound.
TouchButton& ActionButton(Object& parent, std::string name, char32_t icon, std::string caption, const Placement& at,
                          std::optional<Key> key = {});
/// "Jump", which Space presses too.
TouchButton& JumpButton(Object& parent, const Placement& at = ActionSlot(1));
/// An amber action button for what the player can do here and now, which F presses too.
TouchButton& OfferButton(Object& parent, std::string name, char32_t icon, std::string caption,
                         const Placement& at = ActionSlot(0));

struct MarkerLook {
    char32_t icon;
    Color color;
};
/// A canvas of its own with one marker for each look, none with a target yet. By default: an item, the finish, a place.
HudMarkers& Markers(const std::vector<MarkerLook>& looks = {
                        {icons::kGem, theme::kAction}, {icons::kFlag, theme::kSuccess}, {icons::kPin, theme::kInfo}});

} // namespace magpie::ui
