#pragma once

#include "engine/core/Layers.h"
#include "engine/math/Math.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace magpie {
class BoxCollider;
class Object;
} // namespace magpie

/// Small operations on hierarchies and lists. A pointer stands for a value that may be absent.
namespace magpie::DevArchitecture::DevExtensions {

/// The layer counts modulo 32.
constexpr bool ContainsLayer(LayerMask layermask, int layer) { return layermask >> (layer & 31) & 1; }
/// `me` itself, or the first descendant of that name; else null.
Object* FindChildByNameRecursive(Object& me, std::string_view name);
/// Goes by name: true for `me` itself, and false when an earlier object shares the target's name.
/// Kept without a caller: one of the framework's hierarchy and list helpers that this game's scenes do not need.
bool isChild(Object& me, const Object* target);
/// Kept without a caller: one of the framework's hierarchy and list helpers that this game's scenes do not need.
constexpr Vec3 Difference(Vec3 vector, Vec3 otherVector) { return otherVector - vector; }
/// Kept without a caller: one of the framework's hierarchy and list helpers that this game's scenes do not need.
void SetActiveChildren(Object& gameObjet, bool value);
void SetLayerRecursively(Object& obj, int layer);
/// Takes whole turns off until the angle is within one turn of 0, then clamps it. One that is not finite counts as 0.
/// Kept without a caller: one of the framework's hierarchy and list helpers that this game's scenes do not need.
float ClampAngle(float angle, float min, float max);
/// Kept without a caller: one of the framework's hierarchy and list helpers that this game's scenes do not need.
void ResetTransformation(Object& trans);
void ResetTransformPosition(Object& trans);
void ResetTransformScale(Object& trans);
/// Kept without a caller: one of the framework's hierarchy and list helpers that this game's scenes do not need.
void ResetLocalScaleAndPosition(Object& trans);
/// Kept without a caller: one of the framework's hierarchy and list helpers that this game's scenes do not need.
void DestroyAllChilds(Object& transformObject);
/// In the world's units.
/// Kept without a caller: one of the framework's hierarchy and list helpers that this game's scenes do not need.
Vec3 BoxSize(const BoxCollider& boxCollider);

/// Whether two values of an enumeration share a bit.
template <class Keys, class Flag>
constexpr bool Contains(Keys keys, Flag flag) {
    static_assert(std::is_enum_v<Keys> && std::is_same_v<Keys, Flag>, "Type Mismatch");
    using Bits = std::underlying_type_t<Keys>;
    return (Bits(keys) & Bits(flag)) != 0;
}

template <class T>
std::vector<T> Append(const std::vector<T>* arrayInitial, const std::vector<T>* arrayToAppend) {
    if (!arrayToAppend) throw std::invalid_argument{"The appended object cannot be null"};
    if (!arrayInitial) throw std::invalid_argument{"The argument must be an enumerable"};
    std::vector<T> both = *arrayInitial;
    both.insert(both.end(), arrayToAppend->begin(), arrayToAppend->end());
    return both;
}

/// A new list, except that an absent or empty one is handed back itself.
/// Kept without a caller: one of the framework's hierarchy and list helpers that this game's scenes do not need.
template <class T>
std::shared_ptr<std::vector<T>> DevCopy(const std::shared_ptr<std::vector<T>>& list) {
    return list && !list->empty() ? std::make_shared<std::vector<T>>(*list) : list;
}

template <class Range>
auto DevToArray(const Range& list) {
    return std::vector(std::begin(list), std::end(list));
}

/// Kept without a caller: one of the framework's hierarchy and list helpers that this game's scenes do not need.
template <class Range>
auto DevToList(const Range* array) {
    return array ? DevToArray(*array) : decltype(DevToArray(*array)){};
}

/// Always true for a plain value.
/// Kept without a caller: one of the framework's hierarchy and list helpers that this game's scenes do not need.
template <class T>
bool NotNull([[maybe_unused]] const T& trans) {
    if constexpr (
        requires { trans.Get(); } || requires { trans.get(); } || std::is_pointer_v<T>)
        return bool(trans);
    else
        return true;
}

} // namespace magpie::DevArchitecture::DevExtensions
