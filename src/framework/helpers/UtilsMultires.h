#pragma once

#include "engine/math/Math.h"

namespace magpie {
class Object;
}

/// Carries measures over from a reference resolution to the real screen.
namespace magpie::UtilsMultires {

/// Halves go to the even neighbour.
/// Kept without a caller: one of the resolution helpers, which the screens of this game do without.
float Round(float value, int digits);

// To pixels, from 1920 by 1080.
/// Kept without a caller: one of the resolution helpers, which the screens of this game do without.
float getX(float valX);
/// Kept without a caller: one of the resolution helpers, which the screens of this game do without.
float getY(float valY);
// To pixels, from 1024 by 768.
/// Kept without a caller: one of the resolution helpers, which the screens of this game do without.
float percX(float valX);
/// Kept without a caller: one of the resolution helpers, which the screens of this game do without.
float percY(float valY);

// Widths are stretched by how much wider than 4:3 the screen is.
Vec3 getVector3(Vec3 vect);
/// Kept without a caller: one of the resolution helpers, which the screens of this game do without.
void makeMultiresObject(Object& obj);
/// Kept without a caller: one of the resolution helpers, which the screens of this game do without.
float getMultiObjectX(const Object& obj);
float getMultiObjectValueX(float width);
/// Kept without a caller: one of the resolution helpers, which the screens of this game do without.
float getMultiObjPosX(float x);
/// The local Y scale, times 4:3, times the screen's aspect.
/// Kept without a caller: one of the resolution helpers, which the screens of this game do without.
float getMultiObjectY(const Object& obj);

/// Kept without a caller: one of the resolution helpers, which the screens of this game do without.
bool isBackKeyPressed();
/// Kept without a caller: one of the resolution helpers, which the screens of this game do without.
bool isInternetConnected();

} // namespace magpie::UtilsMultires
