#include "engine/physics/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"

namespace magpie {
namespace {

using physics::Proxy;
using physics::Touch;
using physics::Volume;

constexpr float kNegligible = 1e-5f;
constexpr float kAllowedOverlap = 2e-3f;
constexpr int kMaxSlides = 4;

struct Obstruction {
    const Proxy* proxy;
    Touch touch;
};

/// One move of a capsule among the solids near it.
class Mover {
public:
    Mover(const Volume& start, std::vector<const Proxy*> solids, float slopeLimit)
        : capsule(start), solids_(std::move(solids)), leastFooting_(std::cos(Radians(slopeLimit))) {}

    Volume capsule;
    std::vector<Obstruction> touched;
    std::optional<float> groundHeight; ///< Of the point that it came to rest on.
    bool hitCeiling = false;

    /// Leaves whatever has moved into the capsule, such as a closing door. Loose bodies give way instead.
    void Escape() {
        for (const Proxy* solid : solids_) {
            if (solid->body && !solid->body->isKinematic) continue;
            const Touch gap = Gap(capsule, solid->volume);
            if (gap.distance > -kAllowedOverlap) continue;
            // People and doors must not press the capsule through a wall, so they push with a slide.
            if (solid->body || solid->character)
                Slide(capsule, Flat(gap.normal) * -gap.distance);
            else
                capsule.center -= gap.normal * gap.distance;
        }
    }

    /// Walks with the feet drawn up by `step`, then sets them down on ground up to `step` higher or lower than
    /// `standingOn`. False, with nothing changed, when that would end on top of something too high or too steep.
    bool Stride(Vec3 motion, float step, float standingOn) {
        Volume tucked = capsule;
        const float shortened = std::min(step / 2, capsule.half.y);
        tucked.half.y -= shortened;
        tucked.center.y += step - shortened;
        const std::size_t touchedBefore = touched.size();
        Slide(tucked, motion);

        const auto ground = FirstInWay(tucked, -kUp, 2 * step);
        const float rise = ground ? step - ground->touch.distance : 0;
        const bool footing =
            ground && IsFooting(*ground) && ground->touch.point.y <= standingOn + step + kAllowedOverlap;
        if (rise > kAllowedOverlap && (!footing || FirstInWay(tucked, kUp, rise))) {
            touched.resize(touchedBefore);
            return false;
        }
        capsule.center = {tucked.center.x, capsule.center.y + (footing ? rise : 0), tucked.center.z};
        if (footing) Land(*ground);
        return true;
    }

    /// Moves sideways along whatever is in the way, never gaining height from a wall.
    void Slide(Volume& shape, Vec3 motion) {
        const Vec3 wanted = motion;
        for (int i = 0; i < kMaxSlides && glm::dot(motion, wanted) > 0; ++i) {
            const auto obstruction = Advance(shape, motion);
            if (!obstruction) return;
            const Vec3 normal = obstruction->touch.normal;
            const Vec3 wall = normal.y >= leastFooting_ ? normal : Normalized(Flat(normal));
            motion -= wall * glm::dot(motion, wall);
        }
    }

    void RiseOrFall(float height) {
        Vec3 motion = kUp * height;
        for (int i = 0; i < kMaxSlides; ++i) {
            const auto obstruction = Advance(capsule, motion);
            if (!obstruction) return;
            if (height < 0 && IsFooting(*obstruction)) return Land(*obstruction);
            const Vec3 normal = obstruction->touch.normal;
            hitCeiling = hitCeiling || normal.y < -leastFooting_;
            motion -= normal * glm::dot(motion, normal);
        }
        // Wedged between slopes: that must count as ground, or there would be no walking or jumping out.
        if (height < 0) Land(touched.back());
    }

private:
    std::optional<Obstruction> FirstInWay(const Volume& shape, Vec3 direction, float distance) const {
        std::optional<Obstruction> first;
        for (const Proxy* solid : solids_) {
            const auto touch = Sweep(shape, direction, distance, solid->volume);
            if (!touch || (first && touch->distance >= distance)) continue;
            first = Obstruction{solid, *touch};
            distance = touch->distance;
        }
        return first;
    }

    /// Moves `shape` up to the first obstruction, and leaves the rest of the way in `motion`.
    std::optional<Obstruction> Advance(Volume& shape, Vec3& motion) {
        const float length = Length(motion);
        if (length < kNegligible) return {};
        const Vec3 direction = motion / length;
        const auto obstruction = FirstInWay(shape, direction, length);
        const Vec3 covered = obstruction ? direction * obstruction->touch.distance : motion;
        shape.center += covered;
        motion -= covered;
        if (obstruction) touched.push_back(*obstruction);
        return obstruction;
    }

    bool IsFooting(const Obstruction& ground) const {
        return FootingNormal(ground.proxy->volume, ground.touch).y >= leastFooting_;
    }

    void Land(Obstruction ground) {
        groundHeight = ground.touch.point.y;
        touched.push_back(ground);
    }

    std::vector<const Proxy*> solids_;
    float leastFooting_;
};

} // namespace

void CharacterController::Move(Vec3 motion) {
    const Proxy* self = physics::Space::ProxyOf(*this);
    if (!self) return;
    auto& simulation = PerRun<physics::Simulation>();

    const Volume start = WorldVolume();
    const Bounds bounds = start.WorldBounds();
    const float reach = Length(motion) + stepOffset + start.radius;
    std::vector<const Proxy*> solids = simulation.space.Near({bounds.min - reach, bounds.max + reach});
    std::erase_if(solids, [&](const Proxy* other) {
        return other->trigger || !simulation.space.Interact(*self, *other) || other->collider.Owner().IsUnder(Owner());
    });

    Mover mover{start, std::move(solids), slopeLimit};
    mover.Escape();
    const float standingOn = mover.capsule.WorldBounds().min.y + footingAboveFeet_;
    const bool strode = grounded_ && motion.y <= 0 && mover.Stride(Flat(motion), stepOffset, standingOn);
    if (!strode) mover.Slide(mover.capsule, Flat(motion));
    // The least fall lets a level move notice the ground under it.
    if (!mover.groundHeight) mover.RiseOrFall(motion.y == 0 ? -kAllowedOverlap / 10 : motion.y);
    if (!mover.groundHeight && motion.y == 0) mover.capsule.center.y = std::max(mover.capsule.center.y, start.center.y);

    const Vec3 moved = mover.capsule.center - start.center;
    grounded_ = mover.groundHeight.has_value();
    footingAboveFeet_ = grounded_ ? *mover.groundHeight - mover.capsule.WorldBounds().min.y : 0;
    hitCeiling_ = mover.hitCeiling;
    if (Time::Delta() > 0) velocity_ = moved / Time::Delta();
    if (Length(moved) > kNegligible) Owner().SetPosition(Owner().Position() + moved);

    const Vec3 approach = Time::Delta() > 0 ? motion / Time::Delta() : Vec3{};
    for (const auto& [other, touch] : mover.touched)
        simulation.contacts.AddCollision(*self, *other, touch.point, touch.normal, -approach);
}

void CharacterController::SimpleMove(Vec3 velocity) {
    fallSpeed_ = (grounded_ ? 0 : fallSpeed_) + Physics::kGravity.y * Time::Delta();
    Move((Flat(velocity) + kUp * fallSpeed_) * Time::Delta());
}

Volume CharacterController::WorldVolume() const {
    Volume upright = CapsuleCollider::WorldVolume();
    upright.center = Owner().Position() + Euler(0, YawOf(Owner().Forward()), 0) * (center * Owner().WorldScale());
    upright.axes = Mat3{1};
    return upright;
}

} // namespace magpie
