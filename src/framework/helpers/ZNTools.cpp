/*
 * Moves and compares objects, tests areas around them, and converts numbers, angles and colours.
 * Axis choices go through `IndexOf`, and the two distance functions share the key made by
 * `DistanceFrom`. Positions and poses are read from the object, changed as values and written back
 * through its setters.
 */
#include "framework/helpers/ZNTools.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <limits>
#include <map>

namespace magpie::ZNTools {
namespace {

int IndexOf(Axis axis) { return axis == Axis::x ? 0 : axis == Axis::y ? 1 : 2; }

// The origin's position is copied once, while each point's position is read whenever the key is
// computed.
auto DistanceFrom(const Object& origin) {
    return [from = origin.Position()](const Ref<Object>& point) { return Distance(from, point->Position()); };
}

} // namespace

void SetActiveTrue(Object& object) { object.SetActive(true); }

void SetActiveFalse(Object& object) { object.SetActive(false); }

void SetActiveOther(Object& toHide, Object& toShow) {
    toHide.SetActive(false);
    toShow.SetActive(true);
}

void SetPosition(Object& trans, float value, Axis axis) {
    trans.SetPosition(SetVector3Axis(trans.Position(), value, axis));
}

void SetPosition(Object& trans, const Object& trans2) { trans.SetPosition(trans2.Position()); }

void SetPosition(Object& trans, Vec3 position, Axis ignoreAxis) {
    // The ignored axis keeps the coordinate that the object already has; the other two come from
    // `position`.
    trans.SetPosition(SetVector3Axis(position, trans.Position()[IndexOf(ignoreAxis)], ignoreAxis));
}

Vec3 SetVector3Axis(Vec3 pos, float value, Axis axis) {
    pos[IndexOf(axis)] = value;
    return pos;
}

// A pose must be restored with the same `isLocal` it was read with, as nothing in it records the
// space.
TransfromObj GetTransformValues(const Object& trans, bool isLocal) {
    if (isLocal) return {trans.LocalPosition(), trans.LocalEuler()};
    return {trans.Position(), trans.EulerAngles()};
}

void SetTransformValues(Object& trans, const TransfromObj& values, bool isLocal) {
    if (isLocal) {
        trans.SetLocalPosition(values.position);
        trans.SetLocalEuler(values.rotation);
    } else {
        trans.SetPosition(values.position);
        trans.SetEulerAngles(values.rotation);
    }
}

void SetTransformValues(Object& trans, const Object& values, bool isLocal) {
    // With `isLocal`, the numbers relative to one parent are applied relative to the other, so the
    // world poses can differ.
    SetTransformValues(trans, GetTransformValues(values, isLocal), isLocal);
}

Vec3 RandomPointInCircle(Vec3 orign, float radius, Axis aroundAxis) {
    for (int axis = 0; axis < 3; ++axis)
        if (axis != IndexOf(aroundAxis)) orign[axis] += Random().Range(0.f, radius);
    return orign;
}

int MiniDistanceFormlist(const Object& trans, const std::vector<Ref<Object>>& AllPoint) {
    if (AllPoint.empty()) throw std::out_of_range{"An empty list has no nearest object"};
    return int(std::ranges::min_element(AllPoint, {}, DistanceFrom(trans)) - AllPoint.begin());
}

std::vector<Ref<Object>>& DistanceSortlist(const Object& trans, std::vector<Ref<Object>>& AllPoint) {
    // The sort is not stable: objects at equal distances may change their order.
    std::ranges::sort(AllPoint, {}, DistanceFrom(trans));
    return AllPoint;
}

Vec3 LinePoint(Vec2 first, Vec2 second, float y, float z) {
    // A zero divisor becomes 1, which keeps the divisions by the run and by the slope defined.
    const auto nonZero = [](float value) { return value == 0 ? 1 : value; };
    const float slope = nonZero((second.y - first.y) / nonZero(second.x - first.x));
    // The y of the two points plays the part of `z`. For (0, 0), (2, 4) and `z` = 6, the slope is
    // 2, the intercept 0 and the resulting x 3.
    const float intercept = second.y - second.x * slope;
    return {(z - intercept) / slope, y, z};
}

// Zero degrees points along +z and 90 along +x.
Vec3 DirFromAngle(float angleInDegrees) {
    return {std::sin(Radians(angleInDegrees)), 0, std::cos(Radians(angleInDegrees))};
}

Vec3 DirFromAngle(float angleInDegrees, Axis axis) {
    Vec3 parts = DirFromAngle(angleInDegrees);
    // The y part is the tangent of the angle, which grows without bound towards 90 degrees. Only
    // the part on the chosen axis is returned.
    parts.y = parts.x / parts.z;
    return SetVector3Axis({}, parts[IndexOf(axis)], axis);
}

bool IsExistInBoundary(Vec3 center, float width, float height, Vec3 target) {
    return std::abs(target.x - center.x) < width / 2 && std::abs(target.z - center.z) < height / 2;
}

bool IsExistAngle(const Object& trans, Vec3 target, float angle) {
    const Vec3 toTarget = Normalized(target - trans.Position());
    // A target at the object's own position has no direction and counts as straight ahead. The
    // angle is halved because the cone opens to both sides: 90 reaches 45 each way.
    return (toTarget == Vec3{0} ? 0 : Angle(trans.Forward(), toTarget)) < angle / 2;
}

bool Sensor(Vec3 origin, float radius, LayerMask layerMask, std::string_view tag) {
    const std::vector<Collider*> found = Physics::OverlapSphere(origin, radius, {layerMask});
    // An empty sphere and a collider without a parent both end as a null `parent`, hence false.
    const Object* parent = found.empty() ? nullptr : found.front()->Owner().Parent();
    return parent && parent->tag == tag;
}

bool Sensor(const Object& from, float radius, LayerMask layerMask, std::string_view tag) {
    return Sensor(from.Position(), radius, layerMask, tag);
}

std::vector<DebugLine> DrawCrossMark(Vec3 pos, const Object& trans, Color col, float length) {
    std::vector<DebugLine> lines;
    for (const Vec3 axis : {trans.Forward(), trans.Up(), trans.Right()})
        lines.push_back({pos - axis * (length / 2), pos + axis * (length / 2), col});
    return lines;
}

bool Probability(int chancesPercentage) {
    // Zero would divide by zero below, and more than 100 would make the quotient 0.
    if (chancesPercentage < 1 || chancesPercentage > 100) throw std::out_of_range{"A chance lies between 1 and 100"};
    // The division is between integers, so 30 gives one chance in 3.
    return Random().Range(0, 100 / chancesPercentage) == 0;
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, which fails every comparison, throws too.
    if (!(rounded >= Limits::min() && rounded <= Limits::max()))
        throw std::overflow_error{"The value does not fit an int"};
    return int(rounded);
}

float ClampAngle(float angle) {
    // `fmod` keeps the sign, and only the upper side is folded: 270 becomes -90, while -270 stays.
    angle = std::fmod(angle, 360.f);
    return angle > 180 ? angle - 360 : angle;
}

float ClampAngle360(float angle) { return Repeat(angle, 360); }

int HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return 0;
}

