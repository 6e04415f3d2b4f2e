#pragma once

namespace magpie {
class Object;
}

namespace magpie::content {

/// The thief of the open world, seen through his own eyes: the shooter's character and movement on a rigid body, the
/// arms with the pistol (both put away until the gun is drawn), and the camera that hears for him. Inactive until
/// the spawner picks him.
Object& BuildArmedThief(Object& parent, int number);

} // namespace magpie::content
