#pragma once

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <string_view>
#include <vector>

namespace magpie {

class Object;

/// Any value other than `x` and `y` acts as `z`.
enum class Axis { x, y, z };

/// A saved pose. The rotation is Euler angles.
struct TransfromObj {
    Vec3 position{};
    Vec3 rotation{};
};

/// Small operations on objects, positions and numbers. The curves are in `ZNCurves.h`.
namespace ZNTools {

/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
void SetActiveTrue(Object& object);
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
void SetActiveFalse(Object& object);
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
void SetActiveOther(Object& toHide, Object& toShow);

void SetPosition(Object& trans, float value, Axis axis);
void SetPosition(Object& trans, const Object& trans2);
void SetPosition(Object& trans, Vec3 position, Axis ignoreAxis);
Vec3 SetVector3Axis(Vec3 pos, float value, Axis axis);
TransfromObj GetTransformValues(const Object& trans, bool isLocal = false);
void SetTransformValues(Object& trans, const TransfromObj& values, bool isLocal = false);
void SetTransformValues(Object& trans, const Object& values, bool isLocal = false);

/// Despite its name, a point of the square of side `radius` on the positive side of `orign`.
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
Vec3 RandomPointInCircle(Vec3 orign, float radius, Axis aroundAxis);
/// The index of the nearest object; the first of equals. The list must not be empty.
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
int MiniDistanceFormlist(const Object& trans, const std::vector<Ref<Object>>& AllPoint);
/// Sorts in place, nearest first.
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
std::vector<Ref<Object>>& DistanceSortlist(const Object& trans, std::vector<Ref<Object>>& AllPoint);
/// (x, y, z), with the x at which the line through the two points reaches the value `z`.
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
Vec3 LinePoint(Vec2 first, Vec2 second, float y, float z);
Vec3 DirFromAngle(float angleInDegrees);
Vec3 DirFromAngle(float angleInDegrees, Axis axis);
/// Strictly inside a rectangle on the ground.
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
bool IsExistInBoundary(Vec3 center, float width, float height, Vec3 target);
/// Inside a forward cone that is `angle` wide.
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
bool IsExistAngle(const Object& trans, Vec3 target, float angle);
/// Whether the parent of the first collider in the sphere carries the tag.
bool Sensor(Vec3 origin, float radius, LayerMask layerMask, std::string_view tag);
bool Sensor(const Object& from, float radius, LayerMask layerMask, std::string_view tag);

/// One of the lines that a scene editor would draw.
struct DebugLine {
    Vec3 from, to;
    Color color;
};
/// The three lines of a cross along an object's axes, for a scene editor to show. The game draws nothing.
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
std::vector<DebugLine> DrawCrossMark(Vec3 pos, const Object& trans, Color col, float length);

/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
constexpr float ConvertToUnit(float MaxCapacity, float MaxUnit, float AmountRightNow) {
    return AmountRightNow / MaxCapacity * MaxUnit;
}
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
constexpr float ConvertToValue(float MaxCapacity, float MaxUnit, float AmountinUnits) {
    return AmountinUnits / MaxUnit * MaxCapacity;
}
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
constexpr float Rateof(float amount) { return 1 / amount; }
/// A chance of one in 100 / `chancesPercentage`, rounded down: from 51 on, it is certain. Throws outside 1 to 100.
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
bool Probability(int chancesPercentage);
/// Rounds halves to even. Throws outside the range of an int.
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
int ToInt(double value);
/// Into (-360, 180].
/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
float ClampAngle(float angle);
/// Into [0, 360).
float ClampAngle360(float angle);

/// 0 for anything but a hex digit.
int HexToDecimal(char ch);
/// A lower-case colour name, or "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA". Anything else is black.
Color ParseColor(std::string_view col);

/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
template <class Range>
auto ConvertToList(const Range& array) {
    return std::vector(std::begin(array), std::end(array));
}

/// Kept without a caller: one of the framework's tools that nothing in this game draws on.
template <class Map>
std::vector<typename Map::key_type> GetDictionaryKeys(const Map& dict) {
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : dict) keys.push_back(entry.first);
    return keys;
}

} // namespace ZNTools
} // namespace magpie
