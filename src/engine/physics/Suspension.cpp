/*
 * Carries a Vehicle's settings into Bullet's ray-cast vehicle before a step and reads the wheel
 * states back after it. During the step Bullet asks castRay for the ground under each wheel. The
 * wheels are added once, in the constructor, and later matched by index, so the vehicle's list
 * must not shrink or be reordered. Once the vehicle is gone, the step methods do nothing and the
 * rays find no ground.
 */
#include "engine/physics/Suspension.h"

#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"

namespace magpie::physics {
namespace {

/// How much of the cornering force tips the body. Real cars are near 1, and roll over.
constexpr float kRollInfluence = 0.12f;

} // namespace

Suspension::Suspension(Vehicle& vehicle, btRigidBody& chassis, btDynamicsWorld& world)
    : vehicle_(vehicle), world_(world), bullet_({}, &chassis, this) {
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = vehicle.stiffness;
    // Critical damping would be 2 * sqrt(stiffness). A stiffness of 45 gives about 3.4 here and
    // 4.7 below, against a critical 13.4.
    tuning.m_suspensionCompression = 0.5f * std::sqrt(vehicle.stiffness);
    tuning.m_suspensionDamping = 0.7f * std::sqrt(vehicle.stiffness);
    tuning.m_maxSuspensionTravelCm = vehicle.suspensionTravel * 100;
    tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;

    // X is right, Y up and Z forward.
    bullet_.setCoordinateSystem(0, 1, 2);
    for (const Vehicle::Wheel& wheel : vehicle.wheels) {
        // The connection point is only a placeholder; BeforeStep sets it.
        btWheelInfo& added = bullet_.addWheel({0, 0, 0}, {0, -1, 0}, {-1, 0, 0}, vehicle.suspensionTravel, wheel.radius,
                                              tuning, wheel.steers);
        added.m_rollInfluence = kRollInfluence;
    }
    world_.addAction(&bullet_);
}

// The world holds a bare pointer to the action, so it must let go before `bullet_` is destroyed.
Suspension::~Suspension() { world_.removeAction(&bullet_); }

// Stiffness is per kilogram, so the mass cancels out: four wheels at 45 give 9.81 / 180, about
// 0.055 metres.
float Suspension::Sag() const { return -Physics::kGravity.y / (vehicle_->stiffness * float(bullet_.getNumWheels())); }

void Suspension::BeforeStep(Vec3 centerOfMass) {
    if (!vehicle_) return;
    const float share = 1 / float(bullet_.getNumWheels());
    for (int i = 0; i < bullet_.getNumWheels(); ++i) {
        const Vehicle::Wheel& wheel = vehicle_->wheels.at(i);
        btWheelInfo& info = bullet_.getWheelInfo(i);
        // At rest the spring is as long as the travel less the sag, so it hangs from that far
        // above the hub: 0.25 - 0.055 = 0.195. Bullet measures from the centre of mass.
        info.m_chassisConnectionPointCS =
            ToBullet(wheel.position + kUp * (vehicle_->suspensionTravel - Sag()) - centerOfMass);
        info.m_frictionSlip = vehicle_->grip;
        info.m_steering = wheel.steers ? Radians(vehicle_->steerAngle) : 0;
        // Bullet takes the brake as an impulse for the step but the engine force as a force, so
        // only the brake is multiplied by time.
        info.m_brake = vehicle_->brakeForce * share * Time::kPhysicsStep;
        // Bullet ignores the brake of a driven wheel.
        info.m_engineForce = vehicle_->brakeForce > 0 ? 0 : vehicle_->motorForce * share;
    }
}

void Suspension::AfterStep() {
    if (!vehicle_) return;
    vehicle_->wheelsOnGround_ = 0;
    vehicle_->lifts_.clear();
    for (int i = 0; i < bullet_.getNumWheels(); ++i) {
        const btWheelInfo::RaycastInfo& ray = bullet_.getWheelInfo(i).m_raycastInfo;
        vehicle_->wheelsOnGround_ += ray.m_groundObject != nullptr;
        // Zero at rest, positive when the spring is squeezed, and minus the sag when the wheel
        // hangs free.
        vehicle_->lifts_.push_back(vehicle_->suspensionTravel - Sag() - ray.m_suspensionLength);
    }
}

void* Suspension::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const auto hit = vehicle_ ? Physics::Linecast(FromBullet(from), FromBullet(to),
                                                  {Physics::kScenery.mask, Triggers::Ignore, &vehicle_->Owner()})
                              : std::nullopt;
    if (!hit) return nullptr;
    result.m_hitPointInWorld = ToBullet(hit->point);
    result.m_hitNormalInWorld = ToBullet(hit->normal);
    result.m_distFraction = hit->distance / from.distance(to);
    // Bullet only tests this for null: it takes all ground to be fixed.
    return this;
}

} // namespace magpie::physics