Color ParseColor(std::string_view col) {
    // Built once, on the first call. The keys are views of literals, which live as long as the
    // program.
    static const std::map<std::string_view, Color> kNamed{
        {"red", colors::kRed},     {"green", colors::kGreen}, {"blue", colors::kBlue},
        {"white", colors::kWhite}, {"black", colors::kBlack}, {"yellow", Color::Hex(0xFFEB04)},
        {"cyan", {0, 1, 1, 1}},    {"magenta", {1, 0, 1, 1}}, {"gray", colors::kGrey},
        {"grey", colors::kGrey},   {"clear", colors::kClear}};
    if (const auto named = kNamed.find(col); named != kNamed.end()) return named->second;
    if (!col.starts_with('#')) return colors::kBlack;

    const std::string_view digits = col.substr(1);
    // Up to four digits mean one per channel, more mean two. The next test then leaves only
    // lengths 3, 4, 6 and 8.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return colors::kBlack;
    // A single digit counts twice: "F" is "FF".
    const auto channel = [&](std::size_t index) {
        const std::string_view own = digits.substr(index * width, width);
        // With three channels given, the fourth slice starts exactly at the end and is empty,
        // which makes alpha 1. A single digit is both front and back: "8" is 8 * 16 + 8 = 136, or
        // about 0.53. Characters that are not hex digits count as 0.
        return own.empty() ? 1 : float(HexToDecimal(own.front()) * 16 + HexToDecimal(own.back())) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace magpie::ZNTools
