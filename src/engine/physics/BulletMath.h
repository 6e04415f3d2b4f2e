#pragma once

// For the physics sources only: the rest of the game never sees Bullet.

#include "engine/math/Math.h"

#include <LinearMath/btTransform.h>

namespace magpie::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, ToBullet(position)};
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

} // namespace magpie::physics
