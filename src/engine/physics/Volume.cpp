/*
 * Measures gaps, overlaps and casts between volumes, each a box-shaped core widened by a radius: a
 * sphere's core is a point and a capsule's a segment along its local Y. Gap is the base of the
 * round tests: it works in the other volume's axes and compares core with core, then takes off
 * both radii. Sweep calls it repeatedly to advance a round volume to contact. Two boxes, and a
 * thin ray against a box, have tests of their own.
 */
#include "engine/physics/Volume.h"

namespace magpie::physics {
namespace {

// Sweep counts anything nearer than this as contact, since its steps may only approach zero.
constexpr float kContactGap = 1e-4f;
/// Motion this close to parallel with a surface slides along it; rounding would otherwise make walls sticky.
constexpr float kGrazing = 1e-3f;
constexpr int kMaxSweepSteps = 16;

/// The point of a segment that is nearest to the box from -`half` to `half`.
Vec3 NearestOnSegment(Vec3 from, Vec3 along, Vec3 half) {
    // The slope of the squared distance only rises along the segment, and is linear between the box's planes.
    const auto slopeAt = [&](float t) {
        const Vec3 point = from + along * t;
        return glm::dot(along, point - glm::clamp(point, -half, half));
    };
    // A slope that is not negative at the start means the distance only grows from there; the end
    // is checked likewise.
    float low = 0, lowSlope = slopeAt(0);
    if (lowSlope >= 0) return from;
    float high = 1, highSlope = slopeAt(1);
    if (highSlope <= 0) return from + along;

    // Each plane crossing inside the bracket narrows it, until the slope is linear between `low`
    // and `high`.
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const float plane : {-half[axis], half[axis]}) {
            const float t = (plane - from[axis]) / along[axis];
            if (t <= low || t >= high) continue;
            const float slope = slopeAt(t);
            (slope < 0 ? low : high) = t;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    // Finds where the slope is zero: slopes of -1 at 0.2 and 3 at 0.6 give 0.2 + 0.4 / 4 = 0.3.
    // The low slope is below zero and the high one is not, so the divisor is never zero.
    return from + along * (low + (high - low) * lowSlope / (lowSlope - highSlope));
}

// How far the core extends from its centre along `direction`, without the radius. The vector times
// the matrix gives the direction in the volume's own axes.
float Reach(const Volume& volume, Vec3 direction) { return glm::dot(glm::abs(direction * volume.axes), volume.half); }

/// The shortest way out for cores that intersect, along one of `other`'s axes.
Touch DeepGap(const Volume& round, const Volume& other) {
    const Vec3 local = other.ToLocal(round.center);
    Touch best{round.center, kUp, std::numeric_limits<float>::lowest()};
    for (int axis = 0; axis < 3; ++axis) {
        // Negative where the cores overlap on this axis, so the largest gap is the shortest way
        // out. A sphere of radius 0.3 at 0.9 along X in a box of half size 1 has a gap of -0.1
        // there, and ends with a distance of -0.4.
        const float gap = std::abs(local[axis]) - other.half[axis] - Reach(round, other.axes[axis]);
        if (gap > best.distance) best = {round.center, other.axes[axis] * (local[axis] < 0 ? -1.f : 1.f), gap};
    }
    best.distance = std::min(best.distance, 0.f) - round.radius - other.radius;
    return best;
}

// Boxes are apart exactly when one of 15 axes separates them: three from each box and nine cross
// products. Parallel edges give a zero cross product, which compares 0 > 0 and separates nothing.
bool BoxesOverlap(const Volume& a, const Volume& b) {
    const auto separates = [&](Vec3 axis) {
        return std::abs(glm::dot(b.center - a.center, axis)) > Reach(a, axis) + Reach(b, axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
    return true;
}

std::optional<Touch> RayAgainstBox(const Ray& ray, float distance, const Volume& box) {
    const Vec3 origin = box.ToLocal(ray.origin);
    const Vec3 direction = ray.direction * box.axes;
    float enter = 0, leave = distance;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces either misses outright or is not limited by them.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.half[axis]) return {};
            continue;
        }
        const float side = std::copysign(box.half[axis], direction[axis]);
        const float near = (-side - origin[axis]) / direction[axis];
        // Entry starts at 0, so a ray from inside finds no entry face and reports nothing. From -3
        // towards +X, a box of half size 1 is entered at 2 and left at 4.
        if (near >= enter) {
            enter = near;
            face = axis;
        }
        leave = std::min(leave, (side - origin[axis]) / direction[axis]);
    }
    if (face < 0 || enter > leave) return {};
    return Touch{ray.At(enter), box.axes[face] * (direction[face] < 0 ? 1.f : -1.f), enter};
}

} // namespace

