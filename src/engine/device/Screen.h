#pragma once

#include "engine/math/Math.h"

/// The surface that the player sees and touches. Positions on it are pixels from the bottom left.
namespace magpie::Screen {

/// 1280 by 720 until the window says otherwise.
IVec2 Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
void SetSize(IVec2 pixels);

} // namespace magpie::Screen
