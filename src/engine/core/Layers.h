#pragma once

#include <cstdint>

namespace magpie {

/// One bit for each of the 32 layers that an object can be on.
using LayerMask = std::uint32_t;

/// Layers sort objects for cameras, casts and collisions.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2; ///< Casts pass through it unless their mask names it.
inline constexpr int kPlayer = 3;
inline constexpr int kUi = 5;
inline constexpr int kCharacter = 6; ///< Guards, civilians, enemies and animals.
inline constexpr int kVehicle = 7;
inline constexpr int kCloseUp = 20; ///< Stages with a camera of their own: locks and previews.
inline constexpr int kMinimap = 21; ///< Seen by the map camera alone.
inline constexpr int kDetail = 22;  ///< Small scenery, culled at a short distance.
inline constexpr int kCount = 32;

template <class... Layer>
constexpr LayerMask Mask(Layer... layer) {
    return (LayerMask{0} | ... | (LayerMask{1} << layer));
}

inline constexpr LayerMask kAll = ~LayerMask{0};
inline constexpr LayerMask kRaycastDefault = ~Mask(kIgnoreRaycast);
} // namespace layers

} // namespace magpie