Volume Volume::Capsule(Vec3 from, Vec3 to, float radius) {
    const float length = Distance(from, to);
    // Without this, the division below would be by zero.
    if (length == 0) return Sphere(from, radius);
    return {(from + to) / 2.f, glm::mat3_cast(Quat{kUp, (to - from) / length}), {0, length / 2, 0}, radius};
}

Bounds Volume::WorldBounds() const {
    const Vec3 extents = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + radius;
    return {center - extents, center + extents};
}

Vec3 Volume::ClosestPoint(Vec3 point) const {
    // The gap is not positive for a point inside or on the surface, which is then its own closest
    // point.
    const Touch gap = Gap(Sphere(point, 0), *this);
    return gap.distance > 0 ? gap.point : point;
}

// `round` must be a sphere or capsule, as only the Y extent of its core is used. The point lies on
// the surface of `other`, the normal leads from there towards `round`, and the distance is
// negative when they overlap.
Touch Gap(const Volume& round, const Volume& other) {
    const Vec3 reach = round.axes[1] * round.half.y;
    const Vec3 onSegment = NearestOnSegment(other.ToLocal(round.center - reach), 2.f * reach * other.axes, other.half);
    const Vec3 onCore = glm::clamp(onSegment, -other.half, other.half);
    const float apart = Distance(onSegment, onCore);
    // Cores this close give no reliable direction to divide out.
    if (apart < 1e-6f) return DeepGap(round, other);

    const Vec3 normal = other.axes * ((onSegment - onCore) / apart);
    return {other.center + other.axes * onCore + normal * other.radius, normal, apart - round.radius - other.radius};
}

bool Overlap(const Volume& a, const Volume& b) {
    if (a.IsBox() && b.IsBox()) return BoxesOverlap(a, b);
    // Gap needs the round volume first, so a box goes second.
    return (a.IsBox() ? Gap(b, a) : Gap(a, b)).distance <= 0;
}

std::optional<Touch> Sweep(Volume round, Vec3 direction, float distance, const Volume& other) {
    // The gap is a convex function of the travel, so Newton's steps never overshoot the contact.
    const Vec3 start = round.center;
    float travelled = 0;
    for (int step = 1;; ++step) {
        const Touch gap = Gap(round, other);
        const float closing = -glm::dot(gap.normal, direction);
        // The gap is convex along the path, so if it is not closing now it will not close later.
        if (closing < kGrazing) return {};
        if (gap.distance < kContactGap || step == kMaxSweepSteps) return Touch{gap.point, gap.normal, travelled};
        // A ball of radius 0.5 whose centre is 5 from a wall it heads straight for has a gap of
        // 4.5, travels that far at once and touches in the next round.
        travelled += gap.distance / closing;
        if (travelled > distance) return {};
        round.center = start + direction * travelled;
    }
}

std::optional<Touch> Cast(const Ray& ray, float radius, float distance, const Volume& other) {
    if (radius == 0 && other.IsBox()) return RayAgainstBox(ray, distance, other);
    const Volume ball = Volume::Sphere(ray.origin, radius);
    // A ball that already overlaps finds nothing, while one that just touches may still hit.
    if (Gap(ball, other).distance < 0) return {};
    return Sweep(ball, ray.direction, distance, other);
}

// On a box's edge the contact normal slants, so the most upward of the faces that meet there is
// used instead. A normal of (0.8, 0.6, 0) on an unrotated box gives straight up; (1, 0, 0) stays
// as it is, because the top face has no share in it.
Vec3 FootingNormal(const Volume& volume, const Touch& touch) {
    Vec3 best = touch.normal;
    if (!volume.IsBox()) return best;
    for (int axis = 0; axis < 3; ++axis) {
        const float facing = glm::dot(touch.normal, volume.axes[axis]);
        const Vec3 face = volume.axes[axis] * (facing < 0 ? -1.f : 1.f);
        if (std::abs(facing) > 0.02f && face.y > best.y) best = face;
    }
    return best;
}

} // namespace magpie::physics
