/*
 * Converts lengths with the screen size read at each call, so results must be computed again after
 * the resolution changes. One group scales by a fraction of a reference size, the other multiplies
 * widths by the screen's aspect relative to 4:3.
 */
#include "framework/helpers/UtilsMultires.h"

#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"

namespace magpie::UtilsMultires {
namespace {

constexpr Vec2 kWide{1920, 1080};
constexpr Vec2 kClassic{1024, 768};
constexpr float kClassicAspect = kClassic.x / kClassic.y;

// Both sides become floats first, because an integer division would turn 1920 / 1080 into 1.
float Aspect() { return float(Screen::Width()) / float(Screen::Height()); }

} // namespace

float Round(float value, int digits) {
    const float scale = std::pow(10.f, float(digits));
    return std::nearbyint(value * scale) / scale;
}

float getX(float valX) { return valX / kWide.x * float(Screen::Width()); }
float getY(float valY) { return valY / kWide.y * float(Screen::Height()); }
float percX(float valX) { return valX / kClassic.x * float(Screen::Width()); }
float percY(float valY) { return valY / kClassic.y * float(Screen::Height()); }

Vec3 getVector3(Vec3 vect) { return {getMultiObjectValueX(vect.x), vect.y, vect.z}; }

// Overwrites the object's own values, so a second call stretches it again.
void makeMultiresObject(Object& obj) {
    obj.SetLocalScale(getVector3(obj.LocalScale()));
    obj.SetLocalPosition(getVector3(obj.LocalPosition()));
}

float getMultiObjectX(const Object& obj) { return getMultiObjectValueX(obj.LocalScale().x); }
// At 1920 by 1080, a width of 3 becomes 3 / (4/3) * (16/9) = 4. On a 4:3 screen it stays 3.
float getMultiObjectValueX(float width) { return width / kClassicAspect * Aspect(); }
float getMultiObjPosX(float x) { return getMultiObjectValueX(x); }
float getMultiObjectY(const Object& obj) { return obj.LocalScale().y * kClassicAspect * Aspect(); }

bool isBackKeyPressed() { return Input::Pressed(Key::Escape); }
bool isInternetConnected() { return Device::Current().Online(); }

} // namespace magpie::UtilsMultires
