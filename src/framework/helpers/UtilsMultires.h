#pragma once

#include "engine/math/Math.h"

namespace magpie {
class Object;
}

/// Carries measures over from a reference resolution to the real screen.
namespace magpie::UtilsMultires {

/// Halves go to the even neighbour.
float Round(float value, int digits);

// To pixels, from 1920 by 1080.
float getX(float valX);
float getY(float valY);
// To pixels, from 1024 by 768.
float percX(float valX);
float percY(float valY);

// Widths are stretched by how much wider than 4:3 the screen is.
Vec3 getVector3(Vec3 vect);
void makeMultiresObject(Object& obj);
float getMultiObjectX(const Object& obj);
float getMultiObjectValueX(float width);
float getMultiObjPosX(float x);
/// The local Y scale, times 4:3, times the screen's aspect.
float getMultiObjectY(const Object& obj);

bool isBackKeyPressed();
bool isInternetConnected();

} // namespace magpie::UtilsMultires
