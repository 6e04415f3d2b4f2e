#pragma once

// Small operations on numbers, lists and components. Those on text are in StringExtensionMethods.h.

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/math/Color.h"
#include "framework/helpers/DevExtensions.h"

#include <algorithm>
#include <array>
#include <bit>

namespace magpie {

namespace ColorExtensions {
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
constexpr Color withAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
} // namespace ColorExtensions

namespace KavmoorLibrary::Extensions {

namespace FloatExtensions {
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
inline float rotationNormalizedDeg(float rotation) { return Repeat(rotation, 360); }
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
inline float rotationNormalizedRad(float rotation) { return Repeat(rotation, 2 * kPi); }
} // namespace FloatExtensions

namespace IntExtensions {
inline constexpr auto POWERS_OF_2 = [] {
    std::array<int, 32> powers{};
    for (int bit = 0; bit < 32; ++bit) powers[bit] = 1 << bit;
    return powers;
}();

/// -1 when there is none.
constexpr int indexOfFirstTrueBit(int value) { return value == 0 ? -1 : std::countr_zero(unsigned(value)); }
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
constexpr int indexOfFirstFalseBit(int value) { return indexOfFirstTrueBit(~value); }
} // namespace IntExtensions

namespace LayerMaskExtensions {
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
constexpr bool MaskContains(LayerMask mask, int layerNumber) {
    return DevArchitecture::DevExtensions::ContainsLayer(mask, layerNumber);
}
} // namespace LayerMaskExtensions

namespace NumericalExtensions {
/// Not clamped.
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
constexpr float LinearRemap(float value, float valueRangeMin, float valueRangeMax, float newRangeMin,
                            float newRangeMax) {
    return (value - valueRangeMin) / (valueRangeMax - valueRangeMin) * (newRangeMax - newRangeMin) + newRangeMin;
}

/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
template <class Number>
Number WithRandomSign(Number value, float negativeProbability = 0.5f) {
    return Random().Chance(negativeProbability) ? -value : value;
}
} // namespace NumericalExtensions

namespace ShuffleListExtensions {
template <class List>
decltype(auto) RandomItem(List& list) {
    if (std::empty(list)) throw std::out_of_range{"Cannot select a random item from an empty list"};
    return Random().Pick(list);
}

/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
template <class T>
T RemoveRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range{"Cannot remove a random item from an empty list"};
    const auto picked = list.begin() + Random().Range(0, int(list.size()));
    T item = std::move(*picked);
    list.erase(picked);
    return item;
}

/// Seeded by the device's clock, so it leaves the game's own random stream alone.
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
template <class T>
void Shuffle(std::vector<T>& list) {
    Rng random{std::uint64_t(Device::Current().UnixTime() * 1000)};
    for (int n = int(list.size()); n > 1; --n) std::swap(list[random.Range(0, n)], list[n - 1]);
}
} // namespace ShuffleListExtensions

namespace ArrayExtensions {
int Count(const auto& array, auto countPredicate) { return int(std::ranges::count_if(array, countPredicate)); }
void ForEach(auto& array, auto action) { std::ranges::for_each(array, action); }
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
void ForEachComponent(auto& array, auto callback) { ForEach(array, callback); }
decltype(auto) random(auto& array) { return ShuffleListExtensions::RandomItem(array); }
} // namespace ArrayExtensions

namespace SceneObjectExtensions {
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
template <class T>
T& GetOrAddComponent(Object& gameObject) {
    return gameObject.GetOrAdd<T>();
}
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
template <class T>
bool HasComponent(const Object& gameObject) {
    return gameObject.Get<T>() != nullptr;
}
} // namespace SceneObjectExtensions

/// These act on the component's object.
namespace ComponentExtensions {
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
template <class T>
T& AddComponent(const Component& component) {
    return component.Owner().Add<T>();
}
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
template <class T>
T& GetOrAddComponent(const Component& component) {
    return component.Owner().GetOrAdd<T>();
}
/// Kept without a caller: one of the framework's extensions that no scene of this game needs.
template <class T>
bool HasComponent(const Component& component) {
    return component.Owner().Get<T>() != nullptr;
}
} // namespace ComponentExtensions

} // namespace KavmoorLibrary::Extensions
} // namespace magpie
