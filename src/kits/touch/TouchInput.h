#pragma once

#include "engine/math/Math.h"

#include <string_view>

/// The on-screen controls and their keys, as named axes and buttons. Values hold for the whole frame.
namespace magpie::TouchInput {

/// "Horizontal" and "Vertical": the joystick, WASD or the arrows, from -1 to 1.
/// "Mouse X" and "Mouse Y": how far the pointer moved in this frame, in tens of canvas units.
float Axis(std::string_view name);
/// The two movement axes, at most 1 long. Characters should walk by this: it is zero while the scene's joystick is
/// hidden, so that keys can do no more than fingers.
Vec2 Move();
/// Degrees that the look pad asks to turn in this frame: x to the right, y upwards.
Vec2 Look();

/// The `TouchButton`s of that name. Besides, "Fire1" is the pointer, "Fire3" the right or middle mouse button or two
/// fingers, and "Jump" is Space in a scene that has no such button.
bool Held(std::string_view name);
bool Pressed(std::string_view name);
bool Released(std::string_view name);

} // namespace magpie::TouchInput
