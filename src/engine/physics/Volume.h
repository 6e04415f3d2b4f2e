#pragma once

#include "engine/math/Shapes.h"

#include <optional>

namespace magpie::physics {

/// Every collider's shape in one form: a box, the core, thickened by a radius. A box has no radius, a sphere's core
/// is a point, and a capsule's is a segment along its second axis.
struct Volume {
    Vec3 center = {};
    Mat3 axes{1};
    Vec3 half = {};
    float radius = 0;

    static Volume Sphere(Vec3 center, float radius) { return {center, Mat3{1}, {}, radius}; }
    static Volume Capsule(Vec3 from, Vec3 to, float radius);

    bool IsBox() const { return radius == 0; }
    Bounds WorldBounds() const;
    Vec3 ClosestPoint(Vec3 point) const;
    Vec3 ToLocal(Vec3 point) const { return (point - center) * axes; }
};

/// A place on a volume's surface, and how far away something is from it.
struct Touch {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The gap between a sphere or capsule and `other`, negative when they overlap. The normal leads out of `other`.
Touch Gap(const Volume& round, const Volume& other);
bool Overlap(const Volume& a, const Volume& b);
/// How far a sphere or capsule can travel before it runs into `other`. One that touches already may still move away.
std::optional<Touch> Sweep(Volume round, Vec3 direction, float distance, const Volume& other);
/// A ray, or a sphere when `radius` is above 0. It misses a volume that it starts inside.
std::optional<Touch> Cast(const Ray& ray, float radius, float distance, const Volume& other);
/// The normal of the most level face at `touch`: on the edge of a stair that is the tread's.
Vec3 FootingNormal(const Volume& volume, const Touch& touch);

} // namespace magpie::physics
